import QtQuick
import QtQuick.Controls
import Tuneloft

// An app-bar button: a glyph in the theme colour beside a white caption.
AbstractButton {
    id: control
    property string glyph

    focusPolicy: Qt.StrongFocus
    padding: Theme.spacingSmall
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Row {
        spacing: Theme.spacingSmall
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            font.family: Theme.iconFont
            font.pixelSize: Theme.iconSize
            text: control.glyph
            color: Theme.primary
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: Theme.textColor
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.pressTint
             : control.visualFocus || control.hovered ? Theme.hoverTint : "transparent"
    }
}
