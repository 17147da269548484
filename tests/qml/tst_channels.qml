import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The channel browser and the favourite channels against a loopback peer: the search box,
// the groups, the channel menu and the hearts, with the exact frames that reach the wire.
Item {
    id: root
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "Channels"
    when: windowShown

    Component { id: browserComponent; HomeTvShowScreen {} }
    Component { id: favouritesComponent; HomeTvShowFavoriteScreen {} }
    Component { id: stripComponent; ChannelGroupStrip {} }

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

    function pushFiles(files) {
        pushAndWait(JSON.stringify({ gettvshowfile: files }), function() {
            return HomeTvShowController.channelFiles.length === files.length
        })
    }

    function pushChannels(channels) {
        pushAndWait(JSON.stringify({ gettvshowitems: channels }), function() {
            return HomeTvShowController.channels.count === channels.length && !HomeTvShowController.groupListShown
        })
    }

    function make(component, w) {
        var item = createTemporaryObject(component, root, { width: w, height: 700, layoutWidth: w })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function card(screen, gridName, i) {
        var grid = findChild(screen, gridName)
        tryVerify(function() { return grid.visible && grid.itemAtIndex(i) !== null })
        verify(TestFrames.waitForNext(grid), "no frame drawn")
        return grid.itemAtIndex(i)
    }

    function openMenu(screen, gridName, i) {
        var button = findChild(card(screen, gridName, i), "channelMenu_" + i)
        mouseClick(button)
        var menu = findChild(screen, "channelMenu")
        tryCompare(menu, "opened", true)
        return menu
    }

    function choose(menu, name) {
        var entry = findChild(menu, name)
        verify(entry && entry.visible, name)
        mouseClick(entry)
        tryCompare(menu, "visible", false)
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
    }

    function init() {
        if (!WebsocketController.connected) {
            TestPeer.connectApp()
            tryCompare(WebsocketController, "connected", true, 5000)
        }
        ShellController.show(ScreenTable.HomeTvShow)
        FavouriteChannels.clear()
        TestPeer.clearFrames()
    }

    function test_1_empty_texts() {
        var screen = make(browserComponent, 400)
        compare(findChild(screen, "noChannelFiles").visible, true)
        compare(findChild(screen, "noChannelFiles").text, "No TV Channels DATA!")
        var favourites = make(favouritesComponent, 400)
        compare(findChild(findChild(favourites, "noFavouriteChannels"), "emptyCaption").text,
                "No Favorite TV Channel")
        compare(findChild(favourites, "clearFavouriteChannels").visible, false)

        // A file without groups, then a group without channels.
        pushFiles([{ filename: "empty", groupdata: [] }])
        tryCompare(findChild(screen, "noGroups"), "visible", true)
        pushChannels([])
        var noChannels = findChild(screen, "noChannels")
        tryCompare(noChannels, "visible", true)
        compare(findChild(noChannels, "emptyCaption").text, "No TV Channel")
    }

    function test_2_search_and_groups() {
        pushFiles([{ filename: "list1", groupdata: [["News", 2], ["Sport", 1]] },
                   { filename: "list2", groupdata: [] }, { filename: "list3", groupdata: [] }])
        var screen = make(browserComponent, 1100)
        compare(findChild(screen, "fileTitle").contentItem.text, "list1 [1/3] ")
        compare(findChild(screen, "previousFile").enabled, false)

        mouseClick(findChild(screen, "channelSearchOpen"))
        var box = findChild(screen, "channelSearchBox")
        tryCompare(box, "visible", true)
        typeInto(box, "bbc")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Return)
        compare(framesUpToMarker(), ["{'get':'gettvshowfile', 'q':'bbc'}"])

        var group = findChild(screen, "groupRow_0")
        tryVerify(function() { return group !== null && group.visible })
        mouseClick(group)
        compare(framesUpToMarker(), ["{'gettvshowitems':['list1','News', 'bbc' ]}"])
        compare(HomeTvShowController.lastChannelQuery, "bbc")

        // The close icon always searches with an empty text, also twice.
        mouseClick(findChild(screen, "channelSearchClose"))
        compare(HomeTvShowController.searchShown, false)
        compare(HomeTvShowController.channelSearchText, "")
        HomeTvShowController.searchShown = true
        mouseClick(findChild(screen, "channelSearchClose"))
        compare(framesUpToMarker(), ["{'get':'gettvshowfile', 'q':''}", "{'get':'gettvshowfile', 'q':''}"])
    }

    function test_3_channel_cards_and_menu() {
        pushFiles([{ filename: "list1", groupdata: [["News", 2]] }])
        pushChannels([["none", "News 24", "S"], ["http://127.0.0.1:9/logo.png", "BBC", "C:\\tv\\a.ts"]])
        var screen = make(browserComponent, 1100)
        // No address: the default picture at once; an address: the placeholder while it loads,
        // then the default picture when nothing answers.
        var plain = findChild(card(screen, "channelGrid", 0), "channelPicture")
        compare(plain.showsDefault, true)
        var logo = findChild(card(screen, "channelGrid", 1), "channelPicture")
        compare(logo.fetchable, true)
        tryCompare(logo, "settled", true, 10000)

        // Watched by either separator.
        WatchedItems.toggle("C:/tv/a.ts")
        compare(findChild(card(screen, "channelGrid", 1), "watchedBadge").visible, true)
        WatchedItems.toggle("C:/tv/a.ts")

        var menu = openMenu(screen, "channelGrid", 0)
        choose(menu, "channelPlayNow")
        menu = openMenu(screen, "channelGrid", 0)
        choose(menu, "channelAddToNext")
        menu = openMenu(screen, "channelGrid", 0)
        choose(menu, "channelAddToList")
        compare(framesUpToMarker(), ['{"pcplaynow":["S","[TV Show] News 24"]}',
                                     '{"pcaddtonext":[["S","[TV Show] News 24"]]}',
                                     '{"pcaddtolist":[["S","[TV Show] News 24"]]}'])
    }

    function test_4_hearts_and_favourites() {
        pushFiles([{ filename: "list1", groupdata: [["News", 2]] }])
        pushChannels([["none", "News 24", "S"], ["http://127.0.0.1:9/b.png", "BBC", "B"]])
        var screen = make(browserComponent, 1100)
        mouseClick(findChild(card(screen, "channelGrid", 0), "channelHeart_0"))
        mouseClick(findChild(card(screen, "channelGrid", 1), "channelHeart_1"))
        compare(FavouriteChannels.channels, ["S%%%News 24%%%none", "B%%%BBC%%%http://127.0.0.1:9/b.png"])
        tryCompare(card(screen, "channelGrid", 0), "favourite", true)

        var favourites = make(favouritesComponent, 1100)
        var grid = findChild(favourites, "favouriteChannelGrid")
        tryCompare(grid, "count", 2)
        mouseClick(findChild(card(favourites, "favouriteChannelGrid", 0), "channelHeart_0"))
        tryCompare(grid, "count", 1)
        compare(FavouriteChannels.channels, ["B%%%BBC%%%http://127.0.0.1:9/b.png"])

        // Clear asks first: "No" keeps the list, "Yes" empties it.
        var clear = findChild(favourites, "clearFavouriteChannels")
        mouseClick(clear)
        var dialog = findChild(favourites, "confirmClearFavourites")
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog, "confirmNo"))
        tryCompare(dialog, "visible", false)
        compare(grid.count, 1)
        mouseClick(clear)
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog, "confirmYes"))
        tryCompare(grid, "count", 0)
        compare(FavouriteChannels.channels, [])
        tryCompare(clear, "visible", false)
        // Nothing of this went to the player.
        compare(framesUpToMarker(), [])
    }

    // The strip glides the selected group to its start a while after it is built, never past
    // its ends; a group of none goes back to the start.
    function test_5_group_strip_glides_within_its_range() {
        pushFiles([{ filename: "g", groupdata: [["A", 1], ["B", 1], ["C", 1], ["D", 1], ["E", 1]] }])
        HomeTvShowController.currentFileIndex = 0
        var strip = createTemporaryObject(stripComponent, root, { width: 300, height: 35, selectedIndex: 4,
                                                                  model: HomeTvShowController.groups })
        verify(strip)
        tryCompare(strip, "count", 5)
        tryCompare(strip, "contentX", 700, 10000)
        strip.selectedIndex = -1
        tryCompare(strip, "contentX", 0, 10000)
    }

    // A queue action of a channel, in the browser as among the favourites, says so once it went
    // out, and why when it did not.
    function test_6_queue_is_confirmed_data() {
        return [
            { tag: "add to playlist", entry: "channelAddToList", frame: '{"pcaddtolist":[["S","[TV Show] News 24"]]}',
              title: "Added to the playlist", favourites: false },
            { tag: "add to next", entry: "channelAddToNext", frame: '{"pcaddtonext":[["S","[TV Show] News 24"]]}',
              title: "Plays next", favourites: false },
            { tag: "play now", entry: "channelPlayNow", frame: '{"pcplaynow":["S","[TV Show] News 24"]}',
              title: "Playing now", favourites: false },
            { tag: "favourite, play now", entry: "channelPlayNow", frame: '{"pcplaynow":["S","[TV Show] News 24"]}',
              title: "Playing now", favourites: true }
        ]
    }
    function test_6_queue_is_confirmed(data) {
        var screen, gridName
        if (data.favourites) {
            FavouriteChannels.toggle("none", "News 24", "S")
            screen = make(favouritesComponent, 390)
            gridName = "favouriteChannelGrid"
        } else {
            pushFiles([{ filename: "list1", groupdata: [["News", 1]] }])
            pushChannels([["none", "News 24", "S"]])
            screen = make(browserComponent, 390)
            gridName = "channelGrid"
        }
        var notice = findChild(screen, "sendNotice")
        compare(notice.opened, false)
        choose(openMenu(screen, gridName, 0), data.entry)
        compare(framesUpToMarker(), [data.frame])
        compare(notice.opened, true)
        compare(notice.title, data.title)
        compare(notice.message, "News 24")
        notice.close()

        var menu = openMenu(screen, gridName, 0)
        TestPeer.closeClient()
        tryCompare(WebsocketController, "connected", false)
        choose(menu, data.entry)
        compare(notice.opened, true)
        compare(notice.title, "Not sent")
        compare(notice.message, "Not connected to the player.")
    }
}
}
