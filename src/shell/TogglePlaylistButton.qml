import QtQuick
import Tuneloft.Core

// The strip between the main area and the side playlist: shows or hides it.
ToggleStrip {
    objectName: "togglePlaylistButton"
    iconObjectName: "togglePlaylistIcon"
    pointsRight: ShellController.sidePlaylist
    Accessible.name: ShellController.sidePlaylist ? qsTr("Hide playlist") : qsTr("Show playlist")
    onActivated: ShellController.toggleSidePlaylist()
}
