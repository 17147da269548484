import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Playlist

// The menu of one item of a collection: its title, then the three ways to queue it.
Menu {
    id: menu
    objectName: "collectionItemMenu"

    property int row: -1
    property string itemTitle
    // The title's frame; the theme has no such blue.
    readonly property color titleBoxColor: "#1E88E5"

    readonly property alias addToListEntry: addToListEntry
    readonly property alias addToNextEntry: addToNextEntry
    readonly property alias playNowEntry: playNowEntry
    // Says whether each action went out.
    required property SendNotice notice

    function openFor(row, title, anchor) {
        menu.row = row
        menu.itemTitle = title
        const p = anchor.mapToItem(menu.parent, 0, anchor.height)
        menu.x = Math.max(0, Math.min(p.x + anchor.width - menu.width, menu.parent.width - menu.width))
        menu.y = p.y
        menu.open()
    }

    MenuItem {
        enabled: false
        contentItem: PlainLabel {
            padding: 4
            text: "  " + menu.itemTitle + "  "
            textFormat: Text.PlainText
            color: Theme.textColor
            background: Rectangle {
                radius: 6
                color: menu.titleBoxColor
            }
        }
    }
    MenuEntry {
        id: addToListEntry
        objectName: "itemAddToList"
        glyph: "playlist_add"
        text: qsTr("Add to Playlist")
        onTriggered: menu.notice.report(() => CollectionDetailController.queue(menu.row, QueueAction.AddToPlaylist), qsTr("Added to the playlist"),
                                        menu.itemTitle)
    }
    MenuEntry {
        id: addToNextEntry
        objectName: "itemAddToNext"
        glyph: "queue_play_next"
        text: qsTr("Add to Next")
        onTriggered: menu.notice.report(() => CollectionDetailController.queue(menu.row, QueueAction.AddToNext), qsTr("Plays next"),
                                        menu.itemTitle)
    }
    MenuEntry {
        id: playNowEntry
        objectName: "itemPlayNow"
        glyph: "play_arrow"
        text: qsTr("Play Now")
        onTriggered: menu.notice.report(() => CollectionDetailController.queue(menu.row, QueueAction.PlayNow), qsTr("Playing now"),
                                        menu.itemTitle)
    }
}
