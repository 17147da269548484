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

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }

    // The frames up to a marker, without the download list's own poll.
    function framesUpToMarker() {
        WebsocketController.sendCommandToPlayer(cmd("marker"))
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
        ShellController.show(ScreenTable.Yt)
        TestPeer.clearFrames()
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
}
}
