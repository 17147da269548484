import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The remote control screen and the control bars against a loopback peer: taps on the
// real controls and the exact frames that reach the wire.
Item {
    id: root
    // A TestCase is itself invisible: what is tapped lives in this root instead.
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "Remote"
    when: windowShown

    Component {
        id: screenComponent
        RemoteControlScreen {}
    }
    Component {
        id: tabletBarComponent
        TabletBottomBar { width: 1400 }
    }
    Component {
        id: miniBarComponent
        MiniMobileRemoteBar {}
    }
    Component {
        id: stripComponent
        TogglePlaylistButton { height: 300 }
    }

    readonly property var components: ({
        "phone": [screenComponent, { width: 400, height: 800, layoutWidth: 400, layoutHeight: 800 }],
        "tablet": [screenComponent, { width: 700, height: 900, layoutWidth: 700, layoutHeight: 900 }],
        "desktop": [screenComponent, { width: 1100, height: 840, layoutWidth: 1400, layoutHeight: 900 }],
        "tabletBar": [tabletBarComponent, {}],
        "miniBar": [miniBarComponent, {}]
    })

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }

    function make(kind) {
        var entry = components[kind]
        var item = createTemporaryObject(entry[0], root, entry[1])
        verify(item, kind)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function control(item, name) {
        var c = findChild(item, name)
        verify(c, "no control " + name)
        verify(c.visible, name + " is hidden")
        return c
    }

    function tap(item, name) {
        mouseClick(control(item, name))
    }

    // Frames are ordered on the one socket: once a later marker frame has arrived, any
    // frame an earlier tap sent would be in the list before it.
    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        return frames.slice(0, frames.indexOf(cmd("marker")))
    }

    // Pushes one server frame and waits until the store shows it.
    function pushAndWait(frame, check) {
        TestPeer.push(frame)
        tryVerify(check, 3000, "not applied: " + frame)
    }

    function pushFeatures(map) {
        pushAndWait(JSON.stringify({ gas: map }), function() {
            var held = PlayerStateController.featureMap
            var keys = Object.keys(map)
            if (Object.keys(held).length !== keys.length)
                return false
            for (var i = 0; i < keys.length; ++i)
                if (held[keys[i]] !== map[keys[i]])
                    return false
            return true
        })
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        // The initial requests go out first; they are not what these tests look at.
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
    }

    function init() {
        TestPeer.clearFrames()
        ShellController.show(0)
    }

    function test_sends_data() {
        var rows = []
        var single = [
            ["phone", "remote_play", "play"], ["phone", "remote_stop", "stop"],
            ["phone", "remote_prev", "prev"], ["phone", "remote_nxt", "nxt"],
            ["phone", "remote_fb", "fb"], ["phone", "remote_ff", "ff"],
            ["phone", "remote_vol_minus", "vol_minus"], ["phone", "remote_vol_plus", "vol_plus"],
            ["phone", "remote_mute", "mute"],
            ["phone", "remotePhone_toggleqr", "toggleqr"], ["phone", "remotePhone_vratio", "vratio"],
            ["phone", "remotePhone_v_ctrlbar", "v_ctrlbar"],
            ["phone", "remotePhone_leftChannel", "achl"], ["phone", "remotePhone_stereo", "achs"],
            ["phone", "remotePhone_rightChannel", "achr"], ["phone", "remotePhone_sing", "sing"],
            ["tablet", "remote_toggleqr", "toggleqr"], ["tablet", "remote_vratio", "vratio"],
            ["tablet", "remote_stop", "stop"], ["desktop", "remote_play", "play"],
            ["tabletBar", "bar_v_ctrlbar", "v_ctrlbar"], ["tabletBar", "bar_v_playlist", "v_playlist"],
            ["tabletBar", "bar_nextinfo", "nextinfo"], ["tabletBar", "bar_prev", "prev"],
            ["tabletBar", "bar_fb", "fb"], ["tabletBar", "bar_vol_minus", "vol_minus"],
            ["tabletBar", "bar_play", "play"], ["tabletBar", "bar_vol_plus", "vol_plus"],
            ["tabletBar", "bar_ff", "ff"], ["tabletBar", "bar_nxt", "nxt"],
            ["tabletBar", "bar_sing", "sing"], ["tabletBar", "bar_leftChannel", "achl"],
            ["tabletBar", "bar_stereo", "achs"], ["tabletBar", "bar_rightChannel", "achr"],
            ["miniBar", "mini_prev", "prev"], ["miniBar", "mini_fb", "fb"],
            ["miniBar", "mini_play", "play"], ["miniBar", "mini_ff", "ff"],
            ["miniBar", "mini_nxt", "nxt"]
        ]
        for (var i = 0; i < single.length; ++i) {
            var r = single[i]
            rows.push({ tag: r[0] + " " + r[1], kind: r[0], control: r[1], frames: [cmd(r[2])] })
        }
        var track2 = "{'send':{'cmd':'atrack', 'opt':'2'}}"
        rows.push({ tag: "phone AT 2", kind: "phone", control: "remotePhone_at2", frames: [track2] })
        rows.push({ tag: "tablet bar AT 2", kind: "tabletBar", control: "bar_at2", frames: [track2] })
        rows.push({ tag: "replay", kind: "tabletBar", control: "bar_replay", frames: [cmd("stop"), cmd("play")] })
        return rows
    }

    function test_sends(data) {
        pushAndWait('{"audiotracks": 3}', function() { return PlayerStateController.audioTrackCount === 3 })
        pushFeatures({ ar: false })
        var item = make(data.kind)
        tap(item, data.control)
        compare(framesUpToMarker(), data.frames)
    }

    // Space and Return press a focused control like a tap.
    function test_keyboard_data() {
        return [ { tag: "space", key: Qt.Key_Space }, { tag: "return", key: Qt.Key_Return } ]
    }
    function test_keyboard(data) {
        var item = make("tabletBar")
        var next = control(item, "bar_nxt")
        next.forceActiveFocus()
        keyClick(data.key)
        compare(framesUpToMarker(), [cmd("nxt")])
        compare(next.Accessible.name, "Next")
    }

    function test_rails_data() {
        return [
            { tag: "collections without cs", control: "rail_collections", gas: {}, index: 0 },
            { tag: "collections with cs as text", control: "rail_collections", gas: { cs: "true" }, index: 0 },
            { tag: "collections with cs", control: "rail_collections", gas: { cs: true }, index: 1 },
            { tag: "file upload without fs", control: "rail_fileUpload", gas: { cs: true }, index: 0 },
            { tag: "file upload with fs", control: "rail_fileUpload", gas: { fs: true }, index: 5 },
            { tag: "network drive without ns", control: "rail_networkDrive", gas: {}, index: 0 },
            { tag: "network drive with ns", control: "rail_networkDrive", gas: { ns: true }, index: 6 },
            { tag: "tv show without ts", control: "rail_tvShow", gas: { ts: false }, index: 0 },
            { tag: "tv show with ts", control: "rail_tvShow", gas: { ts: true }, index: 7 },
            { tag: "online video without ms", control: "rail_vidHub", gas: {}, index: 0 },
            { tag: "online video with ms", control: "rail_vidHub", gas: { ms: true }, index: 8 },
            { tag: "favourites", control: "rail_favorites", gas: {}, index: 3 },
            { tag: "equalizer", control: "rail_equalizer", gas: {}, index: 2 },
            { tag: "emoji", control: "rail_emoji", gas: {}, index: 4 },
            { tag: "share QR", control: "rail_shareQr", gas: {}, index: 9 },
            { tag: "settings", control: "rail_settings", gas: {}, index: 111 }
        ]
    }
    function test_rails(data) {
        pushFeatures(data.gas)
        // An admin does not lift the gates of the rails.
        pushAndWait('{"chkadmin": true}', function() { return AdminAccess.granted })
        var item = make("phone")
        tap(item, data.control)
        compare(ShellController.selectedMenuIndex, data.index)
        compare(framesUpToMarker(), [])
    }

    function test_admin_rail_data() {
        return [ { tag: "admin", admin: true }, { tag: "not admin", admin: false } ]
    }
    function test_admin_rail(data) {
        pushAndWait(JSON.stringify({ chkadmin: data.admin }), function() {
            return AdminAccess.granted === data.admin
        })
        var item = make("phone")
        tap(item, "rail_admin")
        var bar = findChild(item, "snackBar")
        if (data.admin) {
            compare(ShellController.selectedMenuIndex, 999)
            verify(!bar.visible)
        } else {
            compare(ShellController.selectedMenuIndex, 0)
            tryCompare(bar, "visible", true)
            compare(bar.title, "Permission Denied!")
            compare(bar.message, "Sorry! You are not a Admin User.")
        }
        compare(framesUpToMarker(), [])
    }

    function test_power_off_data() {
        return [ { tag: "yes", answer: "powerOffYes", sends: true }, { tag: "no", answer: "powerOffNo", sends: false } ]
    }
    function test_power_off(data) {
        var key = AppSettings.settings.adminkey
        verify(key.length > 0)
        var item = make("phone")
        tap(item, "remote_power")
        var dialog = findChild(item, "confirmPoerOff")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Player Power Off")
        var answers = dialog.footer
        compare(findChild(answers, "powerOffNo").text, "No")
        compare(findChild(answers, "powerOffYes").text, "Yes")
        var finished = signalSpy.createObject(tc, { target: dialog, signalName: "finished" })
        mouseClick(findChild(answers, data.answer))
        tryCompare(dialog, "visible", false)
        compare(finished.count, 1)
        compare(finished.signalArguments[0][0], false)
        compare(framesUpToMarker(), data.sends ? ["{'poweroff':'" + key + "'}"] : [])
    }
    Component {
        id: signalSpy
        SignalSpy {}
    }

    function test_playlist_toggle_data() {
        return [
            { tag: "phone opens the playlist", kind: "phone", index: 1200, side: false },
            { tag: "tablet toggles the side playlist", kind: "tablet", index: 0, side: true }
        ]
    }
    function test_playlist_toggle(data) {
        ShellController.sidePlaylist = false
        var item = make(data.kind)
        tap(item, "remote_playlist")
        compare(ShellController.selectedMenuIndex, data.index)
        compare(ShellController.sidePlaylist, data.side)
        ShellController.sidePlaylist = false
    }

    function test_side_playlist_strip_data() {
        return [
            { tag: "phone width", width: 649, side: false },
            { tag: "tablet width", width: 650, side: true },
            { tag: "desktop width", width: 1341, side: true }
        ]
    }
    function test_side_playlist_strip(data) {
        ShellController.sidePlaylist = false
        var strip = createTemporaryObject(stripComponent, root, { layoutWidth: data.width })
        var icon = findChild(strip, "togglePlaylistIcon")
        compare(icon.text, "arrow_back_ios")
        mouseClick(strip)
        compare(ShellController.sidePlaylist, data.side)
        compare(icon.text, data.side ? "arrow_forward_ios" : "arrow_back_ios")
        ShellController.sidePlaylist = false
    }

    // Which parts each layout shows.
    function test_layout_data() {
        return [
            { tag: "phone", kind: "phone", ring: true, rails: true, bottomRow: true, phoneRows: true },
            { tag: "tablet", kind: "tablet", ring: true, rails: false, bottomRow: true, phoneRows: false },
            { tag: "desktop", kind: "desktop", ring: true, rails: false, bottomRow: false, phoneRows: false }
        ]
    }
    function test_layout(data) {
        var item = make(data.kind)
        compare(findChild(item, "remote_play").parent.visible, data.ring)
        compare(findChild(item, "rail_admin").visible, data.rails)
        compare(findChild(item, "remote_stop").visible, data.bottomRow)
        compare(findChild(item, "remotePhone_leftChannel").visible, data.phoneRows)
        compare(findChild(item, "remote_vratio").visible, !data.phoneRows)
    }

    function test_low_wide_screen_hides_the_ring() {
        var item = createTemporaryObject(screenComponent, root,
                                         { width: 700, height: 300, layoutWidth: 700, layoutHeight: 300 })
        verify(!findChild(item, "remote_play").parent.visible)
        verify(!findChild(item, "positionText").visible)
    }

    // The sing picture needs only the key "ar"; TV Mode needs "tv" and "ar" both true.
    function test_pictures_data() {
        return [
            { tag: "empty", gas: {}, sing: false, tvMode: false },
            { tag: "ar false", gas: { ar: false }, sing: true, tvMode: false },
            { tag: "tv alone", gas: { tv: true }, sing: false, tvMode: false },
            { tag: "tv and ar", gas: { tv: true, ar: true }, sing: true, tvMode: true }
        ]
    }
    function test_pictures(data) {
        pushFeatures(data.gas)
        var screen = make("phone")
        compare(findChild(screen, "remotePhone_sing").visible, data.sing)
        compare(findChild(screen, "remotePhone_tvmode").visible, data.tvMode)
        var bar = make("tabletBar")
        compare(findChild(bar, "bar_sing").visible, data.sing)
        if (data.tvMode) {
            tap(screen, "remotePhone_tvmode")
            compare(ShellController.selectedMenuIndex, 123)
        }
    }

    // A "gas" frame alone, with nothing after it, updates the open screen: the pictures, the
    // tablet bar's sing slot and whether the rails' buttons act.
    function test_features_update_the_open_screen() {
        pushFeatures({})
        var screen = make("phone")
        var bar = make("tabletBar")
        var collections = control(screen, "rail_collections")
        verify(collections.opacity < 1)
        verify(!findChild(screen, "remotePhone_tvmode").visible)
        TestPeer.push(JSON.stringify({ gas: { tv: true, ar: true, cs: true } }))
        tryCompare(findChild(screen, "remotePhone_tvmode"), "visible", true)
        compare(findChild(screen, "remotePhone_sing").visible, true)
        compare(findChild(bar, "bar_sing").visible, true)
        compare(collections.opacity, 1)
        tap(screen, "rail_collections")
        compare(ShellController.selectedMenuIndex, 1)
    }

    // A command that cannot be carried is not sent, and the user is told why.
    function test_refused_command_is_explained() {
        var s = AppSettings.settings
        var key = s.adminkey
        s.adminkey = "k'y"
        AppSettings.settings = s
        var area = createTemporaryObject(mainAreaComponent, root, { width: 400, height: 800 })
        var item = make("phone")
        tap(item, "remote_power")
        var dialog = findChild(item, "confirmPoerOff")
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.footer, "powerOffYes"))
        var bar = findChild(area, "commandRefusedBar")
        tryCompare(bar, "visible", true)
        compare(bar.message, "Cannot send: the text contains a quote")
        compare(framesUpToMarker(), [])
        s.adminkey = key
        AppSettings.settings = s
    }
    Component {
        id: mainAreaComponent
        MainArea {}
    }

    function test_audio_track_buttons_follow_the_count() {
        var bar = make("tabletBar")
        var screen = make("phone")
        pushAndWait('{"audiotracks": 2}', function() { return PlayerStateController.audioTrackCount === 2 })
        verify(findChild(bar, "bar_at2"))
        verify(!findChild(bar, "bar_at3"))
        compare(findChild(screen, "remotePhone_at2").label, "AT 2")
        pushAndWait('{"audiotracks": 0}', function() { return PlayerStateController.audioTrackCount === 0 })
        verify(!findChild(bar, "bar_at1"))
        verify(!findChild(screen, "remotePhone_at1"))
        pushAndWait('{"audiotracks": 3}', function() { return PlayerStateController.audioTrackCount === 3 })
    }

    // What the player pushes shows on the open screen without rebuilding it.
    function test_live_state() {
        pushAndWait('{"audiotracks": 2}', function() { return PlayerStateController.audioTrackCount === 2 })
        var screen = make("phone")
        var text = findChild(screen, "positionText")
        var track = findChild(screen, "remotePhone_at2")
        TestPeer.push('{"durationchanged": 3665.0, "positionchanged": 187.0}')
        tryCompare(text, "text", "03:07/01:01:05")
        // Position reports must not rebuild the buttons under the user's finger.
        compare(track.label, "AT 2")
        compare(findChild(screen, "remote_play").iconName, "pause")
        TestPeer.push('{"playstatechanged": "pause"}')
        tryCompare(findChild(screen, "remote_play"), "iconName", "play_arrow")

        var volume = findChild(screen, "remote_mute")
        TestPeer.push('{"cuvol": 35, "cumute": false}')
        tryCompare(volume, "label", "35%")
        TestPeer.push('{"cumute": true}')
        tryCompare(volume, "iconName", "volume_off")
        compare(volume.label, "")
        TestPeer.push('{"cumute": false}')
        tryCompare(volume, "label", "35%")

        TestPeer.push('{"curepeat": "All", "cuoriratio": true, "cuat": 2, "cuch": "l"}')
        tryCompare(findChild(screen, "repeatLine"), "text", "Repeat: All")
        compare(findChild(screen, "ratioLine").text, "Video Ratio: Original")
        compare(findChild(screen, "audioLine").text, "Audio: Track 2, CH: l ")
        compare(findChild(screen, "remotePhone_vratio").label, "16:9")
    }

    // The channel and the track the player reports show as current, on the phone's rows and on
    // the tablet bar alike, and follow later reports.
    function test_current_channel_and_track() {
        pushAndWait('{"audiotracks": 3}', function() { return PlayerStateController.audioTrackCount === 3 })
        var screen = make("phone")
        var bar = make("tabletBar")
        var reports = [ { ch: "r", at: 2 }, { ch: "l", at: 3 }, { ch: "s", at: 1 } ]
        for (var i = 0; i < reports.length; ++i) {
            var rep = reports[i]
            pushAndWait(JSON.stringify({ cuch: rep.ch, cuat: rep.at }), function() {
                return PlayerStateController.audioChannel === rep.ch && PlayerStateController.currentAudioTrack === rep.at
            })
            const channelButtons = { l: "leftChannel", s: "stereo", r: "rightChannel" }
            for (var ch of ["l", "s", "r"]) {
                compare(findChild(screen, "remotePhone_" + channelButtons[ch]).checked, ch === rep.ch, "phone " + ch)
                compare(findChild(bar, "bar_" + channelButtons[ch]).checked, ch === rep.ch, "bar " + ch)
            }
            for (var t = 1; t <= 3; ++t) {
                compare(findChild(screen, "remotePhone_at" + t).checked, t === rep.at, "phone AT " + t)
                compare(findChild(bar, "bar_at" + t).checked, t === rep.at, "bar AT " + t)
            }
        }
        // A tap does not make a button current by itself: only the player's report does.
        tap(screen, "remotePhone_leftChannel")
        verify(!findChild(screen, "remotePhone_leftChannel").checked)
        compare(framesUpToMarker(), [cmd("achl")])
    }

    // Last, as it ends the connection.
    function test_zz_logout_rail() {
        var item = make("phone")
        tap(item, "rail_logout")
        tryCompare(WebsocketController, "connected", false)
        compare(ShellController.selectedMenuIndex, 10)
        tryCompare(TestPeer, "clientCount", 0)
    }
}
}
