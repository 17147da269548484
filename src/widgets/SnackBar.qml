import QtQuick
import QtQuick.Controls
import Tuneloft

// A short notice at the bottom of its parent: a bold title over a message.
Popup {
    id: bar
    objectName: "snackBar"
    property string title
    property string message
    property int timeout: 3000

    function show(title, message) {
        bar.title = title
        bar.message = message
        open()
        timer.restart()
    }

    parent: Overlay.overlay
    width: Math.min(parent ? parent.width - 32 : 320, 520)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 24 : 0
    padding: 14
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 4
        color: Theme.snackBarColor
    }
    contentItem: Column {
        spacing: Theme.spacingSmall
        Accessible.role: Accessible.AlertMessage
        Accessible.name: bar.title + " " + bar.message
        Label {
            objectName: "snackBarTitle"
            text: bar.title
            font.bold: true
            color: Theme.textColor
        }
        Label {
            objectName: "snackBarMessage"
            width: parent.width
            text: bar.message
            wrapMode: Text.Wrap
            color: Theme.textColor
        }
    }

    Timer {
        id: timer
        interval: bar.timeout
        onTriggered: bar.close()
    }
}
