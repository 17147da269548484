import QtQuick
import Tuneloft.Core

// The keyboard focus mark, drawn inside its box: a light line between two dark ones, so that
// on any surface, light, dark or a picture, one of them stands out at least 3:1, and unlike the
// theme-coloured look of a lit or checked control.
Rectangle {
    color: "transparent"
    radius: Theme.radius
    border.width: 2 * Theme.focusHaloWidth + Theme.focusLineWidth
    border.color: Theme.focusHaloColor

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.focusHaloWidth
        color: "transparent"
        radius: Math.max(0, Theme.radius - Theme.focusHaloWidth)
        border.width: Theme.focusLineWidth
        border.color: Theme.focusColor
    }
}
