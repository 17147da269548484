pragma ComponentBehavior: Bound
import QtQuick

// The upload's loading animation: seven coloured dots chasing round a ring. Runs only while
// shown, so a finished upload leaves nothing animating.
Item {
    id: spinner
    // The rainbow, red to purple; the theme has no such set.
    readonly property var colours: ["#F44336", "#FF9800", "#FFEB3B", "#4CAF50", "#2196F3", "#3F51B5", "#9C27B0"]
    readonly property bool running: visible

    implicitWidth: 72
    implicitHeight: 72
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Uploading")

    Item {
        id: ring
        anchors.fill: parent
        Repeater {
            model: spinner.colours.length
            Rectangle {
                id: dot
                required property int index
                readonly property real angle: dot.index / spinner.colours.length * 2 * Math.PI
                width: ring.width / 6
                height: width
                radius: width / 2
                color: spinner.colours[dot.index]
                x: ring.width / 2 + Math.cos(dot.angle) * (ring.width / 2 - dot.width) - dot.width / 2
                y: ring.height / 2 + Math.sin(dot.angle) * (ring.height / 2 - dot.width) - dot.width / 2
                scale: 0.5 + dot.index / (spinner.colours.length * 2)
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
            running: spinner.running
        }
    }
}
