import QtQuick
import Tuneloft.Core
import Tuneloft.Remote

// The rows only a phone shows under the volume row: player toggles, channels, audio
// tracks, and the TV Mode and sing pictures.
Column {
    id: column
    // The track row wraps within this width instead of widening the screen.
    property real availableWidth: 360
    spacing: 6

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        TransportButton {
            objectName: "remotePhone_toggleqr"
            playerAction: PlayerController.ToggleQr
            iconName: "qr_code"
            label: qsTr("TV")
            accessibleName: qsTr("QR code on the player")
        }
        // Its label names the ratio a tap switches to.
        TransportButton {
            objectName: "remotePhone_vratio"
            playerAction: PlayerController.Ratio
            iconName: "aspect_ratio"
            label: RemoteControlViewModel.ratioTarget
            accessibleName: qsTr("Switch ratio to %1").arg(RemoteControlViewModel.ratioTarget)
        }
        TransportButton {
            objectName: "remotePhone_v_ctrlbar"
            playerAction: PlayerController.OnScreenControls
            iconName: "trip_origin"
            label: qsTr("osd")
            accessibleName: qsTr("On-screen controls")
        }
    }
    TransportRow {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        currentAction: PlayerStateController.currentChannelAction
        entries: [
            { action: PlayerController.LeftChannel, objectName: "remotePhone_leftChannel", icon: "music_note", label: qsTr("L"), name: qsTr("Left channel") },
            { action: PlayerController.Stereo, objectName: "remotePhone_stereo", icon: "music_note", label: qsTr("S"), name: qsTr("Stereo") },
            { action: PlayerController.RightChannel, objectName: "remotePhone_rightChannel", icon: "music_note", label: qsTr("R"), name: qsTr("Right channel") }
        ]
    }
    Flow {
        id: tracks
        objectName: "remote_audioTracks"
        readonly property real naturalWidth: Math.max(0, RemoteControlViewModel.audioTrackCount * (Theme.touchTarget + spacing) - spacing)
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(naturalWidth, Math.floor((column.availableWidth + spacing) / (Theme.touchTarget + spacing)) * (Theme.touchTarget + spacing) - spacing)
        spacing: 8
        AudioTrackButtons {
            namePrefix: "remotePhone_at"
            buttonWidth: Theme.touchTarget
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        ImageButton {
            objectName: "remotePhone_tvmode"
            visible: RemoteControlViewModel.tvModeShown
            source: "qrc:/assets/images/tvmode.png"
            accessibleName: qsTr("TV Mode")
            onClicked: ShellController.show(ScreenTable.WebView)
        }
        ImageButton {
            objectName: "remotePhone_sing"
            visible: RemoteControlViewModel.singShown
            source: "qrc:/assets/images/sing.png"
            accessibleName: qsTr("Sing")
            onClicked: PlayerController.transport(PlayerController.Sing)
        }
    }
}
