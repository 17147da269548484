import QtQuick
import QtQuick.Window
import QtTest
import Tuneloft
import TestSupport

// The real main window with the library browser, its keyboard panel and the side playlist all
// asked open: at every width either each row's title keeps a readable width, or the two panels
// do not open together.
Item {
    id: root
    width: 400
    height: 600

TestCase {
    id: tc
    name: "Panels"
    when: windowShown

    // A title no row can show whole: whatever room a row gives it, it takes.
    readonly property string longTitle: "Wild Mountain Thyme and the Long Road Home, Live at the Harbour Hall"
    readonly property int minTitleWidth: 120

    Component {
        id: windowComponent
        Window {
            visible: true
            MainScreen { anchors.fill: parent }
        }
    }

    function pushAndWait(frame, check) {
        TestPeer.push(frame)
        tryVerify(check, 3000, "not applied: " + frame)
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
        pushAndWait(JSON.stringify({ kb: [{ name: "ABC", keys: [["A", "B", "C"], [" "]] }] }),
                    function() { return PlayerStateController.keyboardLayouts.count === 1 })
        var entries = []
        for (var i = 0; i < 6; ++i)
            entries.push({ fileid: i + 1, title: longTitle + " " + i, filepath: "/m/" + i + ".mkv" })
        pushAndWait(JSON.stringify({ getplaylistitems: { currentIndex: 0, items: entries } }),
                    function() { return PlaylistController.playlist.count === 6 })
        verify(LibraryDetailController.openLibrary(3, "Films", "video"))
        var items = []
        for (var j = 0; j < 6; ++j)
            items.push([20 + j, longTitle + " " + j, 65, "/m/f" + j + ".mkv", 0, 3, 0])
        var page = LibraryContentController.libraryPage
        pushAndWait(JSON.stringify({ getlibraryitemsv207: { items: items, limitpageindex: 0, pagesize: 6,
                                                            totalpage: 1 } }),
                    function() { return page.count === 6 })
    }

    function cleanup() {
        ShellController.sidePlaylist = false
        LibraryDetailController.keyboardShown = false
    }

    // Every visible item named `name` under `parent`.
    function shownNamed(parent, name) {
        var out = []
        var walk = function(item) {
            if (!item || !item.visible)
                return
            if (item.objectName === name)
                out.push(item)
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(parent)
        return out
    }

    function checkTitles(parent, what) {
        var titles = shownNamed(parent, "rowTitle")
        verify(titles.length > 0, "no " + what + " row shows a title")
        for (var i = 0; i < titles.length; ++i)
            verify(titles[i].width >= minTitleWidth,
                   what + " title " + i + " is " + Math.round(titles[i].width) + " px wide")
    }

    function test_rowsKeepTheirTitles_data() {
        return [
            { tag: "390 phone", w: 390, h: 844 },
            { tag: "820 narrow desktop", w: 820, h: 1180 },
            { tag: "1440 desktop", w: 1440, h: 900 },
            { tag: "1440 desktop, menu open", w: 1440, h: 900, menuOpen: true }
        ]
    }
    function test_rowsKeepTheirTitles(data) {
        ShellController.menuCollapsed = !data.menuOpen
        ShellController.show(ScreenTable.LibraryDetail)
        LibraryDetailController.keyboardShown = true
        ShellController.sidePlaylist = true
        var win = createTemporaryObject(windowComponent, tc, { width: data.w, height: data.h })
        verify(win)
        tryVerify(function() {
            var loader = findChild(win.contentItem, "mainAreaLoader")
            return loader !== null && loader.status === Loader.Ready
        }, 3000)
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")

        var keyboard = findChild(win.contentItem, "keyboardPanel")
        var keyboardShown = keyboard !== null && keyboard.visible
        var side = findChild(win.contentItem, "sidePlaylistPanel")
        var sideShown = side !== null && side.visible && side.width > 1
        if (Responsive.isMobile(data.w)) {
            verify(!keyboardShown && !sideShown, "a phone shows neither panel")
        } else {
            // Asked last, the side playlist stays open; the keyboard gives way where both do not fit.
            verify(sideShown, "the side playlist closed")
            compare(LibraryDetailController.keyboardShown, keyboardShown)
            tryVerify(function() { return shownNamed(side, "rowTitle").length > 0 }, 3000)
            checkTitles(side, "side playlist")
        }
        checkTitles(findChild(win.contentItem, "libraryList"), "library")
        ShellController.menuCollapsed = true
    }

    // The panel opened last stays: opening the keyboard on a narrow desktop closes the side
    // playlist, and opening the side playlist closes the keyboard again.
    function test_lastOpenedStays() {
        ShellController.show(ScreenTable.LibraryDetail)
        var win = createTemporaryObject(windowComponent, tc, { width: 820, height: 1180 })
        verify(win)
        tryVerify(function() {
            var loader = findChild(win.contentItem, "mainAreaLoader")
            return loader !== null && loader.status === Loader.Ready
        }, 3000)
        ShellController.sidePlaylist = true
        LibraryDetailController.keyboardShown = true
        tryCompare(ShellController, "sidePlaylist", false)
        ShellController.sidePlaylist = true
        tryCompare(LibraryDetailController, "keyboardShown", false)
        verify(ShellController.sidePlaylist)

        // Where both fit, both stay.
        win.width = 1440
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        LibraryDetailController.keyboardShown = true
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        verify(ShellController.sidePlaylist)
        verify(LibraryDetailController.keyboardShown)
        verify(findChild(win.contentItem, "keyboardPanel").visible)
        checkTitles(findChild(win.contentItem, "libraryList"), "library")
    }
}
}
