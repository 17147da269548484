import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// An app-bar button: a glyph in the theme colour beside a white caption, or over it where the
// bar is narrow.
AbstractButton {
    id: control
    property string glyph
    property bool stacked: false
    // What it asks the player for, for a screen reader.
    property string accessibleName: text

    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    padding: Theme.spacingSmall
    implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, Theme.touchTarget)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, Theme.touchTarget)
    Accessible.role: Accessible.Button
    Accessible.name: control.accessibleName
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Grid {
        columns: control.stacked ? 1 : 2
        columnSpacing: Theme.spacingSmall
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter
        PlainText {
            font.family: Theme.iconFont
            font.pixelSize: Theme.iconSize
            text: control.glyph
            color: Theme.accent
        }
        PlainText {
            text: control.text
            color: Theme.textColor
            font.pixelSize: control.stacked ? Theme.captionFontSize + 1 : 14
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.pressTint
             : control.visualFocus || control.hovered ? Theme.hoverTint : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: Theme.accent
    }
}
