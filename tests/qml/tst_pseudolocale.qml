import QtQuick
import QtQuick.Window
import QtTest
import Tuneloft
import TestSupport

// Every main screen in a made-up language whose texts are accented, 40% longer and in
// brackets, at a phone's, a tablet's and a desktop's width: no translated text is cut short
// where it could wrap, and no control is pushed out of the window.
Item {
    id: root
    width: 400
    height: 600

TestCase {
    id: tc
    name: "PseudoLocale"
    when: windowShown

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

    function makeWindow(w, h, index) {
        ShellController.show(index)
        var win = createTemporaryObject(windowComponent, tc, { width: w, height: h })
        verify(win)
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        tryVerify(function() {
            var loader = findChild(win.contentItem, "mainAreaLoader")
            return loader !== null && loader.status === Loader.Ready
        }, 3000)
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        return win
    }

    function sceneRect(item) {
        var p = item.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, w: item.width, h: item.height }
    }

    // Whether a view that scrolls sideways holds the item: it may lie past the window's edge.
    function inSidewaysView(item) {
        for (var p = item.parent; p; p = p.parent) {
            if (p.contentWidth !== undefined && p.contentX !== undefined && p.contentWidth > p.width + 1)
                return true
        }
        return false
    }

    // The translated texts cut short, and the controls lying partly outside the window.
    function faults(win) {
        var found = []
        var shown = 0
        var walk = function(item) {
            if (!item.visible)
                return
            if (item.truncated !== undefined && String(item.text).indexOf("[") >= 0)
                ++shown
            if (item.truncated === true && item.text !== undefined && item.text.indexOf("[") >= 0)
                found.push("cut: " + item.text + " (" + Math.round(item.width) + " wide)")
            // A field showing a translated text (a drop-down's choice) cuts it when it is narrower.
            if (item.echoMode !== undefined && String(item.text).indexOf("[") >= 0
                    && item.contentWidth > item.width - item.leftPadding - item.rightPadding + 1)
                found.push("cut: " + item.text + " (" + Math.round(item.width) + " wide field)")
            if (item.focusPolicy !== undefined && item.width > 0 && item.height > 0 && !inSidewaysView(item)) {
                var r = sceneRect(item)
                if (r.x < -0.5 || r.x + r.w > win.width + 0.5)
                    found.push("out: " + (item.objectName || item.text || item) + " at x " + Math.round(r.x)
                               + ".." + Math.round(r.x + r.w))
            }
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(win.contentItem)
        // The screen shows texts of the made-up language: the check looked at something.
        if (shown === 0)
            found.push("no translated text shown")
        return found
    }

    function initTestCase() {
        TestLanguage.usePseudo(true)
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
        AdminAccess.granted = true
        pushAndWait(JSON.stringify({ gas: { ar: true, tv: true, ts: true, fs: true, ns: true, cs: true, ms: true } }),
                    function() { return Object.keys(PlayerStateController.featureMap).length === 7 })
    }

    function cleanupTestCase() {
        TestLanguage.usePseudo(false)
    }

    function init() {
        ShellController.sidePlaylist = false
        ShellController.menuCollapsed = false
    }

    function test_screens_data() {
        var screens = [
            ["remote", ScreenTable.RemoteControl], ["equalizer", ScreenTable.Equalizer],
            ["favourites", ScreenTable.Favorite], ["emoji", ScreenTable.Emoji],
            ["upload", ScreenTable.FileUpload], ["network drive", ScreenTable.NetworkDrive],
            ["channels", ScreenTable.HomeTvShow], ["videos", ScreenTable.Yt],
            ["share", ScreenTable.ShareQR], ["settings", ScreenTable.Settings],
            ["collections", ScreenTable.PlaylistCollection], ["libraries", ScreenTable.Library],
            ["library", ScreenTable.LibraryDetail], ["admin", ScreenTable.Admin]
        ]
        var rows = []
        for (var w of [390, 820, 1440])
            for (var s of screens)
                rows.push({ tag: s[0] + " " + w, index: s[1], w: w, h: 800 })
        return rows
    }
    function test_screens(data) {
        var win = makeWindow(data.w, data.h, data.index)
        compare(ShellController.selectedMenuIndex, data.index)
        var found = faults(win)
        verify(found.length === 0, found.join("; "))
    }

    // A settings label that wraps stays beside its control, on as many lines as its width needs.
    function test_settingsLabelsBesideControls_data() {
        return [ { tag: "390", w: 390 }, { tag: "820", w: 820 }, { tag: "1440", w: 1440 } ]
    }
    function test_settingsLabelsBesideControls(data) {
        var win = makeWindow(data.w, 800, ScreenTable.Settings)
        var column = findChild(win.contentItem, "settingsColumn")
        verify(column)
        var rows = 0
        for (var i = 0; i < column.children.length; ++i) {
            var line = column.children[i].children[0]
            if (!line || line.children.length !== 2 || line.children[0].text === undefined)
                continue
            var label = line.children[0], control = line.children[1]
            var l = sceneRect(label), c = sceneRect(control), r = sceneRect(line)
            fuzzyCompare(l.y + l.h / 2, c.y + c.h / 2, 1, label.text + " is not beside its control")
            verify(l.h <= label.contentHeight + 1, label.text + " is " + l.h + " high for " + label.contentHeight + " of text")
            verify(r.h <= column.children[i].height + 0.5, label.text + " spills out of its row")
            verify(l.x + l.w <= c.x + 0.5, label.text + " runs under its control")
            ++rows
        }
        verify(rows >= 8, rows + " rows checked")
    }

    // A choice that is stored or sent keeps its English word; only what shows is translated.
    function test_storedWordsStayEnglish_data() {
        return [
            { tag: "search method", box: "searchMethodBox", field: "searchmethod", value: "end", setter: "setSearchMethod" },
            { tag: "sorting", box: "sortingBox", field: "sorting", value: "ZA", setter: "setSorting" }
        ]
    }
    function test_storedWordsStayEnglish(data) {
        var win = makeWindow(820, 800, ScreenTable.Settings)
        var box = findChild(win.contentItem, data.box)
        verify(box)
        var before = AppSettings.settings[data.field]
        box.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(AppSettings.settings[data.field], data.value)
        compare(box.displayText, TestLanguage.pseudoText(data.value))
        SettingsFormController[data.setter](before)
    }

    // The untouched default marker shows in the user's language; a typed one shows as typed.
    function test_watchedMarker_data() {
        return [
            { tag: "default", stored: "Watched", shown: TestLanguage.pseudoText("Watched") },
            { tag: "typed", stored: "seen ✓", shown: "seen ✓" }
        ]
    }
    function test_watchedMarker(data) {
        WatchedItems.setMarker(data.stored)
        compare(WatchedItems.marker, data.stored)
        compare(WatchedItems.shownMarker, data.shown)
        WatchedItems.setMarker("Watched")
    }

    // The library's search field names the method in the user's language.
    function test_searchFieldNamesTheMethod() {
        var win = makeWindow(820, 800, ScreenTable.LibraryDetail)
        LibraryDetailController.searchShown = true
        var field = findChild(win.contentItem, "librarySearchBox")
        verify(field)
        var method = AppSettings.settings.searchmethod
        compare(field.Accessible.name, TestLanguage.pseudoText("Search [%1]").replace("%1", TestLanguage.pseudoText(method)))
        LibraryDetailController.searchShown = false
    }

    // The expanded menu grows with its longest label up to a limit; past it a label is cut
    // with its whole text in a tip and in its accessible name.
    function test_menuFollowsItsLabels() {
        var win = makeWindow(1440, 800, ScreenTable.RemoteControl)
        var menu = findChild(win.contentItem, "tabletMenu")
        verify(menu)
        verify(menu.width > Theme.menuExpandedWidth, "the menu kept its English width: " + menu.width)
        verify(menu.width <= Theme.menuExpandedMaxWidth)
        var row = findChild(win.contentItem, "menuRow_" + TestLanguage.pseudoText("Network Drive"))
        verify(row, "no network drive row")
        verify(!row.labelCut, "the row's label is cut at " + menu.width)
        compare(row.Accessible.name, TestLanguage.pseudoText("Network Drive"))
    }
}
}
