import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtMultimedia
import Tuneloft.Core
import Tuneloft.Playback

// The media player of the video screens with its controls: seek bar with elapsed and total
// time, play/pause, volume and full screen. It never starts by itself. Keys while it has
// focus: Space plays or pauses, F switches full screen, Escape leaves it; a double click
// switches it too. A server that sends whole files only is played from the start, without
// seeking, and the video says so.
FocusScope {
    id: surface
    objectName: "videoSurface"

    property url source
    property bool fullScreen: false
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
    readonly property bool buffering: player.mediaStatus === MediaPlayer.LoadingMedia
                                      || player.mediaStatus === MediaPlayer.BufferingMedia
                                      || player.mediaStatus === MediaPlayer.StalledMedia
    readonly property bool loaded: opensWith(player.mediaStatus)
    readonly property int duration: player.duration // qmllint disable type
    readonly property int position: player.position // qmllint disable type
    readonly property real playbackRate: player.playbackRate
    readonly property bool seekable: player.seekable
    // The server sends whole files only: no seeking.
    readonly property bool wholeFileOnly: feed.sequential
    // The control row, for what must not lie over it.
    readonly property Item controlRow: controls

    signal opened()
    signal failed(string error)
    signal ended()

    function opensWith(status) {
        return status !== MediaPlayer.NoMedia && status !== MediaPlayer.LoadingMedia
               && status !== MediaPlayer.InvalidMedia
    }
    function play() { player.play() }
    function pause() { player.pause() }
    function seek(ms) { player.setPosition(ms) }
    function focusVideo() {
        if (!surface.destroying)
            stage.forceActiveFocus()
    }
    property bool destroying: false
    function toggle() {
        if (surface.playing)
            player.pause()
        else
            player.play()
    }

    // The window goes full screen with the video, and back to how it was.
    property int windowVisibilityBefore: Window.Windowed
    onFullScreenChanged: {
        // The stage changes parent, which drops the keyboard focus of whatever in it had it
        // (the full screen button just pressed): the video takes it, so its keys work.
        Qt.callLater(surface.focusVideo)
        const w = surface.Window.window
        if (!w)
            return
        if (fullScreen) {
            surface.windowVisibilityBefore = w.visibility
            w.visibility = Window.FullScreen
        } else if (w.visibility === Window.FullScreen) {
            w.visibility = surface.windowVisibilityBefore
        }
    }
    Component.onDestruction: {
        destroying = true
        player.stop()
        if (fullScreen)
            fullScreen = false
    }

    // Escape leaves full screen wherever the focus is.
    Shortcut {
        sequence: "Esc"
        enabled: surface.fullScreen
        onActivated: surface.fullScreen = false
        onActivatedAmbiguously: surface.fullScreen = false
    }

    MediaFeed {
        id: feed
        player: player
        source: surface.source
    }

    MediaPlayer {
        id: player
        audioOutput: AudioOutput {
            id: audio
            volume: volumeSlider.value
        }
        videoOutput: videoOut
        onMediaStatusChanged: {
            // From the status itself: the loaded binding may not have followed it yet.
            if (surface.opensWith(mediaStatus) && !player.reported) {
                player.reported = true
                surface.opened()
            }
            if (mediaStatus === MediaPlayer.EndOfMedia) {
                // A stream read to its end cannot go back to the start: ask for it again.
                if (feed.sequential)
                    feed.reload()
                surface.ended()
            }
        }
        onErrorOccurred: (error, errorString) => surface.failed(errorString)
        property bool reported: false
    }

    // In full screen the stage moves over the whole window.
    Rectangle {
        id: stage
        objectName: "videoStage"
        parent: surface.fullScreen && surface.Window.window ? surface.Window.window.contentItem : surface
        z: surface.fullScreen ? 1000 : 0
        anchors.fill: parent
        color: Theme.shadow
        focus: true
        activeFocusOnTab: true
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Video")
        border.width: activeFocus ? 1 : 0
        border.color: Theme.primary

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Space) {
                surface.toggle()
                event.accepted = true
            } else if (event.key === Qt.Key_F) {
                surface.fullScreen = !surface.fullScreen
                event.accepted = true
            } else if (event.key === Qt.Key_Escape && surface.fullScreen) {
                surface.fullScreen = false
                event.accepted = true
            }
        }

        VideoOutput {
            id: videoOut
            objectName: "videoOutput"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: controls.top
            TapHandler {
                onTapped: stage.forceActiveFocus()
                onDoubleTapped: surface.fullScreen = !surface.fullScreen
            }
        }

        // A file with sound only says so instead of a black area.
        Column {
            anchors.centerIn: videoOut
            visible: surface.loaded && !player.hasVideo
            spacing: Theme.spacingSmall
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "music_note"
                size: 64
                color: Theme.mutedColor
            }
            PlainLabel {
                objectName: "videoSoundOnly"
                text: qsTr("Sound only")
                color: Theme.mutedColor
            }
        }

        PlainLabel {
            objectName: "videoSeekNote"
            anchors.left: videoOut.left
            anchors.right: videoOut.right
            anchors.top: videoOut.top
            anchors.margins: Theme.spacing
            visible: surface.wholeFileOnly
            text: qsTr("This server sends whole files only: the video plays from the start, without seeking.")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.secondaryTextColor
        }

        // While the player has nothing to show yet: black with a spinner.
        BusyIndicator {
            anchors.centerIn: videoOut
            running: !surface.loaded || surface.buffering
            visible: running
            Material.accent: Theme.infoColor
        }

        RowLayout {
            id: controls
            objectName: "videoControls"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacingSmall
            spacing: Theme.spacingSmall

            IconButton {
                objectName: "videoPlayPause"
                iconName: surface.playing ? "pause" : "play_arrow"
                accessibleName: surface.playing ? qsTr("Pause") : qsTr("Play")
                color: Theme.textColor
                enabled: surface.loaded
                onClicked: surface.toggle()
            }
            PlainLabel {
                objectName: "videoElapsed"
                text: VideoController.clockText(surface.position)
                color: Theme.textColor
            }
            Slider {
                id: seek
                objectName: "videoSeek"
                Layout.fillWidth: true
                Layout.minimumWidth: 60
                from: 0
                to: Math.max(surface.duration, 1)
                enabled: player.seekable
                value: pressed ? value : surface.position
                stepSize: 5000
                activeFocusOnTab: true
                // A screen reader reads a slider's range under these names.
                readonly property real minimumValue: from
                readonly property real maximumValue: to
                Accessible.name: qsTr("Position")
                Accessible.description: surface.wholeFileOnly ? qsTr("Seeking is off for this server") : ""
                Material.accent: Theme.infoColor
                onMoved: surface.seek(value)
            }
            PlainLabel {
                objectName: "videoTotal"
                text: VideoController.clockText(surface.duration)
                color: Theme.textColor
            }
            IconButton {
                objectName: "videoMute"
                iconName: audio.muted || volumeSlider.value === 0 ? "volume_off" : "volume_up"
                accessibleName: audio.muted ? qsTr("Sound on") : qsTr("Mute")
                color: Theme.textColor
                onClicked: audio.muted = !audio.muted
            }
            Slider {
                id: volumeSlider
                objectName: "videoVolume"
                Layout.preferredWidth: 90
                visible: surface.width >= 480
                from: 0
                to: 1
                value: 1
                stepSize: 0.05
                activeFocusOnTab: true
                readonly property real minimumValue: from
                readonly property real maximumValue: to
                Accessible.name: qsTr("Volume")
                Material.accent: Theme.infoColor
            }
            IconButton {
                objectName: "videoFullScreen"
                iconName: surface.fullScreen ? "fullscreen_exit" : "fullscreen"
                accessibleName: surface.fullScreen ? qsTr("Leave full screen") : qsTr("Full screen")
                color: Theme.textColor
                onClicked: surface.fullScreen = !surface.fullScreen
            }
        }
    }
}
