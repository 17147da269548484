import QtQuick
import Tuneloft.Core

// One glyph of the Material Icons font, by ligature name.
PlainText {
    property string name
    property int size: Theme.iconSize
    text: name
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
