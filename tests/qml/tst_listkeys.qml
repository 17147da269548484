import QtQuick
import QtQuick.Controls
import QtTest
import Tuneloft
import TestSupport

// A focused list or grid keeps its arrow keys at its ends: the window's shortcuts (volume,
// steps) never get them, whichever way the ring runs out. The playlist moves its current entry
// with Ctrl+Up/Down as a drag does; Space on a channel card opens its menu.
Item {
    id: root
    width: 1000
    height: 700

TestCase {
    id: tc
    name: "ListKeys"
    when: windowShown

    Component { id: libraryListComponent; LibraryItemList { model: LibraryContentController.libraryPage } }
    Component { id: libraryGridComponent; LibraryItemGrid { model: LibraryContentController.libraryPage } }
    Component { id: favoriteListComponent; LibraryItemList { favorites: true; model: LibraryContentController.favorites } }
    Component { id: favoriteGridComponent; LibraryItemGrid { favorites: true; model: LibraryContentController.favorites } }
    Component { id: playlistComponent; PlaylistScreen {} }
    Component { id: channelGridComponent; ChannelGrid { model: HomeTvShowController.channels } }
    Component { id: groupListComponent; ChannelGroupList { model: HomeTvShowController.groups } }
    Component { id: artistGridComponent; ArtistGrid {} }
    Component { id: librariesComponent; LibraryEntryList { objectName: "libraries"; model: LibraryContentController.videoLibraries } }
    Component { id: collectionsComponent; PlaylistCollectionScreen {} }
    Component { id: collectionItemsComponent; PlaylistCollectionDetailScreen {} }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }
    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        var before = frames.slice(0, frames.indexOf(cmd("marker")))
        TestPeer.clearFrames()
        return before
    }
    function pushAndWait(value, check) {
        var frame = JSON.stringify(value)
        verify(TestPeer.push(frame), "not handled: " + frame)
        tryVerify(check, 3000, "not applied: " + frame)
    }
    function eight(make) {
        var out = []
        for (var i = 0; i < 8; ++i)
            out.push(make(i))
        return out
    }

    function initTestCase() {
        KeyShortcuts.watch(root.Window.window)
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
        pushAndWait({ getplaylistitems: { currentIndex: 1, items: eight(function(i) {
            return { fileid: i + 1, title: "Entry " + i, filepath: "/m/" + i + ".mkv" } }) } },
                    function() { return PlaylistController.playlist.count === 8 })
        pushAndWait({ getplaylistcollection: eight(function(i) { return { filename: "Set " + i } }) },
                    function() { return LibraryContentController.playlistCollections.count === 8 })
        CollectionDetailController.openCollection("Set 0")
        pushAndWait({ getcollectionitems: { getcollectionitems: eight(function(i) { return ["Song " + i, "/m/" + i + ".mp3"] }) } },
                    function() { return LibraryContentController.collectionItems.count === 8 })
        pushAndWait({ getfavoriteitems: eight(function(i) { return [(i + 1) + "_video", "Fav " + i, 65, "/f/" + i + ".mkv", 0, 3, 1] }) },
                    function() { return LibraryContentController.favorites.count === 8 })
        pushAndWait({ getlibraries: eight(function(i) { return [i + 1, "Library " + i, "video"] }) },
                    function() { return LibraryContentController.videoLibraries.count === 8 })
        verify(LibraryDetailController.openLibrary(1, "Library 0", "video"))
        pushAndWait({ getlibraryitemsv207: { items: eight(function(i) { return [20 + i, "Item " + i, 65, "/l/" + i + ".mkv", 0, 3, 0] }),
                                             limitpageindex: 0, pagesize: 8, totalpage: 1 } },
                    function() { return LibraryContentController.libraryPage.count === 8 })
        pushAndWait({ artists: { currentpage: 1, totalpage: 1, limitpageindex: 0, artists: eight(function(i) {
            return { artist_id: i + 1, artist_name: "Artist " + i, artist_photo: "", libid: 1 } }) } },
                    function() { return ArtistsController.artistPage.count === 8 })
        pushAndWait({ gettvshowfile: [{ filename: "list1", groupdata: eight(function(i) { return ["Group " + i, 1] }) }] },
                    function() { return HomeTvShowController.groups.count === 8 })
        pushAndWait({ gettvshowitems: eight(function(i) { return ["none", "Channel " + i, "/tv/" + i] }) },
                    function() { return HomeTvShowController.channels.count === 8 })
    }

    function init() {
        TestPeer.clearFrames()
    }

    // The view that takes the keys: the item itself, or the named list inside it.
    function viewOf(item, inner) {
        var view = inner ? findChild(item, inner) : item
        verify(view, "no view " + inner)
        return view
    }

    function test_edgesKeepTheirKeys_data() {
        return [
            { tag: "library list", component: libraryListComponent },
            { tag: "library grid", component: libraryGridComponent },
            { tag: "favourites list", component: favoriteListComponent },
            { tag: "favourites grid", component: favoriteGridComponent },
            { tag: "playlist", component: playlistComponent, inner: "playlistList" },
            { tag: "channel grid", component: channelGridComponent },
            { tag: "channel groups", component: groupListComponent },
            { tag: "artists", component: artistGridComponent },
            { tag: "libraries", component: librariesComponent, inner: "libraries_list" },
            { tag: "collections", component: collectionsComponent, inner: "collectionList" },
            { tag: "collection items", component: collectionItemsComponent, inner: "collectionItemList" }
        ]
    }
    function test_edgesKeepTheirKeys(data) {
        var item = createTemporaryObject(data.component, root, { width: root.width, height: root.height })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        var view = viewOf(item, data.inner)
        tryVerify(function() { return view.count === 8 })
        view.forceActiveFocus(Qt.TabFocusReason)
        verify(view.activeFocus)
        TestPeer.clearFrames()
        var edges = [
            { at: 0, keys: [Qt.Key_Up, Qt.Key_Left, Qt.Key_Home, Qt.Key_PageUp] },
            { at: view.count - 1, keys: [Qt.Key_Down, Qt.Key_Right, Qt.Key_End, Qt.Key_PageDown] }
        ]
        for (var e = 0; e < edges.length; ++e) {
            for (var k = 0; k < edges[e].keys.length; ++k) {
                view.currentIndex = edges[e].at
                keyClick(edges[e].keys[k])
                compare(framesUpToMarker(), [], data.tag + ": key " + edges[e].keys[k] + " at " + edges[e].at)
            }
        }
        // A key the view has no use for still works.
        keyClick(Qt.Key_M)
        compare(framesUpToMarker(), [cmd("mute")])
    }

    function make(component) {
        var item = createTemporaryObject(component, root, { width: root.width, height: root.height })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    // Ctrl+Up and Ctrl+Down send what dropping the entry one row up or down sends, and the
    // ring goes with it; at the ends nothing is sent.
    function test_playlistMovesByKeys() {
        var list = viewOf(make(playlistComponent), "playlistList")
        tryVerify(function() { return list.count === 8 })
        verify(PlaylistController.moveRow(3, 2))
        verify(PlaylistController.moveRow(3, 5))
        var dragged = framesUpToMarker()
        compare(dragged.length, 2)
        list.forceActiveFocus(Qt.TabFocusReason)
        list.currentIndex = 3
        keyClick(Qt.Key_Up, Qt.ControlModifier)
        compare(list.currentIndex, 2)
        list.currentIndex = 3
        keyClick(Qt.Key_Down, Qt.ControlModifier)
        compare(list.currentIndex, 4)
        compare(framesUpToMarker(), dragged)
        list.currentIndex = 0
        keyClick(Qt.Key_Up, Qt.ControlModifier)
        list.currentIndex = 7
        keyClick(Qt.Key_Down, Qt.ControlModifier)
        compare(framesUpToMarker(), [])
    }

    // The row menu's Move up / Move down send the same, and are offered only where the entry can go.
    function test_playlistMenuMoves() {
        var screen = make(playlistComponent)
        var menu = findChild(screen, "playlistRowMenu")
        verify(menu)
        verify(PlaylistController.moveRow(5, 4))
        verify(PlaylistController.moveRow(5, 7))
        var dragged = framesUpToMarker()
        var anchor = viewOf(screen, "playlistList")
        var entries = [{ name: "menuMoveUp", row: 5 }, { name: "menuMoveDown", row: 5 }]
        for (var i = 0; i < entries.length; ++i) {
            menu.openFor(entries[i].row, "/m/5.mkv", anchor)
            tryCompare(menu, "opened", true)
            var entry = findChild(menu, entries[i].name)
            verify(entry.visible)
            mouseClick(entry)
            tryCompare(menu, "visible", false)
        }
        compare(framesUpToMarker(), dragged)
        menu.openFor(0, "/m/0.mkv", anchor)
        tryCompare(menu, "opened", true)
        compare(findChild(menu, "menuMoveUp").visible, false)
        menu.close()
        tryCompare(menu, "visible", false)
        menu.openFor(7, "/m/7.mkv", anchor)
        tryCompare(menu, "opened", true)
        compare(findChild(menu, "menuMoveDown").visible, false)
        menu.close()
        tryCompare(menu, "visible", false)
    }

    // The channel grid rings its current card; Space opens that card's menu.
    function test_channelGridOpensTheCurrentCard() {
        var grid = make(channelGridComponent)
        tryVerify(function() { return grid.count === 8 })
        var asked = []
        var handler = function(name, stream, anchor) { asked.push(name) }
        grid.menuRequested.connect(handler)
        grid.forceActiveFocus(Qt.TabFocusReason)
        grid.currentIndex = 2
        verify(findChild(grid, "focusRing").visible)
        keyClick(Qt.Key_Space)
        grid.menuRequested.disconnect(handler)
        compare(asked, ["Channel 2"])
        compare(framesUpToMarker(), [])
    }
}
}
