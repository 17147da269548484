import QtQuick
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Remote

// Shows or hides the on-screen keyboard beside the library browser and the artist filter; the
// flag is shared, so the panel keeps its state between the two. Only offered once the player
// sent a key layout.
IconButton {
    objectName: "keyboardToggle"
    visible: PlayerStateController.keyboardLayouts.count > 0
    iconName: "keyboard"
    iconSize: Theme.transportIconSize
    accessibleName: qsTr("On-screen keyboard")
    color: LibraryDetailController.keyboardShown ? Theme.mutedColor : Theme.accent
    onClicked: LibraryDetailController.keyboardShown = !LibraryDetailController.keyboardShown
}
