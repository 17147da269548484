import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Playlist

// The menu of one playlist row. One menu serves every row, so it stays open while the list
// below it changes.
Menu {
    id: menu
    objectName: "playlistRowMenu"

    property int row: -1
    property string filepath
    readonly property bool currentRow: row === PlaylistController.playlist.currentIndex
    readonly property bool watched: PlaylistController.isWatched(filepath, WatchedItems.paths)

    // Entries, reachable by tests and by name.
    readonly property alias watchedEntry: watchedEntry
    readonly property alias fileNameEntry: fileNameEntry
    readonly property alias removeEntry: removeEntry

    function openFor(row, filepath, anchor) {
        menu.row = row
        menu.filepath = filepath
        const p = anchor.mapToItem(menu.parent, 0, anchor.height)
        menu.x = Math.max(0, Math.min(p.x + anchor.width - menu.width, menu.parent.width - menu.width))
        menu.y = p.y
        menu.open()
    }

    MenuEntry {
        objectName: "menuMoveUp"
        visible: menu.row > 0
        glyph: "arrow_upward"
        text: qsTr("Move up")
        onTriggered: PlaylistController.moveRow(menu.row, menu.row - 1)
    }
    MenuEntry {
        objectName: "menuMoveDown"
        visible: menu.row >= 0 && menu.row < PlaylistController.playlist.count - 1
        glyph: "arrow_downward"
        text: qsTr("Move down")
        onTriggered: PlaylistController.moveRow(menu.row, menu.row + 2)
    }
    MenuEntry {
        id: watchedEntry
        objectName: "menuWatched"
        tickable: true
        ticked: menu.watched
        glyph: menu.watched ? "check_box" : "check_box_outline_blank"
        text: qsTr("Set %1").arg(WatchedItems.shownMarker)
        onTriggered: PlaylistController.toggleWatched(menu.row)
    }
    MenuEntry {
        id: fileNameEntry
        objectName: "menuFileName"
        visible: !menu.currentRow
        tickable: true
        ticked: LibraryDetailController.fullPath
        glyph: LibraryDetailController.fullPath ? "check_box" : "check_box_outline_blank"
        text: qsTr("Show File Name")
        onTriggered: LibraryDetailController.fullPath = !LibraryDetailController.fullPath
    }
    MenuEntry {
        id: removeEntry
        objectName: "menuRemove"
        // The row that plays is never removed.
        visible: menu.row >= 0 && !menu.currentRow && PlaylistController.removeAllowed
        glyph: "delete"
        glyphColor: Theme.dangerColor
        text: qsTr("Remove From Playlist")
        onTriggered: PlaylistController.removeRow(menu.row)
    }
}
