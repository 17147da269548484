import QtQuick
import QtQuick.Shapes
import Tuneloft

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

    Shape {
        anchors.fill: parent
        // Smooth edges without a multisampled window.
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            // A negative width draws nothing; 0 would still draw a hairline.
            strokeColor: ring.trackColor
            strokeWidth: ring.trackColor.a > 0 ? ring.lineWidth : -1
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.arcRadius
                radiusY: ring.arcRadius
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.progressColor
            strokeWidth: ring.fill > 0 ? ring.lineWidth : -1
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.arcRadius
                radiusY: ring.arcRadius
                startAngle: 90
                sweepAngle: 360 * Math.min(Math.max(ring.fill, 0), 1)
            }
        }
    }
}
