pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Remote

// One "AT n" button per audio track the player reports; the track it plays shows as current.
Repeater {
    id: tracks
    property string namePrefix
    property color color: Theme.primary
    property int iconSize: 24
    // 0 keeps each button's natural width.
    property real buttonWidth: 0

    model: RemoteControlViewModel.audioTrackCount
    IconButton {
        required property int index
        readonly property int track: index + 1
        objectName: tracks.namePrefix + track
        iconName: "mic"
        label: qsTr("AT %1").arg(track)
        accessibleName: qsTr("Audio track %1").arg(track)
        color: tracks.color
        iconSize: tracks.iconSize
        checked: track === PlayerStateController.currentAudioTrack
        // Natural width in the tablet bar, with a small margin.
        Layout.leftMargin: 2
        Layout.rightMargin: 2
        width: tracks.buttonWidth > 0 ? tracks.buttonWidth : implicitWidth
        onClicked: PlayerController.audioTrack(track)
    }
}
