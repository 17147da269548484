import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// The video screens' queue menu: the same video on the player server's playlist. The owner
// sends; "Video Info" shows only where the owner has it.
Menu {
    id: menu
    objectName: "videoQueueMenu"
    property bool showInfo: false

    signal addToPlaylist()
    signal addToNext()
    signal playNow()
    signal info()

    background: Rectangle {
        implicitWidth: 220
        radius: Theme.radius
        color: Theme.snackBarColor
        border.width: 1
        border.color: Theme.dividerColor
    }

    LibraryMenuEntry {
        objectName: "videoAddToPlaylist"
        text: qsTr("Add to Playlist")
        onTriggered: menu.addToPlaylist()
    }
    LibraryMenuEntry {
        objectName: "videoAddToNext"
        text: qsTr("Add to Next")
        onTriggered: menu.addToNext()
    }
    LibraryMenuEntry {
        objectName: "videoPlayNow"
        glyph: "play_arrow"
        text: qsTr("Play Now")
        onTriggered: menu.playNow()
    }
    MenuSeparator {
        visible: menu.showInfo
        height: visible ? implicitHeight : 0
    }
    LibraryMenuEntry {
        objectName: "videoInfo"
        visible: menu.showInfo
        glyph: "info"
        text: qsTr("Video Info")
        onTriggered: menu.info()
    }
}
