import QtQuick
import Tuneloft.Core
import Tuneloft.Remote

// A button that asks the player for one of its actions when pressed.
IconButton {
    property int playerAction: PlayerController.Play

    onClicked: PlayerController.transport(playerAction)
}
