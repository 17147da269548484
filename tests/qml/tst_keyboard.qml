import QtQuick
import QtQuick.Controls
import QtTest
import Tuneloft
import TestSupport

// The on-screen keyboard panel against a loopback peer: tabs and keys from the player's
// layouts, the read-only text, and what key, backspace, clear and the method chooser send at
// the library browser (1102) and the artist filter (1103).
Item {
    id: root
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "Keyboard"
    when: windowShown

    Component {
        id: panelComponent
        KeyboardScreen {
            height: 700
        }
    }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }
    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        var before = frames.slice(0, frames.indexOf(cmd("marker")))
        TestPeer.clearFrames()
        return before
    }
    function libraryQuery(search) {
        return "{'getlibraryitemsv207': '3_video','q':{'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'"
            + search + "', 'artists':[]}}"
    }
    function artistQuery(middle, search) {
        return "{'artists': {'libid': 3, 'tablename': 'video', " + middle
            + "'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'" + search + "'}}"
    }
    function layouts(list) {
        TestPeer.push(JSON.stringify({ kb: list }))
        tryVerify(function() {
            var m = PlayerStateController.keyboardLayouts
            return m.count === list.length && (list.length === 0 || m.get(0).name === list[0].name)
        }, 3000)
    }
    function control(item, name) {
        var c = findChild(item, name)
        verify(c, "no control " + name)
        return c
    }
    function make() {
        var item = createTemporaryObject(panelComponent, root)
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    readonly property var digits: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
    }

    function init() {
        LibraryDetailController.libraryId = "3"
        LibraryDetailController.tableName = "video"
        LibraryDetailController.searchText = ""
        ArtistsController.artistSearchText = ""
        SettingsFormController.setSearchMethod("contain")
        ShellController.show(ScreenTable.LibraryDetail)
        layouts([ { name: "123", keys: [digits, ["A", "B", "C"]] }, { name: "xyz", keys: [["x"]] } ])
        TestPeer.clearFrames()
    }

    // One tab per layout; every row spans 300 whatever its number of keys.
    function test_tabs_and_keys() {
        var panel = make()
        compare(panel.width, 310)
        compare(control(panel, "keyboardTab_0").text, "123")
        compare(control(panel, "keyboardTab_1").text, "xyz")
        compare(control(panel, "keyboardKey_0_0").width, 30)
        compare(control(panel, "keyboardKey_1_2").width, 100)
        compare(control(panel, "keyboardKey_1_2").height, 35)
        compare(control(panel, "keyboardKey_1_2").text, "C")

        // A new layout list while the panel is open rebuilds the tabs.
        layouts([ { name: "abc", keys: [["a"]] }, { name: "def", keys: [["d"]] }, { name: "ghi", keys: [["g", "h"]] } ])
        tryVerify(function() { return findChild(panel, "keyboardTab_2") !== null }, 3000)
        compare(control(panel, "keyboardTab_0").text, "abc")
        compare(control(panel, "keyboardTab_2").text, "ghi")
        mouseClick(control(panel, "keyboardTab_2"))
        tryVerify(function() { var k = findChild(panel, "keyboardKey_0_1"); return k && k.visible && k.text === "h" })
        compare(control(panel, "keyboardKey_0_1").width, 150)
    }

    // At 1102 the keys edit the browser's search box; the field only shows it.
    function test_library_browser() {
        var panel = make()
        var field = control(panel, "keyboardText")
        verify(field.readOnly)
        mouseClick(control(panel, "keyboardKey_1_0"))
        mouseClick(control(panel, "keyboardKey_0_3"))
        compare(field.text, "a4")
        compare(LibraryDetailController.searchText, "a4")
        verify(!field.activeFocus)
        mouseClick(control(panel, "keyboardBackspace"))
        mouseClick(control(panel, "keyboardClear"))
        mouseClick(control(panel, "keyboardClear"))
        mouseClick(control(panel, "keyboardBackspace"))
        compare(framesUpToMarker(), [libraryQuery("a"), libraryQuery("a4"), libraryQuery("a"), libraryQuery("")])
    }

    // At 1103 backspace and clear search with the artist page's own page, even on empty text.
    function test_artist_filter() {
        ShellController.show(ScreenTable.Artist)
        TestPeer.push(JSON.stringify({ artists: { currentpage: 2, totalpage: 5, limitpageindex: 0, artists: [] } }))
        tryCompare(ArtistsController.artistPage, "currentPage", 2)
        var panel = make()
        mouseClick(control(panel, "keyboardKey_1_1"))
        compare(control(panel, "keyboardText").text, "b")
        mouseClick(control(panel, "keyboardBackspace"))
        mouseClick(control(panel, "keyboardClear"))
        compare(framesUpToMarker(), [artistQuery("", "b"), artistQuery("'currentpage':2, ", ""),
                                     artistQuery("'currentpage':2, ", "")])
    }

    // Elsewhere the field shows the artist text and the keys do nothing.
    function test_other_screen() {
        ShellController.show(ScreenTable.RemoteControl)
        ArtistsController.artistSearchText = "art"
        var panel = make()
        compare(control(panel, "keyboardText").text, "art")
        mouseClick(control(panel, "keyboardKey_1_0"))
        mouseClick(control(panel, "keyboardBackspace"))
        mouseClick(control(panel, "keyboardClear"))
        compare(framesUpToMarker(), [])
        compare(ArtistsController.artistSearchText, "art")
        ShellController.show(ScreenTable.LibraryDetail)
    }

    // The chooser changes the setting (unsaved) and searches again only with a text.
    function test_method() {
        var panel = make()
        var chooser = control(panel, "keyboardMethod")
        SettingsFormController.unsavedChanges = false
        chooser.activated(0)
        compare(AppSettings.settings.searchmethod, "start")
        verify(SettingsFormController.unsavedChanges)
        compare(chooser.currentText, "start")
        LibraryDetailController.searchText = "ab"
        chooser.activated(2)
        compare(framesUpToMarker(), [libraryQuery("ab").replace("'contain'", "'end'")])
    }
}
}
