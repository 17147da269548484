import QtQuick
import QtQuick.Controls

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
        radius: 6
        color: control.down ? Qt.rgba(1, 1, 1, 0.16) : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: "white"
    }
}
