import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The link dropped while each screen is shown: the server list comes, and no screen going
// away on the way says a word on the console.
TestCase {
    id: tc
    name: "LinkDrop"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    Component { id: mainComponent; MainScreen {} }

    function init() {
        failOnWarning(/\.qml:\d+/) // any warning a QML file gives
        failOnWarning(/QSocketNotifier/)
        ReconnectController.dismiss()
    }

    function test_dropWhileShown_data() {
        // Every content screen on a desktop window; a phone has its own bars on a few.
        var screens = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 51, 71, 81, 111, 999, 1101, 1102, 1103, 1200]
        var rows = []
        for (var i = 0; i < screens.length; ++i)
            rows.push({ tag: ShellController.screens.screenName(screens[i]), index: screens[i], width: 1400 })
        for (var phone of [0, 2, 1200])
            rows.push({ tag: ShellController.screens.screenName(phone) + " on a phone", index: phone, width: 390 })
        rows.push({ tag: ShellController.screens.screenName(2) + " on a tablet", index: 2, width: 700 })
        return rows
    }
    function test_dropWhileShown(data) {
        var main = createTemporaryObject(mainComponent, tc, { width: data.width, height: 900 })
        verify(main)
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 5000)
        AdminAccess.granted = true // the admin screen shows only to an administrator
        ShellController.show(data.index)
        compare(ShellController.selectedMenuIndex, data.index)
        var loader = findChild(main, "mainAreaLoader")
        verify(loader)
        tryCompare(loader, "status", Loader.Ready, 5000)
        verify(TestFrames.waitForNext(main), "no frame drawn")
        TestPeer.closeClient()
        tryCompare(WebsocketController, "connected", false, 5000)
        compare(ShellController.selectedMenuIndex, 10)
        tryCompare(loader, "status", Loader.Ready, 5000)
        verify(TestFrames.waitForNext(main), "no frame drawn")
        TestPeer.clearFrames()
    }
}
