import QtQuick
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Remote

// Search, power and playlist, spread evenly.
RowLayout {
    id: row
    property real layoutWidth
    signal powerRequested()

    IconButton {
        objectName: "remote_search"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        iconName: "search"
        iconSize: Theme.largeIconSize
        accessibleName: qsTr("Search")
        onClicked: ShellController.show(ScreenTable.Library)
    }
    IconButton {
        id: powerButton
        objectName: "remote_power"
        Layout.fillWidth: true
        iconName: "power_settings_new"
        iconSize: Theme.largeIconSize
        color: Theme.dangerColor
        accessibleName: qsTr("Power off")
        // A box rounded at the bottom only: its top corners are clipped away.
        background: Item {
            clip: true
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -radius
                width: 56
                height: parent.height + radius
                radius: 16
                color: Theme.raisedTint
                border.width: 1
                border.color: powerButton.visualFocus ? Theme.dangerColor : Theme.withAlpha(Theme.dangerColor, 0.3)
            }
        }
        onClicked: row.powerRequested()
    }
    IconButton {
        objectName: "remote_playlist"
        Layout.fillWidth: true
        iconName: "playlist_play"
        iconSize: Theme.largeIconSize
        accessibleName: qsTr("Playlist")
        onClicked: RemoteControlViewModel.togglePlaylist(row.layoutWidth)
    }
}
