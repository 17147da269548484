import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Settings

// The theme colour dialog. A pick applies at once; both buttons only close the dialog.
Dialog {
    id: dialog
    objectName: "colorPickerDialog"
    title: qsTr("Color picker")
    modal: true
    Overlay.modal: DialogDim {}
    anchors.centerIn: Overlay.overlay
    // The style's shadowed background does not show in offscreen pictures; a plain one does,
    // on the surface the accent is made to read on.
    background: Rectangle { radius: 2; color: Theme.surfaceColor }
    header: DialogTitle { text: dialog.title }

    MaterialColorPicker {
        current: Theme.primary
        onPicked: (colour) => SettingsFormController.setThemeColor(colour)
    }

    footer: DialogButtonBox {
        background: Item { implicitHeight: 52 }
        Button {
            objectName: "colorPickerCancel"
            text: qsTr("CANCEL")
            flat: true
            onClicked: dialog.close()
        }
        Button {
            objectName: "colorPickerOk"
            text: qsTr("OK")
            flat: true
            onClicked: dialog.close()
        }
    }
}
