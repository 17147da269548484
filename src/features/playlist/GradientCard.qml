import QtQuick
import Tuneloft.Core

// The rows of the playlist screens: near-black fading into the theme colour, or plain black
// for the selected one.
Rectangle {
    id: card
    property bool selected: false
    // Darkest end of the fade; the theme has no such shade of its own.
    readonly property color nearBlack: "#141414"
    readonly property Gradient fade: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: card.nearBlack }
        GradientStop { position: 1.0; color: Theme.primary }
    }

    radius: Theme.radius
    color: Theme.shadow
    gradient: selected ? null : fade
}
