pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tuneloft

// The full-width control bar under the main area on tablet and desktop.
Item {
    id: bar
    objectName: "tabletBottomBar"
    readonly property color themeColor: Theme.primary
    readonly property bool glow: MyStorageController.settings.tabletctrlbarglow

    implicitHeight: Theme.barHeight

    Rectangle {
        anchors.fill: parent
        visible: bar.glow
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.mutedColor }
            GradientStop { position: 0.35; color: Theme.shadow }
            GradientStop { position: 0.65; color: Theme.shadow }
            GradientStop { position: 1.0; color: Theme.mutedColor }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Fixed slots share the width equally; the audio-track slots keep their own.
        Repeater {
            model: [
                { action: PlayerController.OnScreenControls, objectName: "bar_v_ctrlbar", icon: "radio_button_unchecked", label: "osd", name: "On-screen controls" },
                { action: PlayerController.Replay, objectName: "bar_replay", icon: "restart_alt", label: "replay", name: "Replay" },
                { action: PlayerController.PlayerPlaylist, objectName: "bar_v_playlist", icon: "list", label: "Plst", name: "Player playlist" },
                { action: PlayerController.NextInfo, objectName: "bar_nextinfo", icon: "info", label: "next", name: "Next item information" },
                { action: PlayerController.Previous, objectName: "bar_prev", icon: "skip_previous", label: "Prev", name: "Previous" },
                { action: PlayerController.StepBackward, objectName: "bar_fb", icon: "fast_rewind", label: "SB", name: "Step backward" },
                { action: PlayerController.VolumeDown, objectName: "bar_vol_minus", icon: "volume_down", label: "V-", name: "Volume down" }
            ]
            delegate: barSlot
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            PlayPauseRing {
                anchors.centerIn: parent
                buttonName: "bar_play"
                radius: 22
                lineWidth: 8
                progressColor: bar.themeColor
            }
        }
        Repeater {
            model: [
                { action: PlayerController.VolumeUp, objectName: "bar_vol_plus", icon: "volume_up", label: "V+", name: "Volume up" },
                { action: PlayerController.StepForward, objectName: "bar_ff", icon: "fast_forward", label: "SF", name: "Step forward" },
                { action: PlayerController.Next, objectName: "bar_nxt", icon: "skip_next", label: "Next", name: "Next" }
            ]
            delegate: barSlot
        }
        Item {
            visible: RemoteControlViewModel.singShown
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            TransportButton {
                objectName: "bar_sing"
                anchors.centerIn: parent
                playerAction: PlayerController.Sing
                accessibleName: "Sing"
                contentItem: Image {
                    source: "qrc:/assets/images/sing.png"
                    sourceSize.width: 36
                    sourceSize.height: 36
                }
            }
        }
        Repeater {
            model: [
                { action: PlayerController.LeftChannel, objectName: "bar_achl", icon: "music_note", label: "L", name: "Left channel" },
                { action: PlayerController.Stereo, objectName: "bar_achs", icon: "music_note", label: "S", name: "Stereo" },
                { action: PlayerController.RightChannel, objectName: "bar_achr", icon: "music_note", label: "R", name: "Right channel" }
            ]
            delegate: barSlot
        }
        AudioTrackButtons {
            namePrefix: "bar_at"
            color: bar.themeColor
        }
    }

    Component {
        id: barSlot
        TransportButton {
            required property var modelData
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            objectName: modelData.objectName
            playerAction: modelData.action
            iconName: modelData.icon
            label: modelData.label
            accessibleName: modelData.name
            color: bar.themeColor
        }
    }
}
