import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tuneloft

// The theme colour dialog. A pick applies at once; both buttons only close the dialog.
Dialog {
    id: dialog
    objectName: "colorPickerDialog"
    title: qsTr("Color picker")
    modal: true
    anchors.centerIn: Overlay.overlay
    // The style's shadowed background does not show in offscreen pictures; a plain one does.
    background: Rectangle { radius: 2; color: dialog.Material.dialogColor }

    MaterialColorPicker {
        current: Theme.primary
        onPicked: (colour) => SettingsFormController.setThemeColor(colour)
    }

    footer: DialogButtonBox {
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
