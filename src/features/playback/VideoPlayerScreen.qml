import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Playback

// Plays a file of the player server's library or network drive on this device: asks the
// server for its address, then plays it. The menu queues the file on the player server and
// shows its details. Leaving the screen stops the video.
Page {
    id: screen
    objectName: "videoPlayerScreen"
    background: Rectangle { color: Theme.shadow }

    readonly property var surface: surfaceLoader.item

    function goBack() {
        ShellController.show(LocalFileController.backIndex)
    }
    function queue(action, title, message, color) {
        // Confirmed only once the command went out; the main area says when it did not.
        if (LocalFileController.queue(action)) {
            snack.color = color
            snack.show(title, message)
        }
    }

    Component.onCompleted: LocalFileController.screenShown()
    Component.onDestruction: {
        LocalFileController.screenLeft()
        Platform.wakeLock = false
    }

    Binding {
        target: Platform
        property: "wakeLock"
        value: screen.surface !== null && screen.surface.playing
    }

    header: VideoAppBar {
        tag: LocalFileController.sourceTag
        tagColor: Theme.primary
        title: LocalFileController.playTitle
        keysEnabled: !(screen.surface && screen.surface.fullScreen)
        onBack: screen.goBack()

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
        showInfo: true
        onAddToPlaylist: screen.queue(QueueAction.AddToPlaylist, qsTr("Add to Playlist"),
                                      qsTr("Added to playlist: %1").arg(LocalFileController.shortName), Theme.warningColor)
        onAddToNext: screen.queue(QueueAction.AddToNext, qsTr("Add to Next"),
                                  qsTr("Added to next: %1").arg(LocalFileController.shortName), Theme.infoColor)
        onPlayNow: screen.queue(QueueAction.PlayNow, qsTr("Play Now"),
                                qsTr("Playing: %1").arg(LocalFileController.shortName), Theme.successColor)
        onInfo: infoDialog.open()
    }

    VideoInfoDialog {
        id: infoDialog
        parent: Overlay.overlay
        filePath: LocalFileController.filePath
        durationMs: screen.surface && screen.surface.loaded ? screen.surface.duration : -1
        playbackRate: screen.surface ? screen.surface.playbackRate : 1.0
    }

    // Where snack bars usually go, the video's control row lies: they stand just above it,
    // and never higher than the app bar's lower edge.
    function snackBarY(snackHeight) {
        const overlay = snack.parent
        if (!overlay)
            return 0
        const fallback = overlay.height - snackHeight - 24
        const row = screen.surface ? screen.surface.controlRow : null
        // Read so that the place follows the window, the page and full screen.
        const watched = [overlay.width, overlay.height, screen.width, screen.height, screen.y,
                         screen.surface ? screen.surface.fullScreen : false, row ? row.y + row.height : 0]
        if (!row || !row.visible)
            return fallback
        const rowTop = row.mapToItem(overlay, 0, 0).y
        const pageTop = screen.surface.fullScreen ? 0 : screen.mapToItem(overlay, 0, screen.header ? screen.header.height : 0).y
        return Math.max(pageTop + Theme.spacing, rowTop - snackHeight - Theme.spacing)
    }

    SnackBar {
        id: snack
        objectName: "videoSnackBar"
        y: screen.snackBarY(height)
    }

    Loader {
        id: surfaceLoader
        anchors.fill: parent
        focus: true
        active: String(LocalFileController.fileUrl) !== ""
        sourceComponent: Component {
            VideoSurface {
                id: fileSurface
                property int lookup: -1
                source: LocalFileController.fileUrl
                focus: true
                Component.onCompleted: lookup = LocalFileController.lookupNumber
                onFailed: error => LocalFileController.playerFailed(lookup, error)
                // A player that never opens the file ends in the error view, not a spinner.
                Timer {
                    interval: 15000
                    running: !fileSurface.loaded
                    onTriggered: LocalFileController.playerFailed(fileSurface.lookup,
                                                                  qsTr("Video initialization timed out after 15 seconds"))
                }
            }
        }
    }

    BusyIndicator {
        objectName: "lookupSpinner"
        anchors.centerIn: parent
        visible: LocalFileController.lookupPending
        running: visible
    }

    VideoErrorView {
        anchors.fill: parent
        visible: !LocalFileController.lookupPending && LocalFileController.lookupError !== ""
        message: LocalFileController.lookupError
        messageColor: Theme.textColor
        showGoBack: true
        onRetry: LocalFileController.startLookup()
        onGoBack: screen.goBack()
    }
}
