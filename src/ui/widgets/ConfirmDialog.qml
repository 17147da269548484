import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core

// Asks before something that cannot be undone: "No" then "Yes". Only "Yes" emits
// confirmed; any other way of closing it does nothing. Its title and message are set where it
// is declared: changing them later makes the dialog lay itself out in a loop.
Dialog {
    id: dialog

    property string message
    signal confirmed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: DialogDim {}
    // Drawn by us: the software renderer leaves the style's dialog body see-through.
    background: Rectangle { radius: 2; color: Theme.surfaceColor }
    header: DialogTitle { text: dialog.title }

    PlainLabel {
        objectName: "confirmMessage"
        text: dialog.message
    }

    // A plain row keeps "No" before "Yes" whatever the platform's button order.
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "confirmNo"
            text: qsTr("No")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "confirmYes"
            text: qsTr("Yes")
            flat: true
            Layout.rightMargin: 8
            onClicked: {
                dialog.close()
                dialog.confirmed()
            }
        }
    }
}
