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
            playerAction: PlayerController.ToggleQr
            iconName: "qr_code"
            label: "TV"
            accessibleName: "QR code on the player"
        }
        // Its label names the ratio a tap switches to.
        TransportButton {
            objectName: "remotePhone_vratio"
            playerAction: PlayerController.Ratio
            iconName: "aspect_ratio"
            label: RemoteControlViewModel.ratioTarget
            accessibleName: "Switch ratio to " + RemoteControlViewModel.ratioTarget
        }
        TransportButton {
            objectName: "remotePhone_v_ctrlbar"
            playerAction: PlayerController.OnScreenControls
            iconName: "trip_origin"
            label: "osd"
            accessibleName: "On-screen controls"
        }
    }
    TransportRow {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        entries: [
            { action: PlayerController.LeftChannel, objectName: "remotePhone_achl", icon: "music_note", label: "L", name: "Left channel" },
            { action: PlayerController.Stereo, objectName: "remotePhone_achs", icon: "music_note", label: "S", name: "Stereo" },
            { action: PlayerController.RightChannel, objectName: "remotePhone_achr", icon: "music_note", label: "R", name: "Right channel" }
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
            onClicked: TabletMainController.selectedMenuIndex = ScreenTable.WebView
        }
        ImageButton {
            objectName: "remotePhone_sing"
            visible: RemoteControlViewModel.singShown
            source: "qrc:/assets/images/sing.png"
            accessibleName: "Sing"
            onClicked: PlayerController.transport(PlayerController.Sing)
        }
    }
}
