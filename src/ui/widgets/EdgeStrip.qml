import QtQuick
import Tuneloft.Core

// The narrow strip at each side of the wide layouts: black at the bottom, theme colour at the top.
Rectangle {
    width: Theme.edgeStripWidth
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.primary }
        GradientStop { position: 1; color: Theme.shadow }
    }
}
