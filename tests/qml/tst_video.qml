import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The video screens against a loopback peer: a failed stream lookup and Retry, the queue
// commands and their confirmations, the info dialog, a player that cannot open its address,
// and an online video address without an id. Nothing here loads from outside 127.0.0.1.
Item {
    id: root
    width: 900
    height: 700

TestCase {
    id: tc
    name: "Video"
    when: windowShown

    Component { id: playerComponent; VideoPlayerScreen {} }
    Component { id: videoComponent; VideoScreen {} }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }

    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        var out = frames.slice(0, frames.indexOf(cmd("marker")))
        TestPeer.clearFrames()
        return out
    }

    function find(item, name) {
        var c = findChild(item, name)
        verify(c, name)
        return c
    }

    // Port 1 of the loopback answers nothing: every lookup is refused at once.
    function useTvModePort(port) {
        var s = AppSettings.settings
        s.tvmodeport = String(port)
        AppSettings.settings = s
    }

    function make(component, w) {
        var item = createTemporaryObject(component, root, { width: w || root.width, height: root.height })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function choose(screen, entry) {
        mouseClick(find(screen, "videoMenuButton"))
        var menu = find(screen, "videoQueueMenu")
        tryCompare(menu, "opened", true)
        var e = find(menu, entry)
        verify(e.visible, entry)
        mouseClick(e)
        tryCompare(menu, "visible", false)
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true)
        tryVerify(function() { return TestPeer.frameCount >= 14 })
        useTvModePort(1)
    }

    function init() {
        if (!WebsocketController.connected) {
            TestPeer.connectApp()
            tryCompare(WebsocketController, "connected", true)
        }
        TestPeer.clearFrames()
    }

    function test_failedLookupShowsWhyAndRetryAsksAgain() {
        VideoController.playNetworkFile("/share/films", "a.wav", "/share/films/a.wav")
        compare(ShellController.selectedMenuIndex, ScreenTable.NetworkVideoPlayer)
        var screen = make(playerComponent)
        compare(find(screen, "videoSourceTag").text, "[Network Drive]")
        compare(find(screen, "videoTitle").text, "a.wav")
        var message = find(screen, "videoErrorMessage")
        tryVerify(function() { return message.visible && message.text !== "" })
        var first = LocalFileController.lookupNumber
        mouseClick(find(screen, "videoRetry"))
        verify(LocalFileController.lookupNumber > first)
        tryVerify(function() { return !LocalFileController.lookupPending && message.visible })
        // Go Back is the back arrow: to the network drive.
        mouseClick(find(screen, "videoGoBack"))
        compare(ShellController.selectedMenuIndex, ScreenTable.NetworkDrive)
    }

    function test_queueIsConfirmedOnlyWhenSent_data() {
        return [
            { tag: "add to playlist", entry: "videoAddToPlaylist", title: "Add to Playlist",
              message: "Added to playlist: a b.wav", frame: "{'addnetworkfiletoplaylist':'/share/films,,a b.wav'}" },
            { tag: "add to next", entry: "videoAddToNext", title: "Add to Next",
              message: "Added to next: a b.wav", frame: "{'addnetworkfiletonext':'/share/films,,a b.wav'}" },
            { tag: "play now", entry: "videoPlayNow", title: "Play Now",
              message: "Playing: a b.wav", frame: "{'addnetworkfileplaynow':'/share/films,,a b.wav'}" }
        ]
    }
    function test_queueIsConfirmedOnlyWhenSent(data) {
        VideoController.playNetworkFile("/share/films", "a b.wav", "/share/films/a b.wav")
        var screen = make(playerComponent, 390)
        var snack = find(screen, "videoSnackBar")
        choose(screen, data.entry)
        compare(framesUpToMarker(), [data.frame])
        verify(snack.opened)
        compare(snack.title, data.title)
        compare(snack.message, data.message)

        snack.close()
        TestPeer.closeClient()
        tryCompare(WebsocketController, "connected", false)
        choose(screen, data.entry)
        verify(!snack.opened)
    }

    // Before the player has opened the file, the length is not known and not shown.
    function test_infoDialogWithoutAPlayer() {
        VideoController.playNetworkFile("/share", "b.mkv", "C:\\Videos\\b.mkv")
        var screen = make(playerComponent)
        choose(screen, "videoInfo")
        var dialog = find(screen, "videoInfoDialog")
        tryCompare(dialog, "opened", true)
        compare(find(dialog, "videoInfoFile").text, "File: C:\\Videos\\b.mkv")
        verify(!find(dialog, "videoInfoDuration").visible)
        compare(find(dialog, "videoInfoSpeed").text, "Playback Speed: 1.0x")
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    // A stream the player cannot open ends in the error view, never an endless spinner; the
    // menu still queues the channel with its tag.
    function test_streamThatCannotOpen() {
        VideoController.openChannelVideo("http://127.0.0.1:1/live/news.wav", "News", 71)
        compare(ShellController.selectedMenuIndex, ScreenTable.ChannelVideo)
        var screen = make(videoComponent)
        compare(find(screen, "videoSourceTag").text, "[TV Show]")
        compare(find(screen, "videoTitle").text, "News")
        var message = find(screen, "videoErrorMessage")
        tryVerify(function() { return message.visible }, 15000)
        verify(message.text.indexOf("Failed to load video: ") === 0, message.text)
        verify(!VideoController.playing)
        choose(screen, "videoPlayNow")
        compare(framesUpToMarker(), ['{"pcplaynow":["http://127.0.0.1:1/live/news.wav","[TV Show] News"]}'])
        mouseClick(find(screen, "videoGoBack"))
        compare(ShellController.selectedMenuIndex, 71)
    }

    // The display stays on while the video plays, and not after the screen has gone.
    function test_wakeLockFollowsPlaying() {
        // A load that ends at once (no id), so that nothing else changes the flags meanwhile.
        VideoController.openOnlineVideo("https://youtube.com/watch?", "Clip", ScreenTable.Yt)
        var before = VideoController.loadNumber
        var screen = make(videoComponent)
        tryVerify(function() { return VideoController.loadNumber > before && VideoController.errorMessage !== "" })
        verify(!Platform.wakeLock)
        VideoController.playerStateChanged(VideoController.loadNumber, true, false)
        verify(VideoController.playing)
        verify(Platform.wakeLock)
        screen.destroy()
        tryVerify(function() { return !Platform.wakeLock })
        verify(!VideoController.playing)
    }

    // An online video has no play/pause button or buffering spinner; an address without an
    // id says so.
    function test_onlineVideoWithoutAnId() {
        VideoController.openOnlineVideo("https://m.youtube.com/watch?", "Clip", ScreenTable.Yt)
        var screen = make(videoComponent)
        var message = find(screen, "videoErrorMessage")
        tryVerify(function() { return message.visible })
        compare(message.text, "Failed to load video: Exception: Invalid YouTube URL: https://youtube.com/watch?")
        compare(find(screen, "videoSourceTag").text, "[YouTube]")
        compare(find(screen, "videoTitle").text, "Clip")
        verify(!find(screen, "videoAppBarPlayPause").visible)
        verify(!find(screen, "videoBufferingSpinner").visible)
        mouseClick(find(screen, "videoBackButton"))
        compare(ShellController.selectedMenuIndex, ScreenTable.Yt)
    }
}
}
