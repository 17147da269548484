import QtQuick
import Tuneloft.Core
import Tuneloft.Remote

// The compact transport bar at the bottom of the list screens on a phone.
Item {
    id: bar
    objectName: "miniMobileRemoteBar"
    readonly property color themeColor: Theme.primary

    implicitHeight: Theme.miniBarHeight
    implicitWidth: row.implicitWidth + 24

    // Glow in the theme colour, then the black body with rounded top corners.
    Rectangle {
        anchors.fill: body
        anchors.margins: -3
        radius: body.radius + 3
        color: bar.themeColor
        opacity: 0.35
    }
    Rectangle {
        id: body
        anchors.fill: parent
        radius: 16
        color: Theme.shadow
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: Theme.shadow
        }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        TransportRow {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textColor
            entries: [
                { action: PlayerController.Previous, objectName: "mini_prev", icon: "skip_previous", name: qsTr("Previous") },
                { action: PlayerController.StepBackward, objectName: "mini_fb", icon: "fast_rewind", name: qsTr("Step backward") }
            ]
        }
        PlayPauseRing {
            anchors.verticalCenter: parent.verticalCenter
            buttonName: "mini_play"
            radius: 22
            lineWidth: 8
            progressColor: Theme.textColor
        }
        TransportRow {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textColor
            entries: [
                { action: PlayerController.StepForward, objectName: "mini_ff", icon: "fast_forward", name: qsTr("Step forward") },
                { action: PlayerController.Next, objectName: "mini_nxt", icon: "skip_next", name: qsTr("Next") }
            ]
        }
    }
}
