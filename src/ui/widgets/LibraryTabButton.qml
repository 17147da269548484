import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// An icon tab; the chosen one is in the theme colour.
TabButton {
    id: tab
    property string glyph
    property string accessibleName

    width: 96
    Accessible.name: accessibleName
    contentItem: Text {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.iconFont
        font.pixelSize: Theme.iconSize
        text: tab.glyph
        color: tab.checked ? Theme.primary : Theme.secondaryTextColor
    }
    background: Item { implicitHeight: 44 }
}
