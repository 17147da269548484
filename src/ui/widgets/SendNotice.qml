import QtQuick
import Tuneloft.Core

// Says briefly what an action sent, or why nothing went out. A text the connection refused
// (a quote in it) is reported by the main area already, so it is not said twice.
SnackBar {
    id: notice
    objectName: "sendNotice"

    property string refusal

    // Runs `send` (an intent that returns whether its command went out) and reports it.
    function report(send, doneTitle, doneMessage) {
        notice.refusal = ""
        const sent = send()
        if (sent)
            notice.show(doneTitle, doneMessage)
        else if (notice.refusal === "")
            notice.show(qsTr("Not sent"), WebsocketController.connected ? qsTr("This item is no longer in the list.")
                                                                       : qsTr("Not connected to the player."))
        return sent
    }

    timeout: 2000

    Connections {
        target: WebsocketController
        function onCommandRefused(reason) { notice.refusal = reason }
    }
}
