import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The library list and the library browser against a loopback peer: taps and keys on the
// real controls and the exact frames that reach the wire.
Item {
    id: root
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "Library"
    when: windowShown

    Component { id: listComponent; LibraryScreen {} }
    Component { id: detailComponent; LibraryDetailScreen {} }
    Component { id: mainComponent; MainScreen {} }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }

    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        var out = frames.slice(0, frames.indexOf(cmd("marker")))
        TestPeer.clearFrames()
        return out
    }

    function pushAndWait(frame, check) {
        TestPeer.push(frame)
        tryVerify(check, 3000, "not applied: " + frame)
    }

    function query(table, search, artists, method) {
        return "{'getlibraryitemsv207': '" + table + "','q':{'pagesize':6,'wildcard':'" + (method || "contain")
                + "', 'order':'ASC', 'q_str':'" + search + "', 'artists':[" + (artists || "") + "]}}"
    }

    function pushFeatures(map) {
        pushAndWait(JSON.stringify({ gas: map }), function() {
            return Object.keys(PlayerStateController.featureMap).length === Object.keys(map).length
        })
    }

    function pushLibraries(entries) {
        pushAndWait(JSON.stringify({ getlibraries: entries }), function() {
            return LibraryContentController.videoLibraries.count + LibraryContentController.audioLibraries.count
                === entries.length
        })
    }

    // Items are [id, title, duration, path, thumbnail, count, favourite, ...].
    function pushPage(items, start, size, total) {
        var page = LibraryContentController.libraryPage
        pushAndWait(JSON.stringify({ getlibraryitemsv207: { items: items, limitpageindex: start, pagesize: size,
                                                            totalpage: total } }), function() {
            return page.count === items.length && page.totalPages === total
                && (items.length === 0 || page.get(0)[1] === items[0][1])
        })
    }

    function items(n) {
        var out = []
        for (var i = 0; i < n; ++i)
            out.push([20 + i, "Film " + i, 65, "/m/f" + i + ".mkv", 0, 3, 0])
        return out
    }

    function make(component, w) {
        if (component.status !== Component.Ready)
            fail(component.errorString())
        var item = createTemporaryObject(component, root, { width: w, height: 700, layoutWidth: w })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    // Opens library 3 ("Films", video) with an empty box and no artists, then forgets the frames.
    function openFilms() {
        LibraryDetailController.searchText = ""
        verify(LibraryDetailController.openLibrary(3, "Films", "video"))
        framesUpToMarker()
    }

    // Drops the artists the tests pick, in every library they pick them in.
    function dropPicks() {
        for (const library of [1, 3, 5]) {
            const ids = ArtistsController.selectedArtistIds(library)
            for (let i = 0; i < ids.length; ++i)
                ArtistsController.removeSelectedArtist(ids[i], library)
        }
        compare(ArtistsController.selectedArtists.count, 0)
    }

    function resetWatched() {
        var list = WatchedItems.paths
        for (var i = 0; i < list.length; ++i)
            WatchedItems.toggle(list[i])
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
    }

    function init() {
        ShellController.show(ScreenTable.RemoteControl)
        LibraryDetailController.searchShown = false
        LibraryDetailController.fullPath = false
        SettingsFormController.setSearchMethod("contain")
        dropPicks()
        ArtistsController.artistSearchText = ""
        resetWatched()
        pushFeatures({ ar: true })
        TestPeer.clearFrames()
    }

    function test_empty_tabs() {
        pushLibraries([])
        var screen = make(listComponent, 400)
        compare(findChild(findChild(screen, "videoLibraries_empty"), "emptyText").text, "No Video Library DATA!")
        compare(findChild(screen, "videoLibraries_empty").visible, true)
        mouseClick(findChild(screen, "libraryTabAudio"))
        compare(findChild(findChild(screen, "audioLibraries_empty"), "emptyText").text, "No Audio Library DATA!")
        tryCompare(findChild(screen, "audioLibraries_empty"), "visible", true)
        mouseClick(findChild(screen, "libraryPower"))
        var confirm = findChild(screen, "confirmPoerOff")
        tryCompare(confirm, "opened", true)
        confirm.close()
        tryCompare(confirm, "visible", false)
        compare(framesUpToMarker(), [])
        mouseClick(findChild(screen, "libraryCollections"))
        compare(ShellController.selectedMenuIndex, ScreenTable.PlaylistCollection)
        mouseClick(findChild(screen, "libraryBack"))
        compare(ShellController.selectedMenuIndex, ScreenTable.RemoteControl)
        ShellController.show(ScreenTable.Library)
        keyClick(Qt.Key_Escape)
        compare(ShellController.selectedMenuIndex, ScreenTable.RemoteControl)
    }

    // The box keeps its text from the library before; artists of other libraries stay out.
    function test_open_library() {
        pushLibraries([[1, "Films", "video"], [3, "Songs", "Audio"]])
        LibraryDetailController.searchText = "blue"
        ArtistsController.addSelectedArtist({ artist_id: 4, artist_name: "A", artist_photo: 0, libid: 3 })
        ArtistsController.addSelectedArtist({ artist_id: 8, artist_name: "B", artist_photo: 0, libid: 1 })
        var screen = make(listComponent, 1100)
        mouseClick(findChild(screen, "libraryTabAudio"))
        var card = findChild(screen, "audioLibraries_0")
        tryVerify(function() { return card && card.visible })
        compare(findChild(card, "libraryName").text, "Songs")
        mouseClick(card)
        compare(framesUpToMarker(), [
            query("3_Audio", "blue", "4"),
            "{'artists': {'libid': '3', 'tablename': 'Audio','pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':''}}"
        ])
        compare(ShellController.selectedMenuIndex, ScreenTable.LibraryDetail)
        compare(LibraryDetailController.libraryName, "Songs")
    }

    // Until the player answers, the browser shows the page of the library opened before under
    // the new library's name.
    function test_second_library_keeps_old_page() {
        openFilms()
        pushPage(items(2), 0, 6, 1)
        verify(LibraryDetailController.openLibrary(4, "Songs", "audio"))
        var screen = make(detailComponent, 1100)
        compare(findChild(screen, "libraryTitle").text, "Songs")
        var list = findChild(screen, "libraryList")
        tryCompare(list, "count", 2)
        compare(findChild(list.itemAtIndex(0), "rowTitle").text, "Film 0")
        framesUpToMarker()
    }

    // One query per keystroke; what the filter drops never reaches the box.
    function test_typed_search() {
        openFilms()
        var screen = make(detailComponent, 400)
        mouseClick(findChild(screen, "librarySearchOpen"))
        var box = findChild(screen, "librarySearchBox")
        tryCompare(box, "visible", true)
        box.forceActiveFocus()
        var typed = "rock & roll's"
        for (var i = 0; i < typed.length; ++i)
            keyClick(typed[i])
        compare(box.text, "rock  rolls")
        compare(box.cursorPosition, box.text.length)
        var frames = framesUpToMarker()
        compare(frames.length, typed.length)
        compare(frames[5], query("3_video", "rock ", ""), "the & alone sends the text unchanged")
        compare(frames[frames.length - 1], query("3_video", "rock  rolls", ""))

        mouseClick(findChild(screen, "librarySearchClear"))
        compare(box.text, "")
        compare(framesUpToMarker(), [query("3_video", "", "")])

        mouseClick(findChild(screen, "librarySearchClose"))
        compare(LibraryDetailController.searchShown, false)
        compare(findChild(screen, "libraryTitle").text, "Films")
    }

    // The method is sent only while the box holds text.
    function test_search_method() {
        openFilms()
        LibraryDetailController.searchShown = true
        ShellController.show(ScreenTable.LibraryDetail)
        var screen = make(detailComponent, 1100)
        var method = findChild(screen, "librarySearchMethod")
        method.activated(0)
        compare(AppSettings.settings.searchmethod, "start")
        compare(framesUpToMarker(), [])
        LibraryDetailController.searchText = "ab"
        method.activated(2)
        compare(framesUpToMarker(), [query("3_video", "ab", "", "end")])
        compare(findChild(screen, "librarySearchBox").text, "ab")
        compare(findChild(screen, "librarySearchBox").placeholderText, "Search [end]")
    }

    function test_pages_data() {
        return [
            { tag: "page 2 of 3", start: 6, size: 6, total: 3, text: "Page 2/3", back: true, next: true },
            { tag: "page 1 of 1", start: 0, size: 6, total: 1, text: "Page 1/1", back: false, next: false },
            { tag: "page size 0", start: 4, size: 0, total: 1, text: "Page 1/1", back: false, next: false }
        ]
    }
    function test_pages(data) {
        openFilms()
        pushPage(items(3), data.start, data.size, data.total)
        var phone = make(detailComponent, 400)
        var wide = make(detailComponent, 1100)
        compare(findChild(phone, "libraryPageSwitcherPhone").visible, true)
        compare(findChild(phone, "libraryPageSwitcherBar").visible, false)
        compare(findChild(wide, "libraryPageSwitcherPhone").visible, false)
        var bar = findChild(wide, "libraryPageSwitcherBar")
        compare(findChild(bar, "pageText").text, data.text)
        compare(findChild(bar, "pagePrevious").enabled, data.back)
        compare(findChild(bar, "pageNext").enabled, data.next)
        mouseClick(findChild(bar, "pageNext"))
        mouseClick(findChild(bar, "pagePrevious"))
        var expected = []
        if (data.next)
            expected.push("{'getlibraryitemsv207': '3_video','q':{'currentpage':3, 'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'', 'artists':[]}}")
        if (data.back)
            expected.push("{'getlibraryitemsv207': '3_video','q':{'currentpage':1, 'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'','artists':[]}}")
        compare(framesUpToMarker(), expected)
    }

    function openMenu(screen, viewName, menuName, i) {
        var view = findChild(screen, viewName)
        // A grid rebuilds its cards when its width settles: look for the card after that.
        tryVerify(function() { return view.visible && view.width === screen.width })
        verify(TestFrames.waitForNext(view), "no frame drawn")
        tryVerify(function() { return view.itemAtIndex(i) !== null })
        var button = findChild(view.itemAtIndex(i), (viewName === "libraryList" ? "rowMenu_" : "cardMenu_") + i)
        // Wait until the view has laid the item out where it shows.
        tryVerify(function() {
            var p = button.mapToItem(screen, 0, 0)
            return button.width > 0 && p.x >= 0 && p.x + button.width <= screen.width
        })
        mouseClick(button)
        var menu = findChild(screen, menuName)
        tryCompare(menu, "opened", true)
        return menu
    }

    function chooseEntry(menu, name) {
        var entry = findChild(menu, name)
        verify(entry && entry.visible, name)
        mouseClick(entry)
        tryCompare(menu, "visible", false)
    }

    // The list's entry carries a heart; both follow the flag the last toggle wrote.
    function test_favorite_texts_alternate() {
        openFilms()
        pushPage(items(2), 0, 6, 1)
        var screen = make(detailComponent, 1100)
        var menu = openMenu(screen, "libraryList", "libraryListMenu", 1)
        compare(findChild(menu, "itemFavorite").text, "\u2661 Add to favorites")
        chooseEntry(menu, "itemFavorite")
        menu = openMenu(screen, "libraryList", "libraryListMenu", 1)
        compare(findChild(menu, "itemFavorite").text, "\u2764\uFE0E Remove from favorites")
        menu.close()
        findChild(screen, "libraryViews").currentIndex = 1
        var gridView = findChild(screen, "libraryGrid")
        tryVerify(function() { return Math.abs(gridView.mapToItem(screen, 0, 0).x) < 1 })
        var grid = openMenu(screen, "libraryGrid", "libraryGridMenu", 1)
        compare(findChild(grid, "itemFavorite").text, "Remove from favorites")
        compare(findChild(grid, "itemFullPath").visible, false)
        chooseEntry(grid, "itemFavorite")
        grid = openMenu(screen, "libraryGrid", "libraryGridMenu", 1)
        compare(findChild(grid, "itemFavorite").text, "Add to favorites")
        grid.close()
        compare(framesUpToMarker(), ["{'togglefavorite':'21_video_1'}", "{'togglefavorite':'21_video_0'}"])
    }

    // Each queue action says so briefly, once its command went out.
    function test_queue_commands_data() {
        return [
            { tag: "add to playlist", entry: "itemAddToList", frame: "{'addtolist':'20_video'}",
              title: "Added to the playlist" },
            { tag: "add to next", entry: "itemAddToNext", frame: "{'addtonext':'20_video'}", title: "Plays next" },
            { tag: "play now", entry: "itemPlayNow", frame: "{'addtoandplay':'20_video'}", title: "Playing now" }
        ]
    }
    function test_queue_commands(data) {
        openFilms()
        pushPage(items(1), 0, 6, 1)
        var screen = make(detailComponent, 400)
        var notice = findChild(screen, "sendNotice")
        compare(notice.opened, false)
        chooseEntry(openMenu(screen, "libraryList", "libraryListMenu", 0), data.entry)
        compare(framesUpToMarker(), [data.frame])
        compare(notice.opened, true)
        compare(notice.title, data.title)
        compare(notice.message, "Film 0")
    }

    // The page changes under an open menu and its row is gone: nothing goes out, and the notice
    // says why instead of confirming.
    function test_queue_not_sent_says_why() {
        openFilms()
        pushPage(items(2), 0, 6, 1)
        var screen = make(detailComponent, 1100)
        var notice = findChild(screen, "sendNotice")
        var menu = openMenu(screen, "libraryList", "libraryListMenu", 1)
        pushPage(items(1), 0, 6, 1)
        chooseEntry(menu, "itemAddToNext")
        compare(framesUpToMarker(), [])
        compare(notice.opened, true)
        compare(notice.title, "Not sent")
        compare(notice.message, "This item is no longer in the list.")
    }

    // Between a query and its answer the list says it is loading; an empty answer says so in
    // words, and the page switcher shows no "Page 1/0".
    function test_loading_and_empty_texts() {
        openFilms()
        pushPage([], 0, 6, 0)
        var screen = make(detailComponent, 1100)
        var status = findChild(screen, "listStatus")
        var text = findChild(screen, "listStatusText")
        var pageText = findChild(findChild(screen, "libraryPageSwitcherBar"), "pageText")
        compare(status.visible, true)
        compare(text.text, "No items in this library")
        compare(pageText.visible, false)

        verify(LibraryDetailController.searchTyped("zz"))
        compare(text.text, "Loading\u2026")
        pushPage([], 0, 6, 0)
        compare(text.text, "No items match \u201Czz\u201D")

        pushPage(items(2), 0, 6, 1)
        compare(status.visible, false)
        compare(pageText.text, "Page 1/1")
        var note = findChild(screen, "listLoadingNote")
        compare(note.visible, false)
        verify(LibraryDetailController.clearSearch())
        compare(note.visible, true)
        compare(findChild(screen, "libraryList").count, 2, "the rows stay until the answer")
        pushPage(items(3), 0, 6, 1)
        compare(note.visible, false)
        framesUpToMarker()
    }

    // Keys alone: Tab reaches the library list and Enter opens a library; Tab reaches its items,
    // Down moves the ring, Enter opens the item's menu, Down reaches "Add to Next" and Enter
    // queues it.
    function test_keyboard_only_queue() {
        pushLibraries([[1, "Films", "video"], [3, "Songs", "audio"]])
        LibraryDetailController.searchText = ""
        ShellController.show(ScreenTable.Library)
        var main = createTemporaryObject(mainComponent, root, { width: root.width, height: root.height })
        verify(main)
        var shown = function(name) {
            var loader = findChild(main, "mainAreaLoader")
            return loader !== null && loader.status === Loader.Ready && loader.item !== null
                && loader.item.objectName === name
        }
        tryVerify(function() { return shown("libraryScreen") }, 3000)
        verify(TestFrames.waitForNext(main), "no frame drawn")

        var tabTo = function(item) {
            for (var i = 0; i < 120 && !item.activeFocus; ++i)
                keyClick(Qt.Key_Tab)
            verify(item.activeFocus, "Tab never reached " + item.objectName)
        }
        var libraries = findChild(main, "videoLibraries_list")
        tabTo(libraries)
        compare(findChild(libraries, "focusRing").visible, true)
        framesUpToMarker()
        keyClick(Qt.Key_Return)
        tryVerify(function() { return shown("libraryDetailScreen") }, 3000)
        compare(framesUpToMarker(), [
            query("1_video", "", ""),
            "{'artists': {'libid': '1', 'tablename': 'video','pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':''}}"
        ])

        pushPage(items(3), 0, 6, 1)
        var list = findChild(main, "libraryList")
        tryVerify(function() { return list.visible && list.count === 3 })
        tabTo(list)
        compare(list.currentIndex, 0)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        keyClick(Qt.Key_Return)
        var menu = findChild(main, "libraryListMenu")
        tryCompare(menu, "opened", true)
        for (var i = 0; i < 8 && !(menu.currentIndex >= 0 && menu.itemAt(menu.currentIndex).objectName === "itemAddToNext"); ++i)
            keyClick(Qt.Key_Down)
        compare(menu.itemAt(menu.currentIndex).objectName, "itemAddToNext")
        keyClick(Qt.Key_Return)
        tryCompare(menu, "visible", false)
        compare(framesUpToMarker(), ["{'addtonext':'21_video'}"])
        var notice = findChild(main, "sendNotice")
        compare(notice.opened, true)
        compare(notice.message, "Film 1")
        ShellController.show(ScreenTable.RemoteControl)
    }

    // "ar" true: the menu offers local play and a tap plays here; absent: neither, but the
    // filter button stays.
    function test_local_play() {
        openFilms()
        pushPage([[20, "Film", 65, "C:\\m\\f.mkv", 0, 3, 0]], 0, 6, 1)
        ShellController.show(ScreenTable.LibraryDetail)
        var screen = make(detailComponent, 1100)
        var menu = openMenu(screen, "libraryList", "libraryListMenu", 0)
        chooseEntry(menu, "itemPlayLocal")
        compare(ShellController.selectedMenuIndex, ScreenTable.LibraryVideoPlayer)
        compare(LibraryDetailController.playFileId, "20")
        compare(LibraryDetailController.playTitle, "Film")
        compare(LibraryDetailController.playFilePath, "C:\\m\\f.mkv")

        pushFeatures({})
        ShellController.show(ScreenTable.LibraryDetail)
        compare(findChild(screen, "libraryFilter").visible, true)
        menu = openMenu(screen, "libraryList", "libraryListMenu", 0)
        compare(findChild(menu, "itemPlayLocal").visible, false)
        menu.close()
        mouseClick(findChild(screen, "libraryList").itemAtIndex(0), 200, 20)
        compare(ShellController.selectedMenuIndex, ScreenTable.LibraryDetail)
        compare(framesUpToMarker(), [])
        pushFeatures({ ar: false })
        compare(findChild(screen, "libraryFilter").visible, false)
    }

    // Slashes in the watched list match backslashes in the path; the row shows the file name
    // unless the full path is asked for.
    function test_backslash_path_watched() {
        openFilms()
        var path = "D:\\films\\night\\a b.mkv"
        pushPage([[20, "Film", 65, path, 0, 3, 0]], 0, 6, 1)
        WatchedItems.toggle("D:/films/night/a b.mkv")
        var screen = make(detailComponent, 1100)
        var row = findChild(screen, "libraryList").itemAtIndex(0)
        compare(findChild(row, "watchedBadge").visible, true)
        compare(findChild(row, "rowFileName").text, "a b.mkv")
        var menu = openMenu(screen, "libraryList", "libraryListMenu", 0)
        chooseEntry(menu, "itemFullPath")
        compare(findChild(row, "rowFileName").text, path)
        menu = openMenu(screen, "libraryList", "libraryListMenu", 0)
        chooseEntry(menu, "itemWatched")
        compare(findChild(row, "watchedBadge").visible, false)
        compare(WatchedItems.paths.length, 0)
    }

    // Two artists of this library show as chips; the badge removes one and searches again.
    function test_artist_chips() {
        openFilms()
        LibraryDetailController.searchText = "x"
        ArtistsController.addSelectedArtist({ artist_id: 4, artist_name: "Ann", artist_photo: 0, libid: 3 })
        ArtistsController.addSelectedArtist({ artist_id: 17, artist_name: "Bob", artist_photo: 0, libid: 3 })
        ArtistsController.addSelectedArtist({ artist_id: 4, artist_name: "Ann", artist_photo: 0, libid: 5 })
        var screen = make(detailComponent, 400)
        var chips = findChild(screen, "libraryArtistChips")
        tryCompare(chips, "count", 2)
        compare(chips.visible, true)
        mouseClick(findChild(chips, "artistChipRemove_0"))
        tryCompare(chips, "count", 1)
        compare(framesUpToMarker(), [query("3_video", "x", "17")])
        verify(ArtistsController.isSelected(4, 5))
        mouseClick(findChild(chips, "artistChipRemove_0"))
        tryCompare(chips, "visible", false)
        compare(framesUpToMarker(), [query("3_video", "x", "")])
    }

    function test_row_texts() {
        openFilms()
        pushPage([[20, "Seven", 3725, "/a.mkv", 0, 3, 0],
                  [21, "Nine", 65, "/b.mkv", 0, 4, 0, 1920, 1080],
                  [22, "Ten", 65, "/c.mkv", 0, 5, 0, 640, 480, "Extra line"]], 0, 6, 1)
        var screen = make(detailComponent, 1100)
        var list = findChild(screen, "libraryList")
        compare(findChild(list.itemAtIndex(0), "rowInfo").text, "01:02:05  3\u25B7 ")
        compare(findChild(list.itemAtIndex(1), "rowInfo").text, "01:05  4\u25B7  1920x1080")
        compare(findChild(list.itemAtIndex(1), "rowExtra").visible, false)
        compare(findChild(list.itemAtIndex(2), "rowExtra").visible, true)
        compare(findChild(list.itemAtIndex(2), "rowExtra").text, "Extra line")
    }
    // The keyboard panel sits beside the views on a desktop only, while the flag is set; a
    // key types into the search box and searches.
    function test_keyboard_panel() {
        openFilms()
        LibraryDetailController.keyboardShown = false
        TestPeer.push(JSON.stringify({ kb: [ { name: "abc", keys: [["a", "b"]] } ] }))
        tryCompare(PlayerStateController.keyboardLayouts, "count", 1)
        LibraryDetailController.searchShown = true
        ShellController.show(ScreenTable.LibraryDetail)
        var phone = make(detailComponent, 400)
        var desk = make(detailComponent, 1300)
        compare(findChild(phone, "keyboardToggle").visible, false)
        compare(findChild(desk, "keyboardPanel").visible, false)
        mouseClick(findChild(desk, "keyboardToggle"))
        compare(LibraryDetailController.keyboardShown, true)
        tryCompare(findChild(desk, "keyboardPanel"), "visible", true)
        compare(findChild(desk, "keyboardPanel").width, 310)
        compare(findChild(phone, "keyboardPanel").visible, false)
        var key = findChild(desk, "keyboardKey_0_1")
        tryVerify(function() { return key && key.visible })
        verify(TestFrames.waitForNext(desk), "no frame drawn")
        mouseClick(key)
        compare(findChild(desk, "librarySearchBox").text, "b")
        compare(framesUpToMarker(), [query("3_video", "b", "")])
        LibraryDetailController.keyboardShown = false
        TestPeer.push(JSON.stringify({ kb: [] }))
        tryCompare(PlayerStateController.keyboardLayouts, "count", 0)
    }
}
}
