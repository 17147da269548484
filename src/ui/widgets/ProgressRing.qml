import QtQuick
import Tuneloft.Core

// A circular progress indicator whose arc starts at the bottom and runs clockwise.
// radius is the outer radius; fill runs from 0 to 1.
Item {
    id: ring
    property real radius: 22
    property real lineWidth: 8
    property real fill: 0
    property color progressColor: Theme.textColor
    property color trackColor: "transparent"

    readonly property real arcRadius: Math.max(radius - lineWidth / 2, 0)

    implicitWidth: 2 * radius
    implicitHeight: 2 * radius
    Accessible.role: Accessible.ProgressBar
    // The value as a percentage, under the names a screen reader reads a range by; this Qt
    // offers a progress bar no value of its own, so it is also told as the description.
    readonly property int value: Math.round(Math.max(0, Math.min(1, ring.fill)) * 100)
    readonly property int minimumValue: 0
    readonly property int maximumValue: 100
    property string valueText: qsTr("%1%").arg(ring.value)
    Accessible.description: ring.valueText

    RingArc {
        objectName: "ringArc"
        anchors.centerIn: parent
        width: 2 * ring.radius
        height: 2 * ring.radius
        lineWidth: ring.lineWidth
        fill: ring.fill
        color: ring.progressColor
        trackColor: ring.trackColor
    }
}
