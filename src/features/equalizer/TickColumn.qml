pragma ComponentBehavior: Bound
import QtQuick
import Tuneloft.Core

// Twenty small tick marks spread along a band's slider; they carry no values.
Item {
    id: ticks
    implicitWidth: 6

    Repeater {
        model: 20
        Rectangle {
            required property int index
            width: ticks.width
            height: 1
            y: ticks.height * (index + 0.5) / 20
            color: Theme.mutedColor
        }
    }
}
