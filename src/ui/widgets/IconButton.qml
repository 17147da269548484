import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// A glyph of the icon font, optionally over a small label. Tab reaches it; Space,
// Enter and Return press it. `checked` marks the one of a group the player reports as current.
AbstractButton {
    id: control

    property string iconName
    property string label
    property color color: Theme.accent
    property int iconSize: Theme.iconSize
    property int labelSize: Theme.captionFontSize
    // What a screen reader says; an icon alone has no text of its own.
    property string accessibleName: label

    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    padding: Theme.spacingSmall
    implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, Theme.touchTarget)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, Theme.touchTarget)

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    // This Qt tells a screen reader nothing of a disabled control: it is said in words.
    Accessible.description: control.enabled ? "" : qsTr("Not available")
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    // The glyph and label are centred in a box sized by them; that takes an id, so this content is
    // built at once rather than deferred.
    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        Column {
            id: column
            anchors.centerIn: parent
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: control.iconName !== ""
                font.family: Theme.iconFont
                font.pixelSize: control.iconSize
                text: control.iconName
                color: control.color
            }
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: control.label !== ""
                font.pixelSize: control.labelSize
                text: control.label
                color: control.color
            }
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.pressTint
             : control.checked ? Theme.withAlpha(control.color, 0.18)
             : control.visualFocus || control.hovered ? Theme.hoverTint : "transparent"
        border.width: control.visualFocus || control.checked ? 1 : 0
        border.color: control.color
    }
}
