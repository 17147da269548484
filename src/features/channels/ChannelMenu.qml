import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Channels
import Tuneloft.Library

// The menu of one channel: its name, then what can be done with it. Queue commands go to the
// player, and the notice says whether they went out; "Play Local" only when the player allows it.
Menu {
    id: menu
    objectName: "channelMenu"

    property string channelName
    property string stream
    // Where this device's player returns to.
    property int returnIndex: ScreenTable.HomeTvShow
    // Says whether a queue command went out, or why not.
    required property SendNotice notice
    readonly property color titleBoxColor: "#1E88E5"
    readonly property color checkColor: "#4CAF50"
    readonly property bool watched: LibraryItemText.isWatched(WatchedItems.paths, menu.stream)

    background: Rectangle {
        implicitWidth: 240
        radius: Theme.radius
        color: Theme.snackBarColor
        border.width: 1
        border.color: Theme.dividerColor
    }

    function openFor(name, stream, anchor) {
        menu.channelName = name
        menu.stream = stream
        const p = anchor.mapToItem(menu.parent, 0, anchor.height)
        menu.x = Math.max(0, Math.min(p.x + anchor.width - menu.width, menu.parent.width - menu.width))
        menu.y = Math.max(0, Math.min(p.y, menu.parent.height - menu.implicitHeight))
        menu.open()
    }

    MenuItem {
        enabled: false
        contentItem: PlainLabel {
            padding: 4
            text: "  " + menu.channelName + "  "
            elide: Text.ElideRight
            font.bold: true
            color: Theme.textColor
            background: Rectangle {
                radius: 6
                color: menu.titleBoxColor
            }
        }
    }
    LibraryMenuEntry {
        objectName: "channelPlayLocal"
        visible: HomeTvShowController.localPlayAllowed
        glyph: "tablet"
        text: qsTr("Play Local")
        onTriggered: HomeTvShowController.playLocal(menu.stream, menu.channelName, menu.returnIndex)
    }
    LibraryMenuEntry {
        objectName: "channelAddToList"
        text: qsTr(" Add to Playlist")
        onTriggered: menu.notice.report(() => HomeTvShowController.queue(menu.stream, menu.channelName, QueueAction.AddToPlaylist),
                                        qsTr("Added to the playlist"), menu.channelName)
    }
    LibraryMenuEntry {
        objectName: "channelAddToNext"
        text: qsTr(" Add to Next")
        onTriggered: menu.notice.report(() => HomeTvShowController.queue(menu.stream, menu.channelName, QueueAction.AddToNext),
                                        qsTr("Plays next"), menu.channelName)
    }
    LibraryMenuEntry {
        objectName: "channelPlayNow"
        text: qsTr(" Play Now")
        onTriggered: menu.notice.report(() => HomeTvShowController.queue(menu.stream, menu.channelName, QueueAction.PlayNow),
                                        qsTr("Playing now"), menu.channelName)
    }
    LibraryMenuEntry {
        objectName: "channelWatched"
        glyph: menu.watched ? "check_box" : "check_box_outline_blank"
        glyphColor: menu.checkColor
        text: qsTr(" Mark as %1").arg(WatchedItems.shownMarker)
        onTriggered: WatchedItems.toggle(menu.stream)
    }
}
