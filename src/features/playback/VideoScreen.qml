import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Playback

// Plays VideoController's current address on this device: a TV channel's stream or an online
// video. Loading, buffering and errors show in words; the menu queues the same address on the
// player server. Leaving the screen stops the video.
Page {
    id: screen
    objectName: "videoScreen"
    background: Rectangle { color: Theme.shadow }

    property bool slowLoading: false
    readonly property var surface: surfaceLoader.item

    function goBack() {
        VideoController.pauseVideo()
        ShellController.show(VideoController.returnMenuIndex)
    }

    // The load starts once the screen has been drawn.
    Timer {
        interval: 0
        running: true
        onTriggered: VideoController.initializePlayer(VideoController.currentUrl)
    }
    Component.onDestruction: {
        VideoController.screenLeft()
        Platform.wakeLock = false
    }

    // The display stays on while the video plays.
    Binding {
        target: Platform
        property: "wakeLock"
        value: VideoController.playing
    }

    Timer {
        objectName: "slowLoadingTimer"
        interval: 3000
        running: true
        onTriggered: {
            if (VideoController.loading)
                screen.slowLoading = true
        }
    }

    Connections {
        target: VideoController
        function onPlayRequested() {
            if (screen.surface)
                screen.surface.play()
        }
        function onPauseRequested() {
            if (screen.surface)
                screen.surface.pause()
        }
    }

    header: VideoAppBar {
        tag: VideoController.sourceTag
        title: VideoController.displayTitle
        titleLoading: VideoController.titleLoading
        keysEnabled: !(screen.surface && screen.surface.fullScreen)
        onBack: screen.goBack()

        BusyIndicator {
            objectName: "videoBufferingSpinner"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: VideoController.buffering && !VideoController.youTube
            running: visible
        }
        Item {
            visible: !VideoController.youTube
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: VideoController.processing
                running: visible
            }
            IconButton {
                objectName: "videoAppBarPlayPause"
                anchors.fill: parent
                visible: !VideoController.processing
                iconName: VideoController.playing ? "pause" : "play_arrow"
                accessibleName: VideoController.playing ? qsTr("Pause") : qsTr("Play")
                color: Theme.textColor
                onClicked: VideoController.playPause()
            }
        }
        IconButton {
            objectName: "videoReload"
            iconName: "refresh"
            accessibleName: qsTr("Reload")
            color: Theme.textColor
            onClicked: VideoController.reloadVideo()
        }
        IconButton {
            id: menuButton
            objectName: "videoMenuButton"
            iconName: "tv"
            accessibleName: qsTr("Queue on the player")
            color: Theme.textColor
            onClicked: queueMenu.popup(menuButton, 0, menuButton.height)
        }
    }

    VideoQueueMenu {
        id: queueMenu
        onAddToPlaylist: VideoController.queue(QueueAction.AddToPlaylist)
        onAddToNext: VideoController.queue(QueueAction.AddToNext)
        onPlayNow: VideoController.queue(QueueAction.PlayNow)
    }

    // The media player, made for each load while it loads, under the views below.
    Loader {
        id: surfaceLoader
        anchors.fill: parent
        focus: true
        active: !VideoController.youTube && String(VideoController.playerSource) !== ""
        sourceComponent: Component {
            VideoSurface {
                id: videoSurface
                property int load: -1
                source: VideoController.playerSource
                Component.onCompleted: load = VideoController.loadNumber
                onOpened: VideoController.playerLoaded(load)
                onFailed: error => VideoController.playerFailed(load, error)
                onPlayingChanged: VideoController.playerStateChanged(load, playing, buffering)
                onBufferingChanged: VideoController.playerStateChanged(load, playing, buffering)
                focus: true
            }
        }
    }

    // The online video's embedded player; the web engine is loaded only for it.
    Loader {
        id: embeddedLoader
        objectName: "embeddedVideoLoader"
        anchors.fill: parent
        active: VideoController.webViewReady && String(VideoController.embedUrl) !== ""
        source: active ? ShellParts.embeddedVideo : ""
        onLoaded: VideoController.webViewCreated(VideoController.loadNumber)
        // The web engine is an optional package; without it the view cannot be made.
        readonly property bool engineMissing: status === Loader.Error
    }

    // Loading, error and empty states lie over the players.
    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
        visible: VideoController.loading || VideoController.errorMessage !== "" || !screen.showsVideo
        ColumnLayout {
            objectName: "videoLoadingView"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingLarge
            visible: VideoController.loading && !embeddedLoader.engineMissing
            spacing: Theme.spacing
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                running: parent.visible
            }
            PlainLabel {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Loading video...")
                color: Theme.textColor
            }
            PlainLabel {
                objectName: "videoSlowNotice"
                Layout.fillWidth: true
                visible: screen.slowLoading
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("This is taking longer than usual.\nPlease check your network connection.")
                color: Theme.warningColor
                font.pixelSize: Theme.captionFontSize
            }
            PlainLabel {
                Layout.fillWidth: true
                visible: VideoController.buffering && !VideoController.youTube
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Buffering...")
                color: Theme.mutedColor
            }
        }
        PlainLabel {
            objectName: "webEngineMissingNotice"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingLarge
            visible: embeddedLoader.engineMissing
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Online videos need the web engine, which is not installed. Install the package qml6-module-qtwebengine and start the remote again.")
            color: Theme.textColor
        }
        VideoErrorView {
            anchors.fill: parent
            visible: !VideoController.loading && VideoController.errorMessage !== ""
            message: VideoController.errorMessage
            showGoBack: true
            onRetry: VideoController.reloadVideo()
            onGoBack: screen.goBack()
        }
        PlainLabel {
            anchors.centerIn: parent
            visible: !VideoController.loading && VideoController.errorMessage === "" && !screen.showsVideo
            text: qsTr("No video loaded")
            color: Theme.textColor
        }
    }
    readonly property bool showsVideo: VideoController.webViewReady && embeddedLoader.item !== null
                                       || VideoController.videoReady
}
