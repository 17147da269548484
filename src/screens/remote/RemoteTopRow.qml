import QtQuick
import QtQuick.Layouts
import Tuneloft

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
        iconSize: 30
        accessibleName: "Search"
        onClicked: TabletMainController.selectedMenuIndex = 1101
    }
    IconButton {
        id: powerButton
        objectName: "remote_power"
        Layout.fillWidth: true
        iconName: "power_settings_new"
        iconSize: 30
        color: "red"
        accessibleName: "Power off"
        // A box rounded at the bottom only: its top corners are clipped away.
        background: Item {
            clip: true
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -radius
                width: 56
                height: parent.height + radius
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.10)
                border.width: 1
                border.color: powerButton.visualFocus ? "red" : Qt.rgba(1, 0, 0, 0.3)
            }
        }
        onClicked: row.powerRequested()
    }
    IconButton {
        objectName: "remote_playlist"
        Layout.fillWidth: true
        iconName: "playlist_play"
        iconSize: 30
        accessibleName: "Playlist"
        onClicked: RemoteControlViewModel.togglePlaylist(row.layoutWidth)
    }
}
