import QtQuick
import QtQuick.Controls
import Tuneloft

// A glyph of the icon font, optionally over a small label. Tab reaches it; Space,
// Enter and Return press it.
AbstractButton {
    id: control

    property string iconName
    property string label
    property color color: MyStorageController.settings.themeColor
    property int iconSize: 24
    property int labelSize: 8
    // What a screen reader says; an icon alone has no text of its own.
    property string accessibleName: label

    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    padding: 4
    implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, 36)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, 36)

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Item {
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        Column {
            id: column
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: control.iconName !== ""
                font.family: "Material Icons"
                font.pixelSize: control.iconSize
                text: control.iconName
                color: control.color
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: control.label !== ""
                font.pixelSize: control.labelSize
                text: control.label
                color: control.color
            }
        }
    }

    background: Rectangle {
        radius: 6
        color: control.down ? Qt.rgba(1, 1, 1, 0.16)
             : control.visualFocus || control.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: control.color
    }
}
