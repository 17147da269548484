import QtQuick
import Tuneloft

// The rows only a phone shows under the volume row: player toggles, channels, audio
// tracks, and the TV Mode and sing pictures.
Column {
    id: column
    spacing: 6

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        TransportButton {
            objectName: "remotePhone_toggleqr"
            command: "toggleqr"
            iconName: "qr_code"
            label: "TV"
            accessibleName: "QR code on the player"
        }
        // Its label names the ratio a tap switches to.
        TransportButton {
            objectName: "remotePhone_vratio"
            command: "vratio"
            iconName: "aspect_ratio"
            label: RemoteControlViewModel.ratioTarget
            accessibleName: "Switch ratio to " + RemoteControlViewModel.ratioTarget
        }
        TransportButton {
            objectName: "remotePhone_v_ctrlbar"
            command: "v_ctrlbar"
            iconName: "trip_origin"
            label: "osd"
            accessibleName: "On-screen controls"
        }
    }
    TransportRow {
        anchors.horizontalCenter: parent.horizontalCenter
        namePrefix: "remotePhone_"
        spacing: 16
        entries: [
            { command: "achl", icon: "music_note", label: "L", name: "Left channel" },
            { command: "achs", icon: "music_note", label: "S", name: "Stereo" },
            { command: "achr", icon: "music_note", label: "R", name: "Right channel" }
        ]
    }
    Row {
        objectName: "remote_audioTracks"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        AudioTrackButtons { namePrefix: "remotePhone_at" }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        ImageButton {
            objectName: "remotePhone_tvmode"
            visible: RemoteControlViewModel.tvModeShown
            source: "qrc:/assets/images/tvmode.png"
            accessibleName: "TV Mode"
            onClicked: TabletMainController.selectedMenuIndex = 123
        }
        ImageButton {
            objectName: "remotePhone_sing"
            visible: RemoteControlViewModel.singShown
            source: "qrc:/assets/images/sing.png"
            accessibleName: "Sing"
            onClicked: WebsocketController.sendCommandToPlayer(Commands.transport("sing"))
        }
    }
}
