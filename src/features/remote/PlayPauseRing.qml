import QtQuick
import Tuneloft.Core
import Tuneloft.Remote

// The play state as a progress ring with the play/pause control in its centre.
Item {
    id: root
    property real radius: 22
    property real lineWidth: 8
    property real fill: RemoteControlViewModel.percentFill
    property color progressColor: Theme.textColor
    // The whole circle shows faintly, so that any fill reads as a share of it.
    property color trackColor: Theme.withAlpha(progressColor, 0.25)
    property color iconColor: Theme.textColor
    property int iconSize: 24
    property alias buttonName: button.objectName
    readonly property alias button: button

    implicitWidth: ring.implicitWidth
    implicitHeight: ring.implicitHeight

    ProgressRing {
        id: ring
        anchors.centerIn: parent
        radius: root.radius
        lineWidth: root.lineWidth
        fill: root.fill
        progressColor: root.progressColor
        trackColor: root.trackColor
        Accessible.name: qsTr("Progress")
        valueText: RemoteControlViewModel.positionText
    }
    TransportButton {
        id: button
        anchors.centerIn: parent
        playerAction: PlayerController.Play
        iconName: RemoteControlViewModel.showsPlayIcon ? "play_arrow" : "pause"
        accessibleName: RemoteControlViewModel.showsPlayIcon ? qsTr("Play") : qsTr("Pause")
        color: root.iconColor
        iconSize: root.iconSize
        background: null
    }
}
