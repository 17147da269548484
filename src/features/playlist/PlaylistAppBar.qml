import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Playlist
import Tuneloft.Remote

// The playlist's bar: on a phone a back arrow and the title, then repeat, shuffle, clear and
// save spread over the width; save carries the number of entries.
ToolBar {
    id: bar
    property bool phone: false

    signal clearRequested()
    signal saved()

    implicitHeight: Theme.toolBarHeight
    background: Rectangle { color: Theme.barShade }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        IconButton {
            objectName: "backButton"
            visible: bar.phone
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            color: Theme.primary
            onClicked: ShellController.back()
        }
        PlainLabel {
            objectName: "screenTitle"
            visible: bar.phone
            text: qsTr("Playlist")
            color: Theme.primary
            font.pixelSize: Theme.titleFontSize
            font.bold: true
        }
        Item { Layout.fillWidth: true }
        // Shows the mode the player reports: lit while it repeats, "repeat one" for one entry.
        IconButton {
            objectName: "playlistRepeat"
            readonly property string mode: PlayerStateController.repeatMode
            readonly property bool on: PlaylistController.repeatOn(mode)
            iconName: PlaylistController.repeatGlyph(mode)
            checked: on
            color: on ? Theme.primary : Theme.mutedColor
            accessibleName: qsTr("Repeat: %1").arg(mode)
            onClicked: PlayerController.transport(PlayerController.Repeat)
        }
        Item { Layout.fillWidth: true }
        IconButton {
            objectName: "playlistShuffle"
            iconName: "shuffle"
            accessibleName: qsTr("Shuffle")
            onClicked: PlayerController.transport(PlayerController.Shuffle)
        }
        Item { Layout.fillWidth: true }
        IconButton {
            objectName: "playlistClear"
            iconName: "delete_forever"
            accessibleName: qsTr("Clear playlist")
            onClicked: bar.clearRequested()
        }
        Item { Layout.fillWidth: true }
        IconButton {
            id: save
            objectName: "playlistSave"
            iconName: "save"
            accessibleName: qsTr("Save playlist")
            onClicked: if (PlayerController.transport(PlayerController.SavePlaylist)) bar.saved()
            Rectangle {
                objectName: "playlistCountBadge"
                anchors.right: parent.right
                anchors.top: parent.top
                width: Math.max(height, countText.implicitWidth + 6)
                height: countText.implicitHeight + 2
                radius: height / 2
                color: Theme.dangerColor
                PlainLabel {
                    id: countText
                    objectName: "playlistCount"
                    anchors.centerIn: parent
                    text: PlaylistController.playlist.count
                    color: Theme.textColor
                    font.pixelSize: 10
                }
            }
        }
        Item { Layout.fillWidth: true }
    }

    BackShortcut { enabled: bar.phone && bar.visible }
}
