import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The current playlist and the collection screens against a loopback peer: taps and drags
// on the real controls and the exact frames that reach the wire.
Item {
    id: root
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "Playlist"
    when: windowShown

    Component { id: playlistComponent; PlaylistScreen {} }
    Component { id: collectionsComponent; PlaylistCollectionScreen {} }
    Component { id: detailComponent; PlaylistCollectionDetailScreen {} }
    Component { id: signalSpy; SignalSpy {} }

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

    // entries: [fileid, title, filepath] each.
    function pushPlaylist(current, entries) {
        var items = entries.map(function(e) { return { fileid: e[0], title: e[1], filepath: e[2] } })
        var model = PlaylistController.playlist
        pushAndWait(JSON.stringify({ getplaylistitems: { currentIndex: current, items: items } }), function() {
            if (model.count !== items.length || model.currentIndex !== current)
                return false
            for (var i = 0; i < items.length; ++i) {
                var got = model.get(i)
                if (got.fileid !== items[i].fileid || got.title !== items[i].title
                        || got.filepath !== items[i].filepath)
                    return false
            }
            return true
        })
    }

    // n entries; entry i has file id 100 + i unless ids says otherwise.
    function numbered(n, ids) {
        var out = []
        for (var i = 0; i < n; ++i)
            out.push([ids && i < ids.length ? ids[i] : 100 + i, "Track " + i, "/m/" + i + ".mp3"])
        return out
    }

    function pushFeatures(map) {
        pushAndWait(JSON.stringify({ gas: map }), function() {
            var held = PlayerStateController.featureMap
            var keys = Object.keys(map)
            return Object.keys(held).length === keys.length
                && keys.every(function(k) { return held[k] === map[k] })
        })
    }

    function pushPlayState(state) {
        pushAndWait(JSON.stringify({ playstatechanged: state }),
                    function() { return PlayerStateController.playState === state })
    }

    function pushCollectionItems(items) {
        var model = LibraryContentController.collectionItems
        pushAndWait(JSON.stringify({ getcollectionitems: { getcollectionitems: items } }), function() {
            return model.count === items.length
                && (items.length === 0 || model.get(0)[0] === items[0][0])
        })
    }

    function make(component, w, h) {
        var item = createTemporaryObject(component, root, { width: w, height: h || 700, layoutWidth: w })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function row(screen, i) {
        var list = findChild(screen, "playlistList")
        list.positionViewAtIndex(i, ListView.Contain)
        var r = list.itemAtIndex(i)
        verify(r, "no row " + i)
        return r
    }

    function openRowMenu(screen, i) {
        var menu = findChild(screen, "playlistRowMenu")
        // A menu still closing would take the tap.
        tryCompare(menu, "visible", false)
        mouseClick(findChild(row(screen, i), "rowMenu_" + i))
        tryCompare(menu, "opened", true)
        return menu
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
        LibraryDetailController.fullPath = false
        resetWatched()
        pushFeatures({})
        pushPlayState("pause")
        TestPeer.clearFrames()
    }

    function test_empty_texts() {
        pushPlaylist(0, [])
        var screen = make(playlistComponent, 400)
        compare(findChild(screen, "emptyPlaylist").visible, true)
        compare(findChild(findChild(screen, "emptyPlaylist"), "emptyText").text, "Empty Playlist!")
        compare(findChild(screen, "playlistList").visible, false)
        compare(findChild(screen, "miniMobileRemoteBar").visible, false)
        compare(findChild(screen, "playlistCount").text, "0")

        pushAndWait('{"getplaylistcollection": []}',
                    function() { return LibraryContentController.playlistCollections.count === 0 })
        var collections = make(collectionsComponent, 400)
        compare(findChild(findChild(collections, "emptyCollections"), "emptyText").text, "No Playlist Collection DATA!")
        compare(findChild(collections, "emptyCollections").visible, true)

        // The screen asks for the items as it is built, and says so until they come.
        var detail = make(detailComponent, 400)
        pushCollectionItems([])
        tryCompare(findChild(findChild(detail, "emptyCollectionItems"), "emptyText"), "text",
                   "No Playlist Collection Items DATA!")
        compare(findChild(detail, "emptyCollectionItems").visible, true)
    }

    function test_phone_and_wide_bars_data() {
        return [ { tag: "phone", width: 400, phone: true }, { tag: "side panel", width: 1100, phone: false } ]
    }
    function test_phone_and_wide_bars(data) {
        pushPlaylist(0, numbered(3))
        var screen = make(playlistComponent, data.width)
        compare(findChild(screen, "backButton").visible, data.phone)
        compare(findChild(screen, "screenTitle").visible, data.phone)
        compare(findChild(screen, "miniMobileRemoteBar").visible, data.phone)
        compare(findChild(screen, "playlistList").bottomMargin, data.phone ? 100 : 5)
        compare(findChild(screen, "playlistCount").text, "3")
        if (data.phone) {
            ShellController.show(ScreenTable.Playlist)
            mouseClick(findChild(screen, "backButton"))
            compare(ShellController.selectedMenuIndex, ScreenTable.RemoteControl)
        }
    }

    // Current index 2, paused: the third row is highlighted without a pause icon.
    function test_row_icon_data() {
        return [
            { tag: "another row plays now", row: 0, state: "pause", frame: "{'playlistplaynow':0}" },
            { tag: "the playing row, paused", row: 2, state: "pause", frame: cmd("play") },
            { tag: "the playing row, playing", row: 2, state: "play", frame: cmd("play") },
            { tag: "a later row", row: 3, state: "play", frame: "{'playlistplaynow':3}" }
        ]
    }
    function test_row_icon(data) {
        pushPlaylist(2, numbered(5))
        pushPlayState(data.state)
        var screen = make(playlistComponent, 400)
        for (var i = 0; i < 5; ++i) {
            var r = row(screen, i)
            compare(r.playingRow, i === 2, "highlight of row " + i)
            compare(findChild(r, "rowPlay_" + i).iconName,
                    i === 2 && data.state === "play" ? "pause" : "play_arrow", "icon of row " + i)
        }
        mouseClick(findChild(row(screen, data.row), "rowPlay_" + data.row))
        compare(framesUpToMarker(), [data.frame])
    }

    // Drags by the handle; the gap counts positions before the row is taken out.
    function test_reorder_data() {
        return [
            { tag: "first below the second", from: 0, dy: 105, frames: ["{'reorderplaylist':'17_0_2'}"] },
            { tag: "third to the top", from: 2, dy: -165, frames: ["{'reorderplaylist':'19_2_0'}"] },
            { tag: "last below the end", from: 1, dy: 220, frames: ["{'reorderplaylist':'18_1_4'}"] },
            { tag: "dropped where it was", from: 1, dy: 20, frames: [] }
        ]
    }
    function test_reorder(data) {
        var entries = numbered(4, [17, 18, 19, 20])
        pushPlaylist(0, entries)
        var screen = make(playlistComponent, 400, 800)
        var list = findChild(screen, "playlistList")
        var handle = findChild(row(screen, data.from), "rowDragHandle")
        var p = handle.mapToItem(list, handle.width / 2, handle.height / 2)
        mousePress(list, p.x, p.y)
        for (var step = 1; step <= 10; ++step)
            mouseMove(list, p.x, p.y + data.dy * step / 10)
        mouseRelease(list, p.x, p.y + data.dy)
        compare(framesUpToMarker(), data.frames)
        // Nothing moves until the player sends the new order.
        for (var i = 0; i < entries.length; ++i)
            compare(PlaylistController.playlist.get(i).fileid, entries[i][0])
        tryCompare(findChild(row(screen, data.from), "rowDragHandle").parent.parent, "y", 0)
    }

    // Which entries each row's menu offers; removal follows "ar" alone, never on the playing row.
    function test_row_menu_data() {
        return [
            { tag: "ar on, another row", gas: { ar: true }, current: 0, row: 3, fileName: true, remove: true },
            { tag: "ar on, the playing row", gas: { ar: true }, current: 3, row: 3, fileName: false, remove: false },
            { tag: "no ar", gas: {}, current: 0, row: 3, fileName: true, remove: false },
            { tag: "ar false", gas: { ar: false }, current: 0, row: 3, fileName: true, remove: false },
            { tag: "no ar, fifth entry playing", gas: {}, current: 4, row: 3, fileName: true, remove: false },
            { tag: "ar as text", gas: { ar: "true" }, current: 0, row: 3, fileName: true, remove: false }
        ]
    }
    function test_row_menu(data) {
        pushFeatures(data.gas)
        pushPlaylist(data.current, numbered(6, [1, 2, 3, 5, 6, 7]))
        var screen = make(playlistComponent, 400, 800)
        var menu = openRowMenu(screen, data.row)
        compare(menu.watchedEntry.visible, true)
        compare(menu.watchedEntry.text, "Set " + WatchedItems.marker)
        compare(menu.fileNameEntry.visible, data.fileName)
        compare(menu.removeEntry.visible, data.remove)
        if (data.remove) {
            compare(menu.removeEntry.text, "Remove From Playlist")
            mouseClick(menu.removeEntry)
            compare(framesUpToMarker(), ["{'removefromplaylist':'5_3'}"])
        } else {
            verify(!PlaylistController.removeRow(data.row))
            menu.close()
            compare(framesUpToMarker(), [])
        }
    }

    // The watched badge and the file-name line for a path with backslashes.
    function test_watched_and_file_name() {
        pushPlaylist(1, [[1, "A", "D:\\Music\\a.mp3"], [2, "B", "D:/Music/a.mp3"], [3, "C", "D:\\Music\\c.mp3"]])
        var screen = make(playlistComponent, 400)
        for (var i = 0; i < 3; ++i)
            compare(findChild(row(screen, i), "watchedBadge").visible, false)

        var menu = openRowMenu(screen, 0)
        compare(menu.watchedEntry.glyph, "check_box_outline_blank")
        mouseClick(menu.watchedEntry)
        compare(WatchedItems.paths, ["D:/Music/a.mp3"])
        compare(findChild(row(screen, 0), "watchedBadge").visible, true)
        compare(findChild(row(screen, 1), "watchedBadge").visible, true)
        compare(findChild(row(screen, 2), "watchedBadge").visible, false)

        // File names: every row when the switch is on; the playing row also shows its position.
        compare(findChild(row(screen, 0), "rowFileName").visible, false)
        compare(findChild(row(screen, 1), "rowPosition").visible, true)
        compare(findChild(row(screen, 0), "rowPosition").visible, false)
        menu = openRowMenu(screen, 2)
        mouseClick(menu.fileNameEntry)
        verify(LibraryDetailController.fullPath)
        compare(findChild(row(screen, 0), "rowFileName").text, "a.mp3")
        compare(findChild(row(screen, 1), "rowFileName").text, "a.mp3")
        compare(findChild(row(screen, 2), "rowFileName").text, "c.mp3")
        compare(framesUpToMarker(), [])
    }

    function test_app_bar_data() {
        return [
            { tag: "repeat", control: "playlistRepeat", frames: [cmd("repeat")] },
            { tag: "shuffle", control: "playlistShuffle", frames: [cmd("shuffle")] },
            { tag: "save", control: "playlistSave", frames: [cmd("saveplaylist")] }
        ]
    }
    function test_app_bar(data) {
        pushPlaylist(0, numbered(2))
        var screen = make(playlistComponent, 400)
        mouseClick(findChild(screen, data.control))
        compare(framesUpToMarker(), data.frames)
        var bar = findChild(screen, "snackBar")
        if (data.control === "playlistSave") {
            tryCompare(bar, "visible", true)
            compare(bar.title, "Playlist")
            compare(bar.message, "Saved!")
        } else {
            verify(!bar.visible)
        }
    }

    function test_clear_data() {
        return [ { tag: "yes", answer: "clearYes", sends: true }, { tag: "no", answer: "clearNo", sends: false } ]
    }
    function test_clear(data) {
        pushPlaylist(0, numbered(2))
        var screen = make(playlistComponent, 400)
        mouseClick(findChild(screen, "playlistClear"))
        var dialog = findChild(screen, "confirmClearPlaylist")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Are you sure?")
        compare(framesUpToMarker(), [])
        var finished = signalSpy.createObject(tc, { target: dialog, signalName: "finished" })
        mouseClick(findChild(dialog.footer, data.answer))
        tryCompare(dialog, "visible", false)
        compare(finished.count, 1)
        compare(finished.signalArguments[0][0], false)
        compare(framesUpToMarker(), data.sends ? [cmd("clearplaylist")] : [])
    }

    // A new list that changes one row redraws that row only: the delegates, the scroll
    // position and an open menu stay; positions never rebuild a row either.
    function test_updates_in_place() {
        var entries = numbered(40)
        pushPlaylist(0, entries)
        var screen = make(playlistComponent, 400, 700)
        var list = findChild(screen, "playlistList")
        list.contentY = 20 * 70
        verify(TestFrames.waitForNext(list), "no frame drawn")
        var before = []
        for (var i = 20; i < 24; ++i)
            before.push(list.itemAtIndex(i))
        var menu = openRowMenu(screen, 21)
        var y = list.contentY

        entries[21] = [121, "Renamed", "/m/21.mp3"]
        pushPlaylist(0, entries)
        for (var p = 1; p <= 10; ++p)
            pushAndWait(JSON.stringify({ positionchanged: p + 0.5 }), function() { return PlayerStateController.position === p + 0.5 })
        for (i = 20; i < 24; ++i)
            verify(list.itemAtIndex(i) === before[i - 20], "row " + i + " was rebuilt")
        compare(findChild(list.itemAtIndex(21), "rowTitle").text, "Renamed")
        compare(list.contentY, y)
        verify(menu.opened)
        compare(menu.row, 21)
        menu.close()
    }

    // Tapping a row brings the playing row up, but never past the end of the list.
    function test_scroll_to_playing_data() {
        return [ { tag: "middle", current: 5, y: 5 * 70 }, { tag: "near the end", current: 28, end: true } ]
    }
    function test_scroll_to_playing(data) {
        pushPlaylist(data.current, numbered(30))
        var screen = make(playlistComponent, 1100, 500)
        var list = findChild(screen, "playlistList")
        mouseClick(row(screen, 0), 200, 10)
        var expected = data.end ? list.originY + list.contentHeight + list.bottomMargin - list.height : data.y
        tryCompare(list, "contentY", expected, 4000)
        // ...and stays there: nothing moves it on in the frames after.
        for (var f = 0; f < 2; ++f)
            verify(TestFrames.waitForNext(list), "no frame drawn")
        compare(list.contentY, expected)
    }

    function test_open_collection() {
        pushAndWait('{"getplaylistcollection": [{"filename": "Chill"}, {"filename": "Party"}]}',
                    function() { return LibraryContentController.playlistCollections.count === 2 })
        var screen = make(collectionsComponent, 400)
        compare(findChild(findChild(screen, "collection_1"), "cardTitle").text, "Party")
        mouseClick(findChild(screen, "collection_1"))
        compare(CollectionDetailController.selectedCollectionName, "Party")
        compare(ShellController.selectedMenuIndex, ScreenTable.PlaylistCollectionDetail)
        compare(framesUpToMarker(), [])
    }

    // The items are asked for once per visit, not again when the screen is rebuilt.
    function test_items_requested_once_per_entry() {
        CollectionDetailController.selectedCollectionName = "Party"
        ShellController.show(ScreenTable.PlaylistCollectionDetail)
        var detail = make(detailComponent, 400)
        compare(findChild(detail, "screenTitle").text, "Party")
        detail.destroy()
        make(detailComponent, 1100)
        compare(framesUpToMarker(), ["{'getcollectionitems': 'Party'}"])

        ShellController.show(ScreenTable.PlaylistCollection)
        ShellController.show(ScreenTable.PlaylistCollectionDetail)
        make(detailComponent, 400)
        compare(framesUpToMarker(), ["{'getcollectionitems': 'Party'}"])

        CollectionDetailController.selectedCollectionName = ""
        ShellController.show(ScreenTable.PlaylistCollection)
        ShellController.show(ScreenTable.PlaylistCollectionDetail)
        detail = make(detailComponent, 400)
        compare(findChild(detail, "screenTitle").text, "")
        compare(framesUpToMarker(), ["{'getcollectionitems': ''}"])
    }

    function test_add_collection_data() {
        var one = [["Song \"A\"", "/m/a.mp3"]]
        return [
            { tag: "add", items: one, control: "collectionAddAll",
              frame: '{"collectionsaddtolist":{"items":[["Song \\"A\\"","/m/a.mp3"]],"clearmode":0}}',
              title: "Added to the playlist" },
            { tag: "switch", items: one, control: "collectionSwitchAll",
              frame: '{"collectionsaddtolist":{"items":[["Song \\"A\\"","/m/a.mp3"]],"clearmode":1}}',
              title: "The playlist is now this collection" },
            { tag: "switch to an empty list", items: [], control: "collectionSwitchAll",
              frame: '{"collectionsaddtolist":{"items":[],"clearmode":1}}', title: "The playlist is now this collection" }
        ]
    }
    function test_add_collection(data) {
        ShellController.show(ScreenTable.PlaylistCollectionDetail)
        var detail = make(detailComponent, 400)
        pushCollectionItems(data.items)
        TestPeer.clearFrames()
        mouseClick(findChild(detail, data.control))
        compare(framesUpToMarker(), [data.frame])
        // Confirmed once it went out.
        compare(findChild(detail, "sendNotice").title, data.title)
    }

    function test_item_menu_data() {
        return [
            { tag: "play now", entry: "playNowEntry", frame: '{"pcplaynow":["/m/b.mp3","Song B"]}' },
            { tag: "add to next", entry: "addToNextEntry", frame: '{"pcaddtonext":[["/m/b.mp3","Song B"]]}' },
            { tag: "add to playlist", entry: "addToListEntry", frame: '{"pcaddtolist":[["/m/b.mp3","Song B"]]}' }
        ]
    }
    function test_item_menu(data) {
        ShellController.show(ScreenTable.PlaylistCollectionDetail)
        var detail = make(detailComponent, 400)
        pushCollectionItems([["Song A", "/m/a.mp3"], ["Song B", "/m/b.mp3"]])
        TestPeer.clearFrames()
        var list = findChild(detail, "collectionItemList")
        tryVerify(function() { return list.itemAtIndex(1) !== null })
        mouseClick(findChild(list.itemAtIndex(1), "itemMenu_1"))
        var menu = findChild(detail, "collectionItemMenu")
        tryCompare(menu, "opened", true)
        compare(menu.itemTitle, "Song B")
        mouseClick(menu[data.entry])
        compare(framesUpToMarker(), [data.frame])
        compare(findChild(detail, "sendNotice").opened, true)
        compare(findChild(detail, "sendNotice").message, "Song B")
    }
}
}
