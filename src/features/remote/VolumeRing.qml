import QtQuick
import Tuneloft.Core
import Tuneloft.Remote

// The volume as a ring; its centre toggles mute and shows the percent, or a red
// muted icon while muted.
Item {
    id: root
    property color color: Theme.primary
    property alias buttonName: button.objectName

    implicitWidth: ring.implicitWidth
    implicitHeight: ring.implicitHeight

    ProgressRing {
        id: ring
        anchors.centerIn: parent
        radius: 25
        lineWidth: 4
        fill: RemoteControlViewModel.volumeFill
        progressColor: root.color
        trackColor: Theme.withAlpha(root.color, 0.25)
        Accessible.name: qsTr("Volume")
    }
    TransportButton {
        id: button
        anchors.centerIn: parent
        playerAction: PlayerController.Mute
        readonly property bool muted: RemoteControlViewModel.muted
        iconName: muted ? "volume_off" : ""
        label: muted ? "" : RemoteControlViewModel.volumeText
        labelSize: 12
        color: muted ? Theme.dangerColor : root.color
        accessibleName: muted ? qsTr("Unmute") : qsTr("Mute")
        background: null
    }
}
