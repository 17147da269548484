import QtQuick
import Tuneloft

// A button that sends transport commands, in order, when pressed.
IconButton {
    property string command
    property var sequence: [command]

    onClicked: {
        for (var i = 0; i < sequence.length; ++i)
            WebsocketController.sendCommandToPlayer(Commands.transport(sequence[i]))
    }
}
