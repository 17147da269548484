import QtQuick
import QtTest
import Tuneloft
import TestSupport

// Video search and the download queue against a loopback peer: the search box's filter,
// "More...", the result menu, the download button and the queue's admin commands, with the
// exact frames that reach the wire.
Item {
    id: root
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "Videos"
    when: windowShown

    Component { id: searchComponent; YtScreen {} }
    Component { id: queueComponent; YtDownloadScreen {} }
    Component { id: downloadRowComponent; DownloadRow {} }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }

    // The frames up to a marker, without the download list's own poll.
    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        var out = frames.slice(0, frames.indexOf(cmd("marker")))
        TestPeer.clearFrames()
        return out.filter(function(f) { return f.indexOf("{'ytdownloadlist'") !== 0 })
    }

    function pushAndWait(frame, check) {
        TestPeer.push(frame)
        tryVerify(check, 3000, "not applied: " + frame)
    }

    function results() {
        return [{ url: "u1", title: "Tune", thumbnail: "none", durationtxt: "3:05", viewstxt: "9 views",
                  channel: { thumbnail: "none", name: "Chan" }, btn_ws_download: true },
                { url: "u2", title: "Live", thumbnail: "http://127.0.0.1:9/t.png", viewstxt: "1 view",
                  btn_ws_download: true }]
    }

    function pushResults(list, more) {
        pushAndWait(JSON.stringify({ getytdata: { result: list, hasmore: more } }), function() {
            return YtController.results.count === list.length && YtController.hasMore === more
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

    function row(screen, i) {
        var list = findChild(screen, "ytResultList")
        tryVerify(function() { return list.visible && list.itemAtIndex(i) !== null })
        verify(TestFrames.waitForNext(list), "no frame drawn")
        return list.itemAtIndex(i)
    }

    function openMenu(screen, i) {
        mouseClick(findChild(row(screen, i), "rowMenu_" + i))
        var menu = findChild(screen, "ytListMenu")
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
        ShellController.show(ScreenTable.Yt)
        TestPeer.clearFrames()
    }

    function cleanup() {
        TestPeer.setAnswerTimeLimits(0)
    }

    function searchFrame(text) {
        return "{'getytdata': '" + text + "', 'SearchResultKey':\"" + YtController.searchResultKey + "\"}"
    }

    // Every text of an item's tree, at any depth.
    function textsOf(item, out) {
        out = out || []
        if (item.style !== undefined && item.text !== undefined)
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            textsOf(item.children[i], out)
        if (item.contentItem && item.contentItem !== item)
            textsOf(item.contentItem, out)
        return out
    }

    function test_1_empty_texts() {
        var screen = make(searchComponent, 400)
        compare(findChild(findChild(screen, "ytEmpty"), "emptyCaption").text, "Video Search")
        var queue = make(queueComponent, 400)
        compare(findChild(findChild(queue, "downloadEmpty_failed"), "emptyCaption").text, "Failed: 0")
        compare(findChild(findChild(queue, "downloadEmpty_pending"), "emptyCaption").text, "Pending: 0")
    }

    function test_2_search_filters_the_text() {
        var screen = make(searchComponent, 1100)
        var box = findChild(screen, "ytSearchBox")
        typeInto(box, "rock & roll's")
        keyClick(Qt.Key_Return)
        tryCompare(box, "text", "rock  rolls")
        mouseClick(findChild(screen, "ytSearchButton"))
        var search = "{'getytdata': 'rock  rolls', 'SearchResultKey':\"" + YtController.searchResultKey + "\"}"
        compare(framesUpToMarker(), [search, search])
    }

    function test_3_more_waits_for_its_answer() {
        YtController.searchText = "rock"
        pushResults(results(), true)
        var screen = make(searchComponent, 1100)
        var more = findChild(screen, "ytMoreList")
        tryVerify(function() { return more.visible && more.enabled })
        mouseClick(more)
        mouseClick(more)
        compare(framesUpToMarker(), ["{'getytmoredata': 'rock', 'SearchResultKey':\"" + YtController.searchResultKey
                                     + "\"}"])
        pushAndWait(JSON.stringify({ getytmoredata: { result: [{ url: "u3", title: "Third", thumbnail: "none" }],
                                                      hasmore: false } }),
                    function() { return YtController.results.count === 3 })
        compare(YtController.hasMore, false)
        compare(more.visible, false)
    }

    function test_4_menu_download_and_live() {
        pushResults(results(), false)
        var screen = make(searchComponent, 1100)
        choose(openMenu(screen, 0), "ytPlayNow")
        compare(framesUpToMarker(), ['{"ytplaynow":{"url":"u1","title":"Tune"}}'])

        // LIVE: no length, no download anywhere.
        var live = row(screen, 1)
        compare(findChild(live, "resultInfo").text, "LIVE  1 view ")
        compare(findChild(live, "rowDownload_1").visible, false)
        var menu = openMenu(screen, 1)
        compare(findChild(menu, "ytDownload").visible, false)
        menu.close()
        tryCompare(menu, "visible", false)

        // The button goes at once; a second tap has nothing to press.
        var button = findChild(row(screen, 0), "rowDownload_0")
        compare(button.visible, true)
        mouseClick(button)
        tryCompare(button, "visible", false)
        compare(YtController.download(0), false)
        var keys = AppSettings.settings
        compare(framesUpToMarker(), [JSON.stringify({ ytdownload: { url: "u1", title: "[YouTube] Tune",
                                                                    duration: "3:05", thumbnail_url: "none",
                                                                    adminkey: keys.adminkey,
                                                                    userkey: keys.userkey } })])
        menu = openMenu(screen, 0)
        compare(findChild(menu, "ytDownload").visible, false)
        menu.close()
    }

    function test_5_queue_admin_commands() {
        YtController.openDownloads()
        var queue = make(queueComponent, 1100)
        pushAndWait(JSON.stringify({ ytdownloadlist: {
            isadmin: true,
            pending: [{ url: "p1", title: "Waiting", thumbnail: "none", durationtxt: "1:00" }],
            downloading: [{ url: "d1", title: "Coming", thumbnail: "none", durationtxt: "2:00", percent_value: 42 }],
            downloaded: [{ url: "f1", title: "Done", thumbnail: "none", durationtxt: "3:00", file_path: "P" }],
            failed: [] } }), function() { return YtController.downloaded.count === 1 })

        var pending = findChild(queue, "downloadList_pending")
        tryVerify(function() { return pending.itemAtIndex(0) !== null })
        var cancel = findChild(pending.itemAtIndex(0), "cancelDownload_0")
        var dialog = findChild(queue, "confirmCancelDownload")
        mouseClick(cancel)
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog, "confirmNo"))
        tryCompare(dialog, "visible", false)
        compare(framesUpToMarker(), [])
        mouseClick(cancel)
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog, "confirmYes"))
        tryCompare(dialog, "visible", false)
        compare(framesUpToMarker(), ['{"ytwsadmincanceldl":"p1"}'])

        mouseClick(findChild(pending.itemAtIndex(0), "startDownload_0"))
        compare(framesUpToMarker(), ['{"ytwsadmindownload":"p1"}'])
        tryCompare(findChild(queue, "snackBar"), "message", "Added to download list")

        mouseClick(findChild(queue, "downloadTab_downloading"))
        var downloading = findChild(queue, "downloadList_downloading")
        tryVerify(function() { return downloading.visible && downloading.itemAtIndex(0) !== null })
        compare(findChild(downloading.itemAtIndex(0), "downloadStatus").text, "  DOWNLOADING  42%")
        compare(findChild(downloading.itemAtIndex(0), "downloadProgress").value, 42)

        mouseClick(findChild(queue, "downloadTab_downloaded"))
        var downloaded = findChild(queue, "downloadList_downloaded")
        tryVerify(function() { return downloaded.visible && downloaded.itemAtIndex(0) !== null })
        // The page slides in; its margin is where it comes to rest.
        tryVerify(function() { return downloaded.mapToItem(queue, 0, 0).x === 10 })
        verify(TestFrames.waitForNext(downloaded), "no frame drawn")
        mouseClick(findChild(downloaded.itemAtIndex(0), "downloadedMenu_0"))
        var menu = findChild(queue, "downloadedMenu")
        tryCompare(menu, "opened", true)
        choose(menu, "downloadedPlayNow")
        compare(framesUpToMarker(), ['{"ytplaynow":{"url":"P","title":"[Download] Done"}}'])

        // Deleting the file asks first too, and names the entry by its address.
        mouseClick(findChild(downloaded.itemAtIndex(0), "downloadedMenu_0"))
        tryCompare(menu, "opened", true)
        choose(menu, "downloadedDelete")
        var dialog = findChild(queue, "confirmDeleteFile")
        tryCompare(dialog, "opened", true)
        compare(framesUpToMarker(), [])
        mouseClick(findChild(dialog, "confirmYes"))
        tryCompare(dialog, "visible", false)
        compare(framesUpToMarker(), ['{"ytwsadmincanceldl":"f1"}'])
    }

    // A colour emoji drawn with a text style takes the process down on this Qt: the result
    // rows, cards and queue rows draw every text plain, on an opaque background.
    function test_6_no_text_style_under_emoji() {
        var emoji = [{ url: "e1", title: "\uD83C\uDFB5", thumbnail: "none", durationtxt: "3:05",
                       viewstxt: "9 views", channel: { thumbnail: "none", name: "Chan \uD83C\uDF89" },
                       btn_ws_download: true }]
        pushResults(emoji, false)
        var screen = make(searchComponent, 820)
        var rowItem = row(screen, 0)
        mouseClick(findChild(screen, "ytTabGrid"))
        var grid = findChild(screen, "ytResultGrid")
        tryVerify(function() { return grid.visible && grid.itemAtIndex(0) !== null })
        verify(TestFrames.waitForNext(grid), "no frame drawn")

        var queue = make(queueComponent, 820)
        pushAndWait(JSON.stringify({ ytdownloadlist: { isadmin: false, failed: [],
            pending: [{ url: "p1", title: "Party \uD83C\uDF89 mix", thumbnail: "none", durationtxt: "1:00" }],
            downloading: [], downloaded: [] } }), function() { return YtController.pending.count === 1 })
        var pending = findChild(queue, "downloadList_pending")
        tryVerify(function() { return pending.itemAtIndex(0) !== null })
        verify(TestFrames.waitForNext(pending), "no frame drawn")

        var delegates = [rowItem, grid.itemAtIndex(0), pending.itemAtIndex(0)]
        for (var d = 0; d < delegates.length; ++d) {
            var texts = textsOf(delegates[d])
            verify(texts.length >= 2, "texts of " + delegates[d])
            for (var t = 0; t < texts.length; ++t)
                compare(texts[t].style, Text.Normal, "styled: " + texts[t].text)
        }
        compare(rowItem.background.color.a, 1)
        compare(pending.itemAtIndex(0).background.color.a, 1)
    }

    // Grid cards as the library's: the texts on an opaque band at a readable contrast, and the
    // download button beside them, never over them, on a phone as on a desktop.
    function test_7_grid_card_band_data() {
        return [{ tag: "390", width: 390 }, { tag: "820", width: 820 }, { tag: "1440", width: 1440 }]
    }
    function test_7_grid_card_band(data) {
        pushResults([{ url: "e1", title: "\uD83C\uDFB5", thumbnail: "none", durationtxt: "1:02:03",
                       viewstxt: "12,345,678 views", btn_ws_download: true },
                     { url: "l1", title: "Party \uD83C\uDF89 mix, all night long and then some more",
                       thumbnail: "none", viewstxt: "4,321 watching", btn_ws_download: true }], false)
        var screen = make(searchComponent, data.width)
        mouseClick(findChild(screen, "ytTabGrid"))
        var grid = findChild(screen, "ytResultGrid")
        tryVerify(function() { return grid.visible && grid.itemAtIndex(1) !== null })
        verify(TestFrames.waitForNext(grid), "no frame drawn")

        for (var i = 0; i < 2; ++i) {
            var card = grid.itemAtIndex(i)
            var band = findChild(card, "cardBand")
            compare(band.color.a, 1)
            var texts = [findChild(card, "cardTitle"), findChild(card, "cardDuration"), findChild(card, "cardViews")]
            for (var t = 0; t < texts.length; ++t) {
                var text = texts[t]
                var name = text.objectName + " of card " + i
                verify(text.visible, name)
                verify(text.x >= band.x && text.x + text.width <= band.x + band.width, name + " leaves the band")
                verify(text.y >= band.y && text.y + text.height <= band.y + band.height, name + " leaves the band")
                var ratio = Theme.contrastOf(text.color, band.color)
                verify(ratio >= 4.5, name + " contrast " + ratio)
            }
            // The views start after the length; neither reaches the download button.
            verify(texts[2].x >= texts[1].x + texts[1].implicitWidth, "views over the length of card " + i)
            var download = findChild(card, "cardDownload_" + i)
            compare(download.visible, i === 0)
            if (download.visible) {
                verify(download.y >= band.y && download.y + download.height <= band.y + band.height)
                for (t = 0; t < texts.length; ++t)
                    verify(texts[t].x + texts[t].width <= download.x, texts[t].objectName + " under the download button")
                verify(texts[1].x + texts[1].implicitWidth <= download.x)
            }
        }
        compare(findChild(grid.itemAtIndex(1), "cardDuration").text, "LIVE")
        compare(findChild(grid.itemAtIndex(0), "cardDuration").text, "1:02:03")
    }

    // A search the player leaves unanswered does not load for ever: after the limit it says so
    // and Retry, reached by the keyboard, sends the same search again; an answer clears it.
    function test_8_unanswered_search_offers_retry() {
        pushResults([], false)
        TestPeer.setAnswerTimeLimits(300)
        var screen = make(searchComponent, 390)
        var band = findChild(screen, "ytNoAnswer")
        YtController.searchText = "quiet"
        verify(YtController.search())
        compare(findChild(screen, "ytLoading").visible, true)
        compare(band.visible, false)
        tryCompare(band, "visible", true, 5000)
        compare(findChild(screen, "ytLoading").visible, false)
        compare(findChild(band, "ytNoAnswerText").text, "The player did not answer.")
        compare(framesUpToMarker(), [searchFrame("quiet")])

        var retry = findChild(band, "ytRetry")
        compare(retry.Accessible.name, "Retry the search")
        // Edited since: Retry still sends what went unanswered.
        YtController.searchText = "other"
        findChild(screen, "ytSearchBox").forceActiveFocus()
        for (var i = 0; i < 20 && !retry.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(retry.activeFocus, "Retry is not reached by Tab")
        keyClick(Qt.Key_Space)
        compare(band.visible, false)
        compare(YtController.results.loading, true)
        compare(framesUpToMarker(), [searchFrame("quiet")])

        // Late, but an answer: the notice goes and the results show.
        tryCompare(band, "visible", true, 5000)
        pushResults(results(), false)
        compare(band.visible, false)
        compare(YtController.noAnswer, false)

        // Not connected: Retry says why.
        YtController.searchText = "quiet"
        verify(YtController.search())
        tryCompare(band, "visible", true, 5000)
        TestPeer.closeClient()
        tryCompare(WebsocketController, "connected", false)
        // The band has just been shown again: click Retry where it is drawn, once laid out.
        verify(TestFrames.waitForNext(retry), "no frame drawn")
        mouseClick(retry)
        var notice = findChild(screen, "sendNotice")
        compare(notice.opened, true)
        compare(notice.title, "Not sent")
        compare(notice.message, "Not connected to the player.")
        compare(band.visible, true)
    }

    // A queue action of a result says so once it went out, and why when it did not: the result
    // left the list, or there is no connection.
    function test_9_queue_is_confirmed_data() {
        return [
            { tag: "add to playlist", entry: "ytAddToList", frame: '{"ytaddtolist":{"url":"u1","title":"Tune"}}',
              title: "Added to the playlist" },
            { tag: "add to next", entry: "ytAddToNext", frame: '{"ytaddtonext":{"url":"u1","title":"Tune"}}',
              title: "Plays next" },
            { tag: "play now", entry: "ytPlayNow", frame: '{"ytplaynow":{"url":"u1","title":"Tune"}}',
              title: "Playing now" }
        ]
    }
    function test_9_queue_is_confirmed(data) {
        pushResults(results(), false)
        var screen = make(searchComponent, 390)
        var notice = findChild(screen, "sendNotice")
        compare(notice.opened, false)
        choose(openMenu(screen, 0), data.entry)
        compare(framesUpToMarker(), [data.frame])
        compare(notice.opened, true)
        compare(notice.title, data.title)
        compare(notice.message, "Tune")
        notice.close()

        var menu = openMenu(screen, 1)
        pushResults(results().slice(0, 1), false)
        choose(menu, data.entry)
        compare(framesUpToMarker(), [])
        compare(notice.opened, true)
        compare(notice.title, "Not sent")
        compare(notice.message, "This item is no longer in the list.")
        notice.close()

        menu = openMenu(screen, 0)
        TestPeer.closeClient()
        tryCompare(WebsocketController, "connected", false)
        choose(menu, data.entry)
        compare(notice.opened, true)
        compare(notice.title, "Not sent")
        compare(notice.message, "Not connected to the player.")
    }

    // Whatever the player sends as the progress, the text and the bar show 0..100, whole.
    function test_download_progress_data() {
        return [
            { tag: "in range", value: 42, text: "  DOWNLOADING  42%", bar: 42 },
            { tag: "rounded", value: 42.6, text: "  DOWNLOADING  43%", bar: 43 },
            { tag: "below", value: -50, text: "  DOWNLOADING  0%", bar: 0 },
            { tag: "above", value: 150, text: "  DOWNLOADING  100%", bar: 100 },
            { tag: "huge", value: 1e308, text: "  DOWNLOADING  100%", bar: 100 },
            { tag: "number as text", value: "57", text: "  DOWNLOADING  57%", bar: 57 },
            { tag: "not a number", value: "abc", text: "  DOWNLOADING", bar: 0 },
            { tag: "empty text", value: "", text: "  DOWNLOADING", bar: 0 },
            { tag: "null", value: null, text: "  DOWNLOADING", bar: 0 },
            { tag: "absent", value: undefined, text: "  DOWNLOADING", bar: 0 },
        ]
    }

    function test_download_progress(data) {
        var row = createTemporaryObject(downloadRowComponent, root, {
            index: 0, url: "d1", title: "Coming", thumbnail: "none", durationtxt: "2:00",
            percent_value: data.value, file_path: "", status: "downloading", width: 600 })
        verify(row)
        compare(findChild(row, "downloadStatus").text, data.text)
        compare(findChild(row, "downloadProgress").value, data.bar)
    }
}
}
