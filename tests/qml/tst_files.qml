import QtQuick
import QtQuick.Controls
import QtTest
import Tuneloft
import TestSupport

// The upload, user-files and network-drive screens against a loopback peer: what they show
// and the exact frames their controls send.
Item {
    id: root
    width: 1440
    height: 900

TestCase {
    id: tc
    name: "Files"
    when: windowShown

    Component { id: uploadComponent; FileUploadScreen {} }
    Component { id: userFilesComponent; UserFileScreen {} }
    Component { id: driveComponent; NetworkDriveScreen {} }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }

    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        return frames.slice(0, frames.indexOf(cmd("marker")))
    }

    function make(component, width) {
        var item = createTemporaryObject(component, root, { width: width, height: 700, layoutWidth: width })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function control(item, name) {
        var c = findChild(item, name)
        verify(c, "no control " + name)
        return c
    }

    function userFiles(listing) {
        verify(TestPeer.push(JSON.stringify({ getuserfiles: listing })))
    }
    function driveFiles(listing) {
        verify(TestPeer.push(JSON.stringify({ getnetworkfiles: listing })))
    }
    function features(map) {
        verify(TestPeer.push(JSON.stringify({ gas: map })))
    }

    // Opens a file row's menu.
    function openMenu(item, row) {
        var list = control(item, "folderEntryList")
        tryVerify(function() { return findChild(list, "fileMenu_" + row) !== null })
        verify(TestFrames.waitForNext(item), "no frame drawn")
        mouseClick(findChild(list, "fileMenu_" + row))
        var menu = control(item, "fileEntryMenu")
        tryCompare(menu, "opened", true)
        return menu
    }
    function pick(menu, entry) {
        verify(entry.visible && entry.enabled)
        mouseClick(entry)
        tryCompare(menu, "visible", false)
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
    }

    function init() {
        FileUploadController.clearSelectedFile()
        TestPeer.clearFrames()
    }

    function cleanup() {
        TestPeer.setAnswerTimeLimits(0)
    }

    // Without a file "Selected: None" and Upload is off; the bar fits every width class.
    function test_upload_screen_data() {
        return [ { tag: "phone", width: 390 }, { tag: "tablet", width: 820 }, { tag: "desktop", width: 1440 } ]
    }
    function test_upload_screen(data) {
        var item = make(uploadComponent, data.width)
        compare(control(item, "selectedFileText").text, "Selected: None")
        compare(control(item, "uploadButton").enabled, false)
        compare(control(item, "backButton").visible, data.width < 650)

        FileUploadController.selectFile("/media/clip.mp4")
        compare(control(item, "selectedFileText").text, "clip.mp4")
        compare(control(item, "uploadButton").enabled, true)
        verify(!control(item, "uploadProgress").visible)

        // The picker opens filtered to the media types; cancelling it keeps the file.
        var picker = control(item, "uploadFilePicker")
        mouseClick(control(item, "selectFileButton"))
        tryCompare(picker, "visible", true)
        verify(picker.nameFilters[0].indexOf("*.flac") > 0)
        picker.reject()
        tryCompare(picker, "visible", false)
        compare(control(item, "selectedFileText").text, "clip.mp4")

        var bar = control(item, "userFilesButton")
        verify(TestFrames.waitForNext(item), "no frame drawn")
        var right = bar.mapToItem(item, bar.width, 0).x
        verify(right <= item.width, "User Files... ends at " + right)
        verify(bar.contentItem.width <= bar.availableWidth + 1, "User Files... is cut")
        mouseClick(bar)
        compare(ShellController.selectedMenuIndex, ScreenTable.UserFile)
    }

    // The up row, folders, files and their menu, and the empty text.
    function test_user_files() {
        userFiles({ root: "a/b", dirs: ["c"], files: [{ name: "s.mp3", ext: "mp3" }, { name: "T.MP4", ext: "MP4" }] })
        var item = make(userFilesComponent, 390)
        var up = control(item, "folderUpRow")
        verify(up.visible)
        compare(control(item, "folderEntryList").count, 3)
        verify(!control(item, "folderEmpty").visible)

        mouseClick(up)
        tryVerify(function() { return control(item, "folderLoading").visible })
        mouseClick(control(item, "folderEntry_0"))
        var menu = openMenu(item, 1)
        verify(!menu.playLocalEntry.visible)
        pick(menu, menu.playNowEntry)
        compare(framesUpToMarker(), ["{'getuserfiles': 'a,,'}", "{'getuserfiles': 'a/b,,c' }",
                                     "{'adduserfileplaynow':'a/b,,s.mp3'}"])

        userFiles({ root: "./" })
        verify(!up.visible)
        verify(!control(item, "folderLoading").visible)
        var empty = control(item, "folderEmpty")
        tryVerify(function() { return empty.visible })
        compare(empty.text, "No User Files!")
    }

    // A folder the player never answers, on either listing: after the limit "no answer"
    // instead of "Loading…", with a named Retry reached by Tab that asks again; an answer
    // clears it.
    function test_no_answer_data() {
        return [
            { tag: "user files", component: userFilesComponent, name: "userFiles",
              listing: { getuserfiles: { root: "a", dirs: ["slow"], files: [] } },
              answer: { getuserfiles: { root: "a/slow", dirs: [], files: [] } },
              empty: "No User Files!", frame: "{'getuserfiles': 'a,,slow' }" },
            { tag: "network drive", component: driveComponent, name: "networkDrive",
              listing: { getnetworkfiles: { root: "a", filelist: [{ name: "slow", type: "dir" }] } },
              answer: { getnetworkfiles: { root: "a/slow", filelist: [] } },
              empty: "No Network Drive Path!", frame: '{"getnetworkfiles": "a,,slow" }' }
        ]
    }
    function test_no_answer(data) {
        TestPeer.setAnswerTimeLimits(300)
        verify(TestPeer.push(JSON.stringify(data.listing)))
        var item = make(data.component, 390)
        var noAnswer = control(item, data.name + "NoAnswer")
        verify(!noAnswer.visible)
        mouseClick(control(item, "folderEntry_0"))
        tryCompare(noAnswer, "visible", true)
        verify(!control(item, "folderLoading").visible)
        verify(!control(item, "folderEmpty").visible)
        compare(control(item, data.name + "NoAnswerText").text, "The player did not answer.")

        var retry = control(item, data.name + "Retry")
        compare(retry.Accessible.name, "Retry")
        item.forceActiveFocus()
        for (var i = 0; i < 10 && !retry.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(retry.activeFocus, "Retry is not reached by Tab")
        verify(retry.visualFocus)
        keyClick(Qt.Key_Space)
        tryCompare(noAnswer, "visible", false)
        verify(control(item, "folderLoading").visible)
        tryCompare(noAnswer, "visible", true)

        verify(TestPeer.push(JSON.stringify(data.answer)))
        verify(!noAnswer.visible)
        var empty = control(item, "folderEmpty")
        compare(empty.text, data.empty)
        tryVerify(function() { return empty.visible })
        compare(framesUpToMarker(), [data.frame, data.frame])
    }

    // Folders open, files play here only with the player's "ar" switch, and the queue entries
    // send the double-quoted forms.
    function test_network_drive() {
        features({})
        driveFiles({ root: "", filelist: [] })
        var item = make(driveComponent, 820)
        compare(control(item, "folderEmpty").text, "No Network Drive Path!")
        verify(control(item, "folderEmpty").visible)
        verify(!control(item, "folderUpRow").visible)

        driveFiles({ root: "/share/films", filelist: [
            { name: "Old", type: "dir" },
            { name: "a.mkv", type: "file", ext: "mkv", full_path: "/share/films/a.mkv" }] })
        tryCompare(control(item, "folderEntryList"), "count", 2)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        ShellController.show(ScreenTable.NetworkDrive)
        mouseClick(control(item, "folderEntry_1")) // no "ar": nothing
        compare(ShellController.selectedMenuIndex, ScreenTable.NetworkDrive)
        var menu = openMenu(item, 1)
        verify(!menu.playLocalEntry.visible)
        pick(menu, menu.addToNextEntry)
        mouseClick(control(item, "folderUpRow"))
        mouseClick(control(item, "folderEntry_0"))
        compare(framesUpToMarker(), ['{"addnetworkfiletonext":"/share/films,,a.mkv"}',
                                     '{"getnetworkfiles": "/share,,"}',
                                     '{"getnetworkfiles": "/share/films,,Old" }'])

        features({ ar: true })
        menu = openMenu(item, 1)
        pick(menu, menu.playLocalEntry)
        compare(ShellController.selectedMenuIndex, ScreenTable.NetworkVideoPlayer)
        compare(NetworkDriveController.networkFileRef, "/share/films,,a.mkv")
        ShellController.show(ScreenTable.NetworkDrive)
    }
}
}
