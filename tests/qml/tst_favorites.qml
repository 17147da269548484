import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The favourites against a loopback peer: the menu's commands, the toggle followed by the
// request for the new list, and rows that leave only with the player's answer.
Item {
    id: root
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "Favorites"
    when: windowShown

    Component { id: favoriteComponent; FavoriteScreen {} }
    Component { id: detailComponent; LibraryDetailScreen {} }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }

    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        var out = frames.slice(0, frames.indexOf(cmd("marker")))
        TestPeer.clearFrames()
        return out
    }

    function pushFavorites(items) {
        var model = LibraryContentController.favorites
        TestPeer.push(JSON.stringify({ getfavoriteitems: items }))
        tryVerify(function() {
            return model.count === items.length && (items.length === 0 || model.get(0)[0] === items[0][0])
        }, 3000)
    }

    function favorites() {
        return [["12_video", "Night", 65, "D:\\films\\night.mkv", 0, 3, 1],
                ["7_audio", "Song", 3725, "/music/song.mp3", 0, 9, 1]]
    }

    function make(component, w) {
        var item = createTemporaryObject(component, root, { width: w, height: 700, layoutWidth: w })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function view(screen, name) {
        var v = findChild(screen, name)
        tryVerify(function() { return v.visible && v.count > 0 && v.itemAtIndex(0) !== null })
        return v
    }

    function openMenu(screen, viewName, i) {
        var v = view(screen, viewName)
        var list = viewName === "favoriteList"
        // A grid rebuilds its cards when its width settles: look for the card after that.
        tryVerify(function() { return v.visible && v.width === screen.width })
        verify(TestFrames.waitForNext(v), "no frame drawn")
        tryVerify(function() { return v.itemAtIndex(i) !== null }, 3000, "no item " + i)
        var button = findChild(v.itemAtIndex(i), (list ? "rowMenu_" : "cardMenu_") + i)
        // Wait until the view has laid the item out where it shows.
        tryVerify(function() {
            var p = button.mapToItem(screen, 0, 0)
            return button.width > 0 && p.x >= 0 && p.x + button.width <= screen.width
        })
        mouseClick(button)
        var menu = findChild(screen, list ? "favoriteListMenu" : "favoriteGridMenu")
        tryCompare(menu, "opened", true)
        return menu
    }

    function chooseEntry(menu, name) {
        var entry = findChild(menu, name)
        verify(entry && entry.visible, name)
        mouseClick(entry)
        tryCompare(menu, "visible", false)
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
        LibraryDetailController.fullPath = false
        resetWatched()
        pushFavorites([])
        TestPeer.clearFrames()
    }

    function test_empty_pages() {
        var screen = make(favoriteComponent, 400)
        compare(findChild(screen, "favoriteList").count, 0)
        compare(findChild(screen, "backButton").visible, true)
        mouseClick(findChild(screen, "favoriteTabGrid"))
        compare(findChild(screen, "favoriteGrid").count, 0)
        var wide = make(favoriteComponent, 1100)
        compare(findChild(wide, "backButton").visible, false)
        compare(findChild(wide, "screenTitle").text, "Favorite")
    }

    // Removing sends the toggle, then asks for the list; the row goes when the list comes,
    // from both pages.
    function test_remove_waits_for_answer() {
        pushFavorites(favorites())
        var screen = make(favoriteComponent, 1100)
        var menu = openMenu(screen, "favoriteList", 0)
        compare(findChild(menu, "itemFavorite").text, "Remove from favorites")
        compare(findChild(menu, "itemPlayLocal").visible, false)
        chooseEntry(menu, "itemFavorite")
        compare(findChild(screen, "favoriteList").count, 2)
        menu = openMenu(screen, "favoriteList", 0)
        compare(findChild(menu, "itemFavorite").text, "Add to favorites")
        chooseEntry(menu, "itemFavorite")
        compare(framesUpToMarker(), ["{'togglefavorite':'12_video_0'}", "{'get': 'getfavoriteitems'}",
                                     "{'togglefavorite':'12_video_1'}", "{'get': 'getfavoriteitems'}"])

        pushFavorites([favorites()[1]])
        compare(findChild(screen, "favoriteList").count, 1)
        mouseClick(findChild(screen, "favoriteTabGrid"))
        var grid = view(screen, "favoriteGrid")
        compare(grid.count, 1)
        compare(findChild(grid.itemAtIndex(0), "cardTitle").text, "Song")
        compare(findChild(grid.itemAtIndex(0), "cardInfo").text, "9\u25B7")
    }

    function test_empty_text() {
        pushFavorites([])
        var screen = make(favoriteComponent, 400)
        compare(findChild(screen, "listStatusText").text, "No favourites yet")
        compare(findChild(screen, "listStatus").visible, true)
        pushFavorites(favorites())
        compare(findChild(screen, "listStatus").visible, false)
    }

    function test_queue_commands_data() {
        return [
            { tag: "list, add to playlist", view: "favoriteList", entry: "itemAddToList", frame: "{'addtolist':'7_audio'}" },
            { tag: "list, add to next", view: "favoriteList", entry: "itemAddToNext", frame: "{'addtonext':'7_audio'}" },
            { tag: "list, play now", view: "favoriteList", entry: "itemPlayNow", frame: "{'addtoandplay':'7_audio'}" },
            { tag: "grid, play now", view: "favoriteGrid", entry: "itemPlayNow", frame: "{'addtoandplay':'7_audio'}" }
        ]
    }
    function test_queue_commands(data) {
        pushFavorites(favorites())
        var screen = make(favoriteComponent, 400)
        if (data.view === "favoriteGrid")
            mouseClick(findChild(screen, "favoriteTabGrid"))
        chooseEntry(openMenu(screen, data.view, 1), data.entry)
        compare(framesUpToMarker(), [data.frame])
    }

    // The watched mark and the full-path flag are the browser's too.
    function test_watched_and_full_path_shared() {
        pushFavorites(favorites())
        var screen = make(favoriteComponent, 1100)
        var list = view(screen, "favoriteList")
        compare(findChild(list.itemAtIndex(0), "rowFileName").text, "night.mkv")
        compare(findChild(list.itemAtIndex(0), "rowInfo").text, "01:05  3\u25B7")
        chooseEntry(openMenu(screen, "favoriteList", 0), "itemWatched")
        compare(findChild(list.itemAtIndex(0), "watchedBadge").visible, true)
        compare(WatchedItems.paths, ["D:/films/night.mkv"])
        chooseEntry(openMenu(screen, "favoriteList", 0), "itemFullPath")
        compare(findChild(list.itemAtIndex(0), "rowFileName").text, "D:\\films\\night.mkv")

        LibraryDetailController.searchText = ""
        verify(LibraryDetailController.openLibrary(3, "Films", "video"))
        TestPeer.push(JSON.stringify({ getlibraryitemsv207: { items: [[12, "Night", 65, "D:/films/night.mkv", 0, 3, 1]],
                                                              limitpageindex: 0, pagesize: 6, totalpage: 1 } }))
        tryVerify(function() { return LibraryContentController.libraryPage.count === 1
                               && LibraryContentController.libraryPage.get(0)[1] === "Night" })
        var browser = make(detailComponent, 1100)
        var row = findChild(browser, "libraryList").itemAtIndex(0)
        compare(findChild(row, "watchedBadge").visible, true)
        compare(findChild(row, "rowFileName").text, "D:/films/night.mkv")
        TestPeer.clearFrames()
    }
}
}
