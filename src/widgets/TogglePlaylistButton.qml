import QtQuick
import Tuneloft

// The strip between the main area and the side playlist: shows or hides it.
ToggleStrip {
    objectName: "togglePlaylistButton"
    iconObjectName: "togglePlaylistIcon"
    pointsRight: TabletMainController.sidePlaylist
    Accessible.name: TabletMainController.sidePlaylist ? "Hide playlist" : "Show playlist"
    onActivated: TabletMainController.toggleSidePlaylist()
}
