pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tuneloft

// One slot for all audio tracks where there is no room for a slot each: it names the current
// track and opens a menu of them all.
IconButton {
    id: button
    readonly property int current: ServerDataController.currentAudioTrack
    readonly property alias menu: tracks

    iconName: "mic"
    label: "AT " + current + " ▾"
    accessibleName: "Audio tracks"
    onClicked: tracks.open()

    Popup {
        id: tracks
        objectName: "trackMenu"
        readonly property int count: entries.count
        y: -height
        padding: 0
        Column {
            Repeater {
                id: entries
                model: RemoteControlViewModel.audioTrackCount
                ItemDelegate {
                    required property int index
                    readonly property int track: index + 1
                    objectName: "trackMenu_at" + track
                    width: Math.max(implicitWidth, button.width * 2)
                    text: "AT " + track
                    font.bold: track === button.current
                    onClicked: {
                        PlayerController.audioTrack(track)
                        tracks.close()
                    }
                }
            }
        }
    }
}
