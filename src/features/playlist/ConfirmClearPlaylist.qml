import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Remote

// Asks before the player's current playlist is emptied. finished always reports false,
// which the callers ignore.
Dialog {
    id: dialog
    objectName: "confirmClearPlaylist"

    signal finished(bool result)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: DialogDim {}
    // Drawn by us: the software renderer leaves the style's dialog body see-through.
    background: Rectangle { radius: 2; color: Theme.surfaceColor }
    header: DialogTitle { text: dialog.title }
    title: qsTr("Are you sure?")

    PlainLabel {
        text: qsTr("Do you want to clear playlist")
    }

    // A plain row keeps "No" before "Yes" whatever the platform's button order.
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "clearNo"
            text: qsTr("No")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "clearYes"
            text: qsTr("Yes")
            flat: true
            Layout.rightMargin: 8
            onClicked: {
                PlayerController.transport(PlayerController.ClearPlaylist)
                dialog.close()
            }
        }
    }

    onClosed: finished(false)
}
