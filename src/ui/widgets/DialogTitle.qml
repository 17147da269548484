import QtQuick
import Tuneloft.Core

// A dialog's title as the style sets it, but on the dialog's own surface: the style paints the
// title on a lighter grey of its own.
PlainLabel {
    elide: Text.ElideRight
    padding: 24
    bottomPadding: 0
    font.bold: true
    font.pixelSize: 16
    color: Theme.textColor
}
