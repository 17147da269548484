import QtQuick
import Tuneloft.Core

// Beside the main area: the current playlist while the side-playlist flag is set, else nothing.
Item {
    id: panel
    objectName: "sidePlaylistPanel"
    property bool shown: ShellController.sidePlaylist

    Loader {
        anchors.fill: parent
        active: panel.shown
        // By address: the playlist screen is compiled only when first shown.
        source: ShellParts.playlistScreen
    }
}
