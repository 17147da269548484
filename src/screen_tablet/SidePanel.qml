import QtQuick
import Tuneloft

// Beside the main area: the current playlist while the side-playlist flag is set, else nothing.
Item {
    id: panel
    objectName: "sidePlaylistPanel"
    property bool shown

    // getSidePlaylistScreen: the current playlist screen is not built yet.
    Loader {
        anchors.fill: parent
        active: panel.shown
        sourceComponent: PlaceholderScreen { name: "PlaylistScreen" }
    }
}
