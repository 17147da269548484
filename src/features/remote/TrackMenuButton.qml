pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Remote

// One slot for all audio tracks where there is no room for a slot each: it names the current
// track and opens a menu of them all.
IconButton {
    id: button
    readonly property int current: PlayerStateController.currentAudioTrack
    readonly property alias menu: tracks

    iconName: "mic"
    label: qsTr("AT %1 ▾").arg(current)
    accessibleName: qsTr("Audio tracks")
    onClicked: tracks.open()

    // Opens above the button; with more tracks than the window is high it stays inside the
    // window and scrolls.
    Popup {
        id: tracks
        objectName: "trackMenu"
        readonly property int count: entries.count
        readonly property alias list: entries
        y: -height
        padding: 0
        margins: Theme.spacing
        contentItem: ListView { // qmllint disable deferred-property-id
            id: entries
            objectName: "trackList"
            implicitWidth: Math.max(button.width * 2, 2 * Theme.touchTarget)
            implicitHeight: contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            model: RemoteControlViewModel.audioTrackCount
            delegate: ItemDelegate {
                required property int index
                readonly property int track: index + 1
                objectName: "trackMenu_at" + track
                width: ListView.view.width
                text: qsTr("AT %1").arg(track)
                font.bold: track === button.current
                onClicked: {
                    PlayerController.audioTrack(track)
                    tracks.close()
                }
            }
        }
    }
}
