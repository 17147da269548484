import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// An outlined text button of the admin panel; its label colour tells the state it stands for.
AbstractButton {
    id: control
    property color color: Theme.textColor
    property int fontSize: 14

    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    padding: Theme.spacing
    leftPadding: Theme.spacingMedium
    rightPadding: Theme.spacingMedium
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, 36)

    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: PlainLabel {
        text: control.text
        color: control.color
        font.pixelSize: control.fontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.pressTint : control.hovered || control.visualFocus ? Theme.hoverTint : "transparent"
        border.width: control.visualFocus ? 2 : 1
        border.color: Theme.withAlpha(control.color, 0.6)
    }
}
