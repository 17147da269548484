import QtQuick
import QtQuick.Layouts
import Tuneloft

// The full-width control bar under the main area on tablet and desktop.
Item {
    id: bar
    objectName: "tabletBottomBar"
    readonly property color themeColor: MyStorageController.settings.themeColor
    readonly property bool glow: MyStorageController.settings.tabletctrlbarglow

    implicitHeight: 60

    Rectangle {
        anchors.fill: parent
        visible: bar.glow
        gradient: Gradient {
            GradientStop { position: 0.0; color: "grey" }
            GradientStop { position: 0.35; color: "black" }
            GradientStop { position: 0.65; color: "black" }
            GradientStop { position: 1.0; color: "grey" }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Fixed slots share the width equally; the audio-track slots keep their own.
        Repeater {
            model: [
                { command: "v_ctrlbar", icon: "radio_button_unchecked", label: "osd", name: "On-screen controls" },
                { command: "replay", sequence: ["stop", "play"], icon: "restart_alt", label: "replay", name: "Replay" },
                { command: "v_playlist", icon: "list", label: "Plst", name: "Player playlist" },
                { command: "nextinfo", icon: "info", label: "next", name: "Next item information" },
                { command: "prev", icon: "skip_previous", label: "Prev", name: "Previous" },
                { command: "fb", icon: "fast_rewind", label: "SB", name: "Step backward" },
                { command: "vol_minus", icon: "volume_down", label: "V-", name: "Volume down" }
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
                { command: "vol_plus", icon: "volume_up", label: "V+", name: "Volume up" },
                { command: "ff", icon: "fast_forward", label: "SF", name: "Step forward" },
                { command: "nxt", icon: "skip_next", label: "Next", name: "Next" }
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
                command: "sing"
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
                { command: "achl", icon: "music_note", label: "L", name: "Left channel" },
                { command: "achs", icon: "music_note", label: "S", name: "Stereo" },
                { command: "achr", icon: "music_note", label: "R", name: "Right channel" }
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
            objectName: "bar_" + modelData.command
            command: modelData.command
            sequence: modelData.sequence || [modelData.command]
            iconName: modelData.icon
            label: modelData.label
            accessibleName: modelData.name
            color: bar.themeColor
        }
    }
}
