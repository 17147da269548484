import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Remote

// Asks before the player's computer is switched off. The stored admin key goes out whether
// or not the user is an admin: the player decides. finished always reports false, which the
// callers ignore.
Dialog {
    id: dialog
    objectName: "confirmPoerOff"

    signal finished(bool result)

    function confirmPoerOff() {
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: DialogDim {}
    background: Rectangle { radius: 2; color: Theme.surfaceColor }
    header: DialogTitle { text: dialog.title }
    title: qsTr("Player Power Off")

    PlainLabel {
        text: qsTr("Are you sure?")
    }

    // A plain row keeps "No" before "Yes" whatever the platform's button order.
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "powerOffNo"
            text: qsTr("No")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "powerOffYes"
            text: qsTr("Yes")
            flat: true
            Layout.rightMargin: 8
            onClicked: {
                PlayerController.powerOff()
                dialog.close()
            }
        }
    }

    onClosed: finished(false)
}
