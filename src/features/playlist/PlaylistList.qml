pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Playlist
import Tuneloft.Remote

// The current playlist, one card per entry. The model changes rows in place, so delegates,
// the scroll position and an open menu survive a new list from the player.
ListView {
    id: list
    objectName: "playlistList"

    // Where the row menu opens (an item that outlives the delegates).
    required property PlaylistRowMenu rowMenu
    // The gap a dragged row would be dropped into, or -1.
    property int dropGap: -1

    model: PlaylistController.playlist
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: PlaylistController.rowHeight * 4
    ScrollBar.vertical: ScrollBar {}
    // Tab gives the list the focus: the arrows move the ring, Enter plays the row, Space or
    // Menu open its menu.
    activeFocusOnTab: true
    FocusRing {
        parent: list.contentItem
        target: list.currentItem
        shown: list.activeFocus
    }
    Keys.onReturnPressed: PlaylistController.playRow(list.currentIndex)
    Keys.onEnterPressed: PlaylistController.playRow(list.currentIndex)
    Keys.onSpacePressed: list.openCurrent()
    Keys.onMenuPressed: list.openCurrent()
    // Ctrl+Up and Ctrl+Down move the current entry, as a drag of its handle does.
    Keys.onPressed: event => {
        if ((event.modifiers & Qt.ControlModifier) && (event.key === Qt.Key_Up || event.key === Qt.Key_Down)) {
            list.moveCurrent(event.key === Qt.Key_Up ? -1 : 1)
            event.accepted = true
        }
    }
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Playlist")

    // The ring goes with the entry; the rows change when the player sends the new order.
    function moveCurrent(step) {
        const from = list.currentIndex
        if (PlaylistController.moveRow(from, step < 0 ? from - 1 : from + 2))
            list.currentIndex = from + step
    }

    function openCurrent() {
        const row = list.currentItem as PlaylistRow
        if (row)
            list.rowMenu.openFor(list.currentIndex, row.filepath, row.menuAnchor)
    }

    delegate: PlaylistRow {
        id: entry
        width: list.width
        playingRow: entry.index === PlayerStateController.currentIndex
        showFileName: LibraryDetailController.fullPath
        watched: PlaylistController.isWatched(entry.filepath, WatchedItems.paths)
        onTapped: PlaylistController.scrollToIndex(PlaylistController.playlist.currentIndex)
        onMenuRequested: (anchor) => list.rowMenu.openFor(entry.index, entry.filepath, anchor)
        onDragMoved: (centreY) => list.dropGap = PlaylistController.gapAt(centreY, list.count)
        onDropped: (centreY) => {
            list.dropGap = -1
            PlaylistController.moveRow(entry.index, PlaylistController.gapAt(centreY, list.count))
        }
    }

    // Shows where a dragged row would land.
    Rectangle {
        parent: list.contentItem
        visible: list.dropGap >= 0
        y: list.dropGap * PlaylistController.rowHeight - height / 2
        width: list.width
        height: 3
        z: 3
        color: Theme.primary
    }

    NumberAnimation {
        id: scroller
        target: list
        property: "contentY"
        duration: 2000
        easing.type: Easing.InQuad
    }

    Connections {
        target: PlaylistController
        function onScrollRequested(index, offset) {
            // Clamped to what the list can scroll, so the last rows do not overshoot.
            const top = list.originY - list.topMargin
            const bottom = Math.max(top, list.originY + list.contentHeight + list.bottomMargin - list.height)
            scroller.stop()
            scroller.to = Math.max(top, Math.min(offset + list.originY, bottom))
            scroller.start()
        }
    }
}
