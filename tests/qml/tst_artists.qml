import QtQuick
import QtQuick.Controls
import QtTest
import Tuneloft
import TestSupport

// The artist filter against a loopback peer: the search box, the search icon, the page
// switcher, picking artists and the pictures, with the exact frames that reach the wire.
Item {
    id: root
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "Artists"
    when: windowShown

    // A 4 x 2 PNG.
    readonly property string picture: "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAEElEQVR4nGP4z8AARwzIHABvqgf5gNwAKAAAAABJRU5ErkJggg=="

    Component {
        id: screenComponent
        ArtistScreen {}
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
    function artistQuery(libid, middle, search) {
        return "{'artists': {'libid': " + libid + ", 'tablename': 'video" + middle
            + "6,'wildcard':'contain', 'order':'ASC', 'q_str':'" + search + "'}}"
    }
    function libraryQuery(search, ids) {
        return "{'getlibraryitemsv207': '3_video','q':{'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'"
            + search + "', 'artists':" + ids + "}}"
    }

    function artistPage(current, total, artists) {
        TestPeer.push(JSON.stringify({ artists: { currentpage: current, totalpage: total, limitpageindex: 0,
                                                  artists: artists } }))
        tryVerify(function() {
            return ArtistsController.artistPage.count === artists.length
                && ArtistsController.artistPage.totalPages === total
                && ArtistsController.artistPage.currentPage === current
        }, 3000)
    }
    function artist(id, photo) {
        return { artist_id: id, artist_name: "Singer " + id, artist_photo: photo, libid: 3 }
    }

    function make(width) {
        var item = createTemporaryObject(screenComponent, root, { width: width, height: 800, layoutWidth: width })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }
    function control(item, name) {
        var c = findChild(item, name)
        verify(c, "no control " + name)
        return c
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
    }

    function init() {
        LibraryDetailController.libraryId = "3"
        LibraryDetailController.tableName = "video"
        LibraryDetailController.searchText = ""
        LibraryDetailController.keyboardShown = false
        ArtistsController.artistSearchText = ""
        SettingsFormController.setSearchMethod("contain")
        ShellController.show(ScreenTable.Artist)
        artistPage(1, 1, [])
        TestPeer.clearFrames()
    }

    // Each keystroke is filtered, put back and searched at once; the icon searches again
    // with the library id quoted.
    function test_search_box() {
        var item = make(1400)
        var field = control(item, "artistSearchField")
        mouseClick(field)
        keyClick("a")
        keyClick(Qt.Key_Period)
        keyClick("b")
        compare(field.text, "ab")
        compare(field.cursorPosition, 2)
        compare(ArtistsController.artistSearchText, "ab")
        mouseClick(control(item, "artistSearchIcon"))
        verify(!field.activeFocus)
        // The box keeps following the stored text, as the keyboard panel edits it.
        ArtistsController.artistSearchText = "abc"
        compare(field.text, "abc")
        ArtistsController.artistSearchText = "ab"
        compare(framesUpToMarker(), [artistQuery(3, "','pagesize':", "a"), artistQuery(3, "','pagesize':", "a"),
                                     artistQuery(3, "','pagesize':", "ab"),
                                     "{'artists': {'libid': '3', 'tablename': 'video','pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'ab'}}"])
    }

    // Grey arrows do nothing; lit ones ask for the neighbouring page.
    function test_page_switcher_data() {
        return [
            { tag: "page 1 of 1", current: 1, total: 1, text: "Page 1/1", back: false, next: false, frames: [] },
            { tag: "page 1 of 2", current: 1, total: 2, text: "Page 1/2", back: false, next: true,
              frames: [artistQuery(3, "', 'currentpage':2,  'pagesize':", "")] },
            { tag: "page 2 of 2", current: 2, total: 2, text: "Page 2/2", back: true, next: false,
              frames: [artistQuery(3, "', 'currentpage':1, 'pagesize':", "")] },
            // No "Page 1/0": the grid says it is empty instead.
            { tag: "empty page", current: 1, total: 0, text: "", back: false, next: false, frames: [] },
        ]
    }
    function test_page_switcher(data) {
        artistPage(data.current, data.total, [])
        var item = make(1400)
        var back = control(item, "artistPreviousPage")
        var next = control(item, "artistNextPage")
        compare(control(item, "artistPageText").text, data.text)
        compare(back.enabled, data.back)
        compare(next.enabled, data.next)
        compare(back.color, data.back ? Theme.primary : Theme.mutedColor)
        mouseClick(back)
        mouseClick(next)
        compare(framesUpToMarker(), data.frames)
    }

    // An empty page says so in words, naming the search when there is one; a query waiting for
    // its answer says it is loading.
    function test_empty_and_loading_texts_data() {
        return [
            { tag: "no search", search: "", text: "No artists in this library" },
            { tag: "search", search: "zed", text: "No artist matches \u201Czed\u201D" },
        ]
    }
    function test_empty_and_loading_texts(data) {
        ArtistsController.artistSearchText = data.search
        artistPage(1, 0, [])
        var item = make(1400)
        var status = control(item, "listStatusText")
        compare(status.text, data.text)
        verify(ArtistsController.searchArtists())
        compare(status.text, "Loading\u2026")
        artistPage(1, 1, [artist(4, 0)])
        compare(control(item, "listStatus").visible, false)
        framesUpToMarker()
    }

    // A tap picks the artist (badge on) or drops it, and asks the browser's first page again.
    function test_toggle() {
        LibraryDetailController.searchText = "love"
        artistPage(1, 1, [artist(4, 0), artist(17, 0)])
        var item = make(1400)
        var grid = control(item, "artistGrid")
        tryCompare(grid, "count", 2)
        var first = control(grid, "artistCell_0")
        var badge = control(first, "artistBadge")
        verify(!badge.visible)
        mouseClick(first)
        compare(ArtistsController.selectedArtistIds(3), [4])
        verify(badge.visible)
        mouseClick(control(grid, "artistCell_1"))
        mouseClick(first)
        verify(!badge.visible)
        compare(framesUpToMarker(), [libraryQuery("love", "[4]"), libraryQuery("love", "[4, 17]"),
                                     libraryQuery("love", "[17]")])
        compare(ArtistsController.selectedArtistIds(3), [17])
        ArtistsController.removeSelectedArtist(17, 3)
    }

    // A picture that decodes is shown cut round; one that does not, and none, show the default.
    function test_pictures() {
        artistPage(1, 1, [artist(1, picture), artist(2, "bm90IGEgcGljdHVyZQ=="), artist(3, 0)])
        var item = make(1400)
        var grid = control(item, "artistGrid")
        tryCompare(grid, "count", 3)
        var photos = [0, 1, 2].map(function(i) { return control(control(grid, "artistCell_" + i), "artistPhoto") })
        tryVerify(function() { return photos.every(function(p) { return p.settled }) }, 5000)
        compare(photos.map(function(p) { return p.showsFallback }), [false, true, true])
    }

    // Phone: the page switcher moves to the bottom bar and the keyboard is not offered.
    function test_phone_layout() {
        TestPeer.push(JSON.stringify({ kb: [ { name: "abc", keys: [["a", "b"]] } ] }))
        tryCompare(PlayerStateController.keyboardLayouts, "count", 1)
        var phone = make(400)
        verify(control(phone, "artistPhonePager").visible)
        verify(!control(phone, "keyboardToggle").visible)
        phone.destroy()
        var desk = make(1400)
        verify(!control(desk, "artistPhonePager").visible)
        var toggle = control(desk, "keyboardToggle")
        verify(toggle.visible)
        verify(!control(desk, "keyboardPanel").visible)
        mouseClick(toggle)
        verify(LibraryDetailController.keyboardShown)
        verify(control(desk, "keyboardPanel").visible)
        compare(control(desk, "keyboardPanel").width, 310)
        // Beside the grid, not over it.
        tryCompare(control(desk, "artistGrid"), "width", 1400 - 310)
    }

    // The panel's keys search the artists, with the library id bare, -1 before any library.
    function test_keyboard_at_1103() {
        LibraryDetailController.libraryId = "-1"
        LibraryDetailController.tableName = ""
        LibraryDetailController.keyboardShown = true
        TestPeer.push(JSON.stringify({ kb: [ { name: "abc", keys: [["A", "'", "c"]] } ] }))
        tryCompare(PlayerStateController.keyboardLayouts, "count", 1)
        var item = make(1400)
        var panel = control(item, "keyboardPanel")
        verify(panel.visible)
        mouseClick(control(panel, "keyboardKey_0_0"))
        mouseClick(control(panel, "keyboardKey_0_1"))
        compare(control(panel, "keyboardText").text, "a")
        compare(control(item, "artistSearchField").text, "a")
        compare(framesUpToMarker(), ["{'artists': {'libid': -1, 'tablename': '', 'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'a'}}"])
    }
}
}
