import QtQuick
import QtQuick.Window
import QtTest
import Tuneloft
import TestSupport

// Many audio tracks in a desktop window: the transport controls keep their size and place, the
// tracks get what room is left and every one of them can still be chosen.
Item {
    id: root
    width: 400
    height: 300

TestCase {
    id: tc
    name: "TrackRoom"
    when: windowShown

    Component {
        id: windowComponent
        Window {
            visible: true
            MainScreen { anchors.fill: parent }
        }
    }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }

    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        return frames.slice(0, frames.indexOf(cmd("marker")))
    }

    function setTracks(n) {
        TestPeer.push(JSON.stringify({ audiotracks: n }))
        tryVerify(function() { return PlayerStateController.audioTrackCount === n }, 3000)
    }

    function sceneRect(item) {
        var p = item.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, w: item.width, h: item.height }
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
    }

    function init() {
        ShellController.sidePlaylist = false
        ShellController.show(ScreenTable.RemoteControl)
        TestPeer.clearFrames()
    }

    function cleanup() {
        setTracks(3)
    }

    function test_transportKeepsItsRoom_data() {
        return [
            { tag: "1280, 32 tracks, menu folded", w: 1280, h: 800, tracks: 32, menuCollapsed: true },
            { tag: "1280, 32 tracks, menu open", w: 1280, h: 800, tracks: 32, menuCollapsed: false },
            { tag: "1280, 64 tracks, short window", w: 1280, h: 480, tracks: 64, menuCollapsed: false },
            { tag: "650, 32 tracks", w: 650, h: 600, tracks: 32, menuCollapsed: true },
            { tag: "650, 32 tracks, menu open", w: 650, h: 600, tracks: 32, menuCollapsed: false }
        ]
    }
    function test_transportKeepsItsRoom(data) {
        ShellController.menuCollapsed = data.menuCollapsed
        setTracks(data.tracks)
        var win = createTemporaryObject(windowComponent, tc, { width: data.w, height: data.h })
        verify(win)
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        var bar = findChild(win.contentItem, "tabletBottomBar")
        verify(bar && bar.visible)

        // Each transport control is at least as wide as it wants to be and lies inside the window.
        for (var name of ["bar_prev", "bar_fb", "bar_vol_minus", "bar_vol_plus", "bar_ff", "bar_nxt"]) {
            var c = findChild(bar, name)
            verify(c && c.visible, name)
            // Where there is room, a control's own width; at the narrowest wide window, the
            // bar's smallest slot.
            var least = data.w >= 1280 ? c.implicitWidth : bar.slotMinWidth
            verify(c.width >= least - 0.5, name + " is " + c.width + " wide, less than " + least)
            var r = sceneRect(c)
            verify(r.x >= -0.5 && r.x + r.w <= data.w + 0.5, name + " lies outside the window")
        }
        var ring = findChild(bar, "bar_ringSlot")
        verify(ring.width >= bar.ringSlotMinWidth, "the ring slot is " + ring.width + " wide")
        verify(findChild(bar, "bar_play").width > 0)

        // The tracks gave way: folded into one slot, which lies inside the window too.
        var folded = findChild(bar, "bar_tracks")
        verify(folded.visible)
        var fr = sceneRect(folded)
        verify(fr.x + fr.w <= data.w + 0.5, "the track slot lies outside the window")

        // Its menu stays inside the window, scrolls, and the last track can be chosen.
        mouseClick(folded)
        tryCompare(folded.menu, "opened", true)
        var menu = folded.menu
        compare(menu.count, data.tracks)
        var box = menu.contentItem
        var mr = sceneRect(box)
        verify(mr.y >= -0.5 && mr.y + mr.h <= data.h + 0.5, "the menu runs out of the window: " + JSON.stringify(mr))
        verify(mr.h < box.contentHeight, "a menu of " + data.tracks + " tracks needs to scroll here")
        box.positionViewAtEnd()
        var last
        tryVerify(function() { last = findChild(box, "trackMenu_at" + data.tracks); return last && last.visible })
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        var lr = sceneRect(last)
        verify(lr.y >= mr.y - 0.5 && lr.y + lr.h <= mr.y + mr.h + 0.5, "the last track is not in view")
        TestPeer.clearFrames()
        mouseClick(last)
        compare(framesUpToMarker(), ["{'send':{'cmd':'atrack', 'opt':'" + data.tracks + "'}}"])
        tryCompare(menu, "opened", false)
    }
}
}
