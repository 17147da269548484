import QtQuick
import QtQuick.Window
import QtTest
import Tuneloft
import TestSupport

// Where the keyboard focus goes on the real main screen: a screen takes it when it opens (a
// form in its first field), F6 and Shift+F6 go round the regions of the wide layout, Tab runs
// through the menu in the order shown even for rows the player switched on later, and a band
// of the equalizer reached by the keyboard scrolls into view.
Item {
    id: root
    width: 400
    height: 600

TestCase {
    id: tc
    name: "Focus"
    when: windowShown

    Component {
        id: windowComponent
        Window {
            visible: true
            MainScreen { anchors.fill: parent }
        }
    }

    function makeWindow(w, h) {
        var win = createTemporaryObject(windowComponent, tc, { width: w, height: h })
        verify(win)
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        return win
    }

    function showScreen(win, index) {
        ShellController.show(index)
        tryVerify(function() {
            var loader = findChild(win.contentItem, "mainAreaLoader")
            return loader !== null && loader.status === Loader.Ready && loader.item !== null
        }, 5000, "screen " + index + " not built")
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        return findChild(win.contentItem, "mainAreaLoader").item
    }

    // Whether item lies within outer.
    function inside(outer, item) {
        for (var i = item; i; i = i.parent) {
            if (i === outer)
                return true
        }
        return false
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
        TestPeer.push('{"getplaylistitems": {"currentIndex": 0, "items": [{"fileid": 1, "title": "One", "filepath": "/m/1.mkv"}]}}')
        tryVerify(function() { return PlaylistController.playlist.count === 1 })
    }

    function init() {
        ShellController.menuCollapsed = false
        ShellController.sidePlaylist = true
    }

    // A screen takes the focus as it opens: its first control, or the one it names.
    function test_screensTakeTheFocus_data() {
        return [
            { tag: "new server: the name field", index: ScreenTable.NewServer, focused: "serverNameField" },
            { tag: "remote: play/pause", index: ScreenTable.RemoteControl, focused: "remote_play" },
            { tag: "equalizer: its first control", index: ScreenTable.Equalizer }
        ]
    }
    function test_screensTakeTheFocus(data) {
        var win = makeWindow(1440, 900)
        showScreen(win, ScreenTable.Settings)
        var screen = showScreen(win, data.index)
        tryVerify(function() { return win.activeFocusItem !== null && inside(screen, win.activeFocusItem) },
                  3000, "the focus is not on the screen")
        if (data.focused)
            compare(win.activeFocusItem.objectName, data.focused)
    }

    // F6 goes menu → main area → side playlist → bottom bar → menu; Shift+F6 the other way.
    function test_f6GoesRoundTheRegions() {
        var win = makeWindow(1440, 900)
        showScreen(win, ScreenTable.Equalizer)
        var regions = [findChild(win.contentItem, "tabletMenu"), findChild(win.contentItem, "mainArea"),
                       findChild(win.contentItem, "sidePlaylistPanel"), findChild(win.contentItem, "tabletBottomBar")]
        for (var r = 0; r < regions.length; ++r)
            verify(regions[r], "no region " + r)
        tryVerify(function() { return inside(regions[1], win.activeFocusItem) })
        var order = [2, 3, 0, 1]
        for (var i = 0; i < order.length; ++i) {
            keyClick(Qt.Key_F6)
            verify(inside(regions[order[i]], win.activeFocusItem), "F6 step " + i + " ends on " + win.activeFocusItem)
        }
        var back = [0, 3, 2, 1]
        for (var j = 0; j < back.length; ++j) {
            keyClick(Qt.Key_F6, Qt.ShiftModifier)
            verify(inside(regions[back[j]], win.activeFocusItem), "Shift+F6 step " + j)
        }
    }

    // Rows the player switches on later are reached by Tab where the menu shows them.
    function test_menuTabOrderFollowsTheRows() {
        TestPeer.push(JSON.stringify({ gas: {} }))
        var win = makeWindow(1440, 900)
        showScreen(win, ScreenTable.RemoteControl)
        TestPeer.push(JSON.stringify({ gas: { cs: true, fs: true, ns: true, ts: true, ms: true } }))
        var list = findChild(win.contentItem, "menuList")
        tryVerify(function() { return findChild(list, "menuRow_TV Show") !== null })
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        var first = findChild(list, "menuRow_Home")
        first.forceActiveFocus(Qt.TabFocusReason)
        var lastY = -1
        var seen = 0
        for (var item = first; item && inside(list, item); item = item.nextItemInFocusChain(true)) {
            var y = item.mapToItem(list.contentItem, 0, 0).y
            verify(y > lastY, item.objectName + " comes after a row below it")
            lastY = y
            ++seen
        }
        verify(seen >= 10, "rows reached: " + seen)
    }

    // Tab onto a band past the row's edge scrolls it into view.
    function test_focusedBandScrollsIntoView() {
        var win = makeWindow(1440, 900)
        var screen = showScreen(win, ScreenTable.Equalizer)
        var bands = findChild(screen, "eqBands")
        tryVerify(function() { return bands.count === 18 })
        findChild(bands.itemAtIndex(0), "eqBand_0").forceActiveFocus(Qt.TabFocusReason)
        for (var i = 0; i < 40 && win.activeFocusItem.objectName !== "eqBand_17"; ++i)
            keyClick(Qt.Key_Tab)
        var slider = win.activeFocusItem
        compare(slider.objectName, "eqBand_17")
        tryVerify(function() {
            var x = slider.mapToItem(bands, 0, 0).x
            return x >= 0 && x + slider.width <= bands.width
        }, 3000, "band 18 is not in view")
    }
}
}
