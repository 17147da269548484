import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// A short notice at the bottom of the window: a bold title over a message. It lies over the
// window but takes no input, so a tap on a control under it still reaches that control.
Rectangle {
    id: bar
    objectName: "snackBar"
    property string title
    property string message
    property int timeout: 3000
    readonly property bool opened: shown

    property bool shown: false

    function show(title, message) {
        bar.title = title
        bar.message = message
        open()
    }
    function open() {
        shown = true
        timer.restart()
    }
    function close() {
        shown = false
        timer.stop()
    }

    parent: Overlay.overlay
    z: 1000
    visible: shown
    width: Math.min(parent ? parent.width - 32 : 320, 520)
    height: column.implicitHeight + 28
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 24 : 0
    radius: 4
    color: Theme.snackBarColor

    Column {
        id: column
        x: 14
        y: 14
        width: bar.width - 28
        spacing: Theme.spacingSmall
        Accessible.role: Accessible.AlertMessage
        Accessible.name: bar.title + " " + bar.message
        PlainLabel {
            objectName: "snackBarTitle"
            width: parent.width
            text: bar.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
            color: Theme.textColor
        }
        PlainLabel {
            objectName: "snackBarMessage"
            width: parent.width
            text: bar.message
            textFormat: Text.PlainText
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
