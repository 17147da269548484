import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// A picture that acts as a button.
AbstractButton {
    id: control
    property url source
    property string accessibleName
    property int size: 48

    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    padding: 2
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Image {
        source: control.source
        sourceSize.width: control.size
        sourceSize.height: control.size
        fillMode: Image.PreserveAspectFit
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.pressTint : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: Theme.textColor
    }
}
