import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// An outlined button: a glyph over a small caption.
AbstractButton {
    id: control
    property string glyph

    focusPolicy: Qt.StrongFocus
    implicitWidth: 72
    implicitHeight: 48
    Accessible.role: Accessible.Button
    // Named by what it sends.
    Accessible.name: qsTr("Send %1").arg(control.text)
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Column {
        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: Theme.iconFont
            font.pixelSize: Theme.iconSize
            text: control.glyph
            color: Theme.accent
        }
        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.text
            font.pixelSize: 10
            color: Theme.textColor
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.pressTint : "transparent"
        border.width: 1
        border.color: control.visualFocus ? Theme.accent : Theme.mutedColor
    }
}
