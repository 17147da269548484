import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The scan screen on a machine without a camera: a clear notice, harmless controls.
TestCase {
    id: tc
    name: "QrScan"
    when: windowShown
    visible: true
    width: 900
    height: 700

    Component { id: scanComponent; QRscanScreen { width: 900; height: 700 } }
    Component { id: shareComponent; ShareQRScreen { width: 900; height: 700 } }

    function test_controlsWithoutCamera() {
        var screen = createTemporaryObject(scanComponent, tc)
        verify(screen)
        verify(TestFrames.waitForNext(screen), "no frame drawn")
        if (screen.hasCamera)
            skip("this machine has a camera")
        verify(findChild(screen, "scanNotice").visible)
        compare(screen.facing, "loading")
        compare(screen.flashState, "off")
        for (var name of ["flashButton", "cameraButton", "pauseButton", "resumeButton"]) {
            var button = findChild(screen, name)
            verify(button, name)
            mouseClick(button)
        }
        compare(screen.flashState, "off")
        verify(findChild(screen, "openPictureButton").visible)
    }

    // A scanned server code fills the new-server form and opens it; anything else is refused.
    function test_scannedText() {
        var screen = createTemporaryObject(scanComponent, tc)
        ShellController.show(103)
        screen.useScanned("hello")
        compare(ShellController.selectedMenuIndex, 103)
        verify(screen.notice.length > 0)
        screen.useScanned("ws://127.0.0.1:8091")
        compare(ShellController.selectedMenuIndex, 101)
        compare(ServerFormController.newServerName, "127.0.0.1")
        compare(ServerFormController.newServerIP, "127.0.0.1")
        compare(ServerFormController.newServerPort, "8091")
    }

    // The shared address is written under the code too, exactly as encoded, for typing by hand;
    // in a short window the card scrolls instead of being cut.
    function test_shareShowsTheAddress_data() {
        return [ { tag: "tall", height: 700, scrolls: false }, { tag: "short", height: 250, scrolls: true } ]
    }
    function test_shareShowsTheAddress(data) {
        var screen = createTemporaryObject(shareComponent, tc, { height: data.height })
        verify(TestFrames.waitForNext(screen), "no frame drawn")
        var code = findChild(screen, "shareQrCode")
        var address = findChild(screen, "shareQrAddress")
        verify(code.text.length > 0)
        compare(address.text, code.text)
        compare(address.text, WebsocketController.currentUrl)
        verify(address.visible && address.y >= code.y + code.height)
        var bar = findChild(screen, "fitScrollBar")
        tryVerify(function() { return (bar.visible && bar.opacity > 0) === data.scrolls })
    }
}
