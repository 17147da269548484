pragma ComponentBehavior: Bound

import QtQuick
import Tuneloft.Core
import Tuneloft.Remote

// The full-width control bar under the main area on tablet and desktop. Fixed slots share the
// width equally; the audio-track slots keep their natural width while everything fits, and
// when it does not they give way first, folding into one slot with a menu of the tracks.
Item {
    id: bar
    objectName: "tabletBottomBar"
    readonly property color themeColor: Theme.accent
    readonly property bool glow: AppSettings.settings.tabletctrlbarglow

    // The narrowest a fixed slot gets: at the narrowest wide layout every slot still fits.
    readonly property int slotMinWidth: 36
    readonly property int ringRadius: 22
    readonly property int ringSlotMinWidth: 2 * ringRadius + 2
    readonly property int trackCount: Math.max(0, RemoteControlViewModel.audioTrackCount)
    readonly property int trackSlotWidth: Theme.touchTarget + 4
    readonly property int fixedCount: 14 + (RemoteControlViewModel.singShown ? 1 : 0)
    readonly property bool tracksFolded: trackCount > 0
        && width < fixedCount * slotMinWidth + ringSlotMinWidth + trackCount * trackSlotWidth
    // What the fixed slots and the ring share.
    readonly property real sharedWidth: width - (tracksFolded ? 0 : trackCount * trackSlotWidth)
    readonly property int sharingCount: fixedCount + (tracksFolded ? 1 : 0)
    readonly property real ringSlotWidth: Math.max(ringSlotMinWidth, sharedWidth / (sharingCount + 1))
    readonly property real slotWidth: Math.max(0, (sharedWidth - ringSlotWidth) / sharingCount)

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

    Row {
        objectName: "barSlots"
        height: parent.height

        Repeater {
            model: [
                { action: PlayerController.OnScreenControls, objectName: "bar_v_ctrlbar", icon: "radio_button_unchecked", label: qsTr("osd"), name: qsTr("On-screen controls") },
                { action: PlayerController.Replay, objectName: "bar_replay", icon: "restart_alt", label: qsTr("replay"), name: qsTr("Replay") },
                { action: PlayerController.PlayerPlaylist, objectName: "bar_v_playlist", icon: "list", label: qsTr("Plst"), name: qsTr("Player playlist") },
                { action: PlayerController.NextInfo, objectName: "bar_nextinfo", icon: "info", label: qsTr("next"), name: qsTr("Next item information") },
                { action: PlayerController.Previous, objectName: "bar_prev", icon: "skip_previous", label: qsTr("Prev"), name: qsTr("Previous") },
                { action: PlayerController.StepBackward, objectName: "bar_fb", icon: "fast_rewind", label: qsTr("SB"), name: qsTr("Step backward") },
                { action: PlayerController.VolumeDown, objectName: "bar_vol_minus", icon: "volume_down", label: qsTr("V-"), name: qsTr("Volume down") }
            ]
            delegate: barSlot
        }
        Item {
            objectName: "bar_ringSlot"
            width: bar.ringSlotWidth
            height: parent.height
            PlayPauseRing {
                anchors.centerIn: parent
                buttonName: "bar_play"
                radius: bar.ringRadius
                lineWidth: 8
                progressColor: bar.themeColor
            }
        }
        Repeater {
            model: [
                { action: PlayerController.VolumeUp, objectName: "bar_vol_plus", icon: "volume_up", label: qsTr("V+"), name: qsTr("Volume up") },
                { action: PlayerController.StepForward, objectName: "bar_ff", icon: "fast_forward", label: qsTr("SF"), name: qsTr("Step forward") },
                { action: PlayerController.Next, objectName: "bar_nxt", icon: "skip_next", label: qsTr("Next"), name: qsTr("Next") }
            ]
            delegate: barSlot
        }
        TransportButton {
            objectName: "bar_sing"
            visible: RemoteControlViewModel.singShown
            width: bar.slotWidth
            height: parent.height
            playerAction: PlayerController.Sing
            accessibleName: qsTr("Sing")
            contentItem: Image {
                source: "qrc:/assets/images/sing.png"
                sourceSize.width: 36
                sourceSize.height: 36
                fillMode: Image.PreserveAspectFit
            }
        }
        Repeater {
            model: [
                { action: PlayerController.LeftChannel, objectName: "bar_leftChannel", icon: "music_note", label: qsTr("L"), name: qsTr("Left channel") },
                { action: PlayerController.Stereo, objectName: "bar_stereo", icon: "music_note", label: qsTr("S"), name: qsTr("Stereo") },
                { action: PlayerController.RightChannel, objectName: "bar_rightChannel", icon: "music_note", label: qsTr("R"), name: qsTr("Right channel") }
            ]
            delegate: barSlot
        }
        Row {
            visible: !bar.tracksFolded
            height: parent.height
            AudioTrackButtons {
                namePrefix: "bar_at"
                color: bar.themeColor
                buttonWidth: bar.trackSlotWidth
            }
        }
        TrackMenuButton {
            objectName: "bar_tracks"
            visible: bar.tracksFolded
            width: bar.slotWidth
            height: parent.height
            color: bar.themeColor
        }
    }

    Component {
        id: barSlot
        TransportButton {
            required property var modelData
            width: bar.slotWidth
            height: parent ? parent.height : Theme.barHeight
            objectName: modelData.objectName
            playerAction: modelData.action
            iconName: modelData.icon
            label: modelData.label
            accessibleName: modelData.name
            color: bar.themeColor
            checked: modelData.action === PlayerStateController.currentChannelAction
        }
    }
}
