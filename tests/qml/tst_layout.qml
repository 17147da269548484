import QtQuick
import QtQuick.Window
import QtTest
import Tuneloft
import TestSupport

// The main screen in windows of real sizes: every control can be reached (on screen, or by
// scrolling the view it lies in), none is pushed out of the window, and the tablet bar's slots
// never overlap.
Item {
    id: root
    width: 400
    height: 600

TestCase {
    id: tc
    name: "Layout"
    when: windowShown

    Component {
        id: windowComponent
        Window {
            visible: true
            MainScreen { anchors.fill: parent }
        }
    }
    Component {
        id: barComponent
        TabletBottomBar {}
    }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }

    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        return frames.slice(0, frames.indexOf(cmd("marker")))
    }

    function pushAndWait(frame, check) {
        TestPeer.push(frame)
        tryVerify(check, 3000, "not applied: " + frame)
    }

    function setTracks(n) {
        pushAndWait(JSON.stringify({ audiotracks: n }), function() { return PlayerStateController.audioTrackCount === n })
    }

    function setFeatures(map) {
        pushAndWait(JSON.stringify({ gas: map }), function() {
            return Object.keys(PlayerStateController.featureMap).length === Object.keys(map).length
        })
    }

    // A window of the given size showing the main screen at the given menu index.
    function makeWindow(w, h, index) {
        ShellController.show(index === undefined ? ScreenTable.RemoteControl : index)
        var win = createTemporaryObject(windowComponent, tc, { width: w, height: h })
        verify(win)
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        // The main area builds its first screen after the window's first frame.
        tryVerify(function() {
            var loader = findChild(win.contentItem, "mainAreaLoader")
            return loader !== null && loader.status === Loader.Ready
        }, 3000)
        // The screen's layouts settle in the frame after it arrives.
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        return win
    }

    function find(win, name) {
        var c = findChild(win.contentItem, name)
        verify(c, "no control " + name)
        return c
    }

    function sceneRect(item) {
        var p = item.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, w: item.width, h: item.height }
    }

    function inside(r, w, h) {
        return r.x >= -0.5 && r.y >= -0.5 && r.x + r.w <= w + 0.5 && r.y + r.h <= h + 0.5
    }

    // Scrolls every view the item lies in until it shows, as a user would.
    function reveal(item) {
        for (var p = item.parent; p; p = p.parent) {
            if (p.contentY === undefined || p.contentHeight === undefined || p.originY === undefined)
                continue
            var top = item.mapToItem(p.contentItem, 0, 0).y
            var wanted = Math.min(Math.max(top - (p.height - item.height) / 2, p.originY),
                                  p.originY + Math.max(0, p.contentHeight - p.height))
            p.contentY = wanted
        }
    }

    // The item shows whole within the window and within each view it lies in.
    function reachable(win, item) {
        if (!item.visible || item.width <= 0 || item.height <= 0)
            return false
        reveal(item)
        var r = sceneRect(item)
        if (!inside(r, win.width, win.height))
            return false
        for (var p = item.parent; p; p = p.parent) {
            if (!p.clip)
                continue
            var v = sceneRect(p)
            if (r.x < v.x - 0.5 || r.y < v.y - 0.5 || r.x + r.w > v.x + v.w + 0.5 || r.y + r.h > v.y + v.h + 0.5)
                return false
        }
        return true
    }

    // The volume ring, the status box and Stop stand in the middle of the remote screen.
    function checkCentred(win) {
        var screen = find(win, "remoteControlScreen")
        var middle = sceneRect(screen).x + screen.width / 2
        for (var name of ["remote_mute", "repeatLine", "remote_stop"]) {
            var c = find(win, name)
            if (!c.visible)
                continue
            var r = name === "repeatLine" ? sceneRect(c.parent.parent) : sceneRect(c)
            fuzzyCompare(r.x + r.w / 2, middle, 2, name + " is off centre")
        }
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
    }

    function init() {
        ShellController.sidePlaylist = false
        ShellController.menuCollapsed = true
        ShellController.show(ScreenTable.RemoteControl)
        TestPeer.clearFrames()
    }

    function cleanup() {
        setTracks(3)
    }

    // On a phone the remote's rails, its rows and its transport row can all be reached and
    // tapped, however short the window, with the most audio tracks a player reports.
    function test_phoneControlsReachable_data() {
        return [
            { tag: "360x480", w: 360, h: 480 },
            { tag: "400x600", w: 400, h: 600 },
            { tag: "640x480", w: 640, h: 480 },
            { tag: "400x800", w: 400, h: 800 }
        ]
    }
    function test_phoneControlsReachable(data) {
        setFeatures({ ar: true, tv: true })
        setTracks(8)
        var win = makeWindow(data.w, data.h)
        var names = ["remote_search", "remote_power", "remote_playlist", "remote_play", "remote_mute",
                     "remote_vol_minus", "remote_vol_plus", "remote_prev", "remote_fb", "remote_stop",
                     "remote_ff", "remote_nxt", "remotePhone_toggleqr", "remotePhone_vratio",
                     "remotePhone_v_ctrlbar", "remotePhone_leftChannel", "remotePhone_stereo", "remotePhone_rightChannel",
                     "remotePhone_tvmode", "remotePhone_sing", "rail_collections", "rail_logout",
                     "rail_admin", "rail_settings"]
        for (var t = 1; t <= 8; ++t)
            names.push("remotePhone_at" + t)
        for (var i = 0; i < names.length; ++i)
            verify(reachable(win, find(win, names[i])), names[i] + " cannot be reached")
        checkCentred(win)
        // The bottom rows never scroll away: Stop shows without scrolling, and a tap on it answers.
        var middle = find(win, "remoteMiddle")
        middle.contentY = middle.originY + Math.max(0, middle.contentHeight - middle.height)
        var stop = find(win, "remote_stop")
        verify(inside(sceneRect(stop), win.width, win.height))
        mouseClick(stop)
        compare(framesUpToMarker(), [cmd("stop")])
        // Content that does not fit says so with a scroll bar that stays on screen.
        if (middle.contentHeight > middle.height + 1)
            tryVerify(function() { var b = find(win, "fitScrollBar"); return b.visible && b.opacity > 0 }, 1000, "no visible scroll bar")
    }

    // Eight audio tracks wrap inside the screen: no control lies outside the window, and the
    // rails and the transport row stay where one track leaves them.
    function test_manyTracksPushNothingOut_data() {
        return [ { tag: "360", w: 360, h: 800 }, { tag: "400", w: 400, h: 800 } ]
    }
    function test_manyTracksPushNothingOut(data) {
        var fixed = ["rail_admin", "rail_collections", "remote_stop", "remote_search", "remote_playlist"]
        setTracks(1)
        var win = makeWindow(data.w, data.h)
        var before = fixed.map(function(n) { return sceneRect(find(win, n)).x })
        setTracks(8)
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        for (var i = 0; i < fixed.length; ++i)
            fuzzyCompare(sceneRect(find(win, fixed[i])).x, before[i], 0.5)
        var controls = ["rail_admin", "rail_settings", "remote_playlist", "remote_nxt", "remotePhone_rightChannel"]
        for (var t = 1; t <= 8; ++t)
            controls.push("remotePhone_at" + t)
        for (i = 0; i < controls.length; ++i) {
            var r = sceneRect(find(win, controls[i]))
            verify(r.x >= 0 && r.x + r.w <= data.w + 0.5, controls[i] + " at x " + r.x + ".." + (r.x + r.w))
        }
    }

    // On wide layouts the menu's last row, the bar's transport controls and the remote's own
    // controls are reachable in a short window; the menu shows that it scrolls.
    function test_wideControlsReachable_data() {
        return [
            { tag: "1280x600", w: 1280, h: 600 },
            { tag: "700x600", w: 700, h: 600 },
            { tag: "1400x480", w: 1400, h: 480 }
        ]
    }
    function test_wideControlsReachable(data) {
        setTracks(8)
        var win = makeWindow(data.w, data.h)
        var names = ["menuRow_Logout", "menuRow_Settings", "bar_play", "bar_nxt", "bar_rightChannel",
                     "remote_search", "remote_power", "remote_mute", "remote_vratio", "remote_toggleqr"]
        if (!Responsive.isDesktop(data.w))
            names.push("remote_stop")
        for (var i = 0; i < names.length; ++i)
            verify(reachable(win, find(win, names[i])), names[i] + " cannot be reached")
        checkCentred(win)
        var list = find(win, "menuList")
        if (list.contentHeight > list.height + 1)
            tryVerify(function() { var b = find(win, "menuScrollBar"); return b.visible && b.opacity > 0 }, 1000,
                      "the menu does not show that it scrolls")
        var share = find(win, "menuRow_Share QR")
        verify(reachable(win, share))
        mouseClick(share, 20, share.height / 2)
        compare(ShellController.selectedMenuIndex, ScreenTable.ShareQR)
    }

    // The bar's slots never overlap and stay inside the bar at any wide width; the track slots
    // give way first, folding into one slot whose menu still reaches every track.
    function test_tabletBarSlotsFit_data() {
        var rows = []
        var widths = [650, 700, 800, 1024, 1280, 1920]
        var tracks = [0, 1, 5, 8]
        for (var i = 0; i < widths.length; ++i)
            for (var j = 0; j < tracks.length; ++j)
                rows.push({ tag: widths[i] + " " + tracks[j] + " tracks", w: widths[i], tracks: tracks[j] })
        return rows
    }
    function test_tabletBarSlotsFit(data) {
        setFeatures({ ar: true })
        setTracks(data.tracks)
        var bar = createTemporaryObject(barComponent, root, { width: data.w })
        verify(TestFrames.waitForNext(bar), "no frame drawn")
        var row = findChild(bar, "barSlots")
        var slots = []
        for (var i = 0; i < row.children.length; ++i) {
            var c = row.children[i]
            if (c.visible && c.width > 0 && c.height > 0 && c.objectName !== "")
                slots.push(c)
            // The tracks' own row holds one slot per track.
            for (var k = 0; c.objectName === "" && c.visible && k < c.children.length; ++k)
                if (c.children[k].visible && c.children[k].objectName !== "")
                    slots.push(c.children[k])
        }
        slots.sort(function(a, b) { return a.mapToItem(bar, 0, 0).x - b.mapToItem(bar, 0, 0).x })
        verify(slots.length >= 15)
        var end = 0
        for (i = 0; i < slots.length; ++i) {
            var x = slots[i].mapToItem(bar, 0, 0).x
            verify(x >= end - 0.5, slots[i].objectName + " overlaps the slot before it")
            verify(slots[i].width >= 36, slots[i].objectName + " is " + slots[i].width + " wide")
            end = x + slots[i].width
        }
        verify(end <= data.w + 0.5, "the slots end at " + end)
        // The ring fits its slot.
        var ring = findChild(bar, "bar_ringSlot")
        verify(ring.width >= 46)
        // Every track is at hand: as its own slot, or in the folded slot's menu.
        var folded = findChild(bar, "bar_tracks")
        for (var t = 1; t <= data.tracks; ++t) {
            var own = findChild(bar, "bar_at" + t)
            verify((own && own.visible) || (folded.visible && folded.menu.count === data.tracks),
                   "track " + t + " cannot be reached")
        }
    }

    // A folded track slot's menu sends the track tapped and marks the current one.
    function test_foldedTrackMenuSends() {
        setFeatures({ ar: true })
        setTracks(8)
        var bar = createTemporaryObject(barComponent, root, { width: 650 })
        verify(TestFrames.waitForNext(bar), "no frame drawn")
        var folded = findChild(bar, "bar_tracks")
        verify(folded.visible)
        pushAndWait('{"cuat": 2}', function() { return PlayerStateController.currentAudioTrack === 2 })
        compare(folded.label, "AT 2 ▾")
        TestPeer.clearFrames()
        mouseClick(folded)
        tryCompare(folded.menu, "opened", true)
        var entry = findChild(folded.menu.contentItem, "trackMenu_at7")
        compare(entry.text, "AT 7")
        verify(findChild(folded.menu.contentItem, "trackMenu_at2").font.bold)
        verify(!entry.font.bold)
        mouseClick(entry)
        compare(framesUpToMarker(), ["{'send':{'cmd':'atrack', 'opt':'7'}}"])
        tryCompare(folded.menu, "opened", false)
    }

    // The ring in the bar draws its whole track, so that 0 % and 28 % both read as a ring.
    function test_ringHasATrack() {
        var bar = createTemporaryObject(barComponent, root, { width: 1280 })
        var ring = findChild(bar, "bar_ringSlot").children[0]
        verify(ring.trackColor.a > 0)
    }

    // A notice lies over the phone's transport row without swallowing a tap on it.
    function test_snackBarLetsTapsThrough() {
        AdminAccess.granted = false
        var win = makeWindow(400, 800)
        mouseClick(find(win, "rail_admin"))
        var bar = find(win, "snackBar")
        tryCompare(bar, "visible", true)
        var stop = find(win, "remote_stop")
        var b = sceneRect(bar), r = sceneRect(stop)
        verify(r.y + r.h > b.y && r.y < b.y + b.h, "the notice does not cover Stop here")
        var cx = r.x + r.w / 2
        verify(cx > b.x && cx < b.x + b.w)
        TestPeer.clearFrames()
        mouseClick(stop)
        compare(framesUpToMarker(), [cmd("stop")])
        verify(bar.visible)
    }

    // On a phone, Escape, Alt+Left and the mouse's back button act like the screen's back
    // arrow; a screen not built yet has that arrow too.
    function test_backKeys_data() {
        return [
            { tag: "escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier },
            { tag: "alt+left", key: Qt.Key_Left, modifiers: Qt.AltModifier },
            { tag: "mouse back button", button: Qt.BackButton }
        ]
    }
    function test_backKeys(data) {
        var win = makeWindow(400, 800, ScreenTable.ShareQR)
        tryVerify(function() { return findChild(win.contentItem, "shareQRScreen") !== null })
        var arrow = find(win, "backButton")
        verify(arrow.visible)
        win.requestActivate()
        tryCompare(win, "active", true)
        if (data.button !== undefined)
            mouseClick(find(win, "mainArea"), 200, 400, data.button)
        else
            keyClick(data.key, data.modifiers)
        tryCompare(ShellController, "selectedMenuIndex", ScreenTable.RemoteControl)
    }

    // Escape closes an open dialog first; it does not also leave the screen.
    function test_escapeClosesADialogFirst() {
        var win = makeWindow(400, 800, ScreenTable.ShareQR)
        tryVerify(function() { return findChild(win.contentItem, "shareQRScreen") !== null })
        win.requestActivate()
        tryCompare(win, "active", true)
        var dialog = createTemporaryObject(dialogComponent, win.contentItem)
        dialog.open()
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(ShellController.selectedMenuIndex, ScreenTable.ShareQR)
        keyClick(Qt.Key_Escape)
        tryCompare(ShellController, "selectedMenuIndex", ScreenTable.RemoteControl)
    }
    Component {
        id: dialogComponent
        PowerOffDialog {}
    }

    // Wide layouts keep Escape and the mouse's back button for themselves: the screens there
    // have no back arrow.
    function test_noBackOnWideLayouts() {
        var win = makeWindow(1280, 800, ScreenTable.ShareQR)
        tryVerify(function() { return findChild(win.contentItem, "shareQRScreen") !== null })
        win.requestActivate()
        tryCompare(win, "active", true)
        verify(!ShellController.backOffered)
        // A shortcut acts while its key is delivered: had Escape gone back, it would have by now.
        keyClick(Qt.Key_Escape)
        mouseClick(find(win, "mainArea"), 200, 400, Qt.BackButton)
        compare(ShellController.selectedMenuIndex, ScreenTable.ShareQR)
    }
}
}
