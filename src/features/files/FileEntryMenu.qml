import QtQuick
import QtQuick.Controls
import Tuneloft.Playlist

// The menu of one listed file: play it here (where offered), then the three ways to queue it
// on the player.
Menu {
    id: menu
    objectName: "fileEntryMenu"

    property int row: -1
    property bool localOffered: false

    readonly property alias playLocalEntry: playLocalEntry
    readonly property alias addToListEntry: addToListEntry
    readonly property alias addToNextEntry: addToNextEntry
    readonly property alias playNowEntry: playNowEntry

    signal playLocal(int row)
    signal addToPlaylist(int row)
    signal addToNext(int row)
    signal playNow(int row)

    function openFor(row, anchor) {
        menu.row = row
        const p = anchor.mapToItem(menu.parent, 0, anchor.height)
        menu.x = Math.max(0, Math.min(p.x + anchor.width - menu.width, menu.parent.width - menu.width))
        menu.y = p.y
        menu.open()
    }

    MenuEntry {
        id: playLocalEntry
        objectName: "filePlayLocal"
        visible: menu.localOffered
        enabled: menu.localOffered
        glyph: "tablet"
        text: qsTr("Play Local")
        onTriggered: menu.playLocal(menu.row)
    }
    MenuEntry {
        id: addToListEntry
        objectName: "fileAddToList"
        glyph: "playlist_add"
        text: qsTr("Add to Playlist")
        onTriggered: menu.addToPlaylist(menu.row)
    }
    MenuEntry {
        id: addToNextEntry
        objectName: "fileAddToNext"
        glyph: "queue_play_next"
        text: qsTr("Add to Next")
        onTriggered: menu.addToNext(menu.row)
    }
    MenuEntry {
        id: playNowEntry
        objectName: "filePlayNow"
        glyph: "play_arrow"
        text: qsTr("Play Now")
        onTriggered: menu.playNow(menu.row)
    }
}
