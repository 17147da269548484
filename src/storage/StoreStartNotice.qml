import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core

// At start, when the saved data was damaged, could not be read, or held values of the wrong
// type: what happened to it and what that means, until the user has read it.
Dialog {
    id: dialog
    objectName: "storeStartNotice"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Theme.spacing : 360, Theme.formMaxWidth)
    modal: true
    visible: StoreStatus.startNotice !== ""
    closePolicy: Popup.CloseOnEscape
    title: qsTr("Saved data")
    // Drawn by us: the software renderer leaves the style's dialog body see-through.
    background: Rectangle { color: Theme.snackBarColor; radius: Theme.radius }

    // As the content item it takes the dialog's width; its height follows the wrapped text.
    contentItem: PlainLabel {
        objectName: "storeStartNoticeText"
        text: StoreStatus.startNotice
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        Button {
            objectName: "storeStartNoticeOk"
            text: qsTr("OK")
            flat: true
            focus: true
            activeFocusOnTab: true
            Accessible.name: qsTr("OK")
            Layout.rightMargin: Theme.spacingSmall
            onClicked: dialog.close()
        }
    }

    onClosed: StoreStatus.dismissStartNotice()
}
