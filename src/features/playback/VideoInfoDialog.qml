import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Playback

// "Video Information": the file, its length once the player knows it, and the speed.
Dialog {
    id: dialog
    objectName: "videoInfoDialog"
    property string filePath
    // Negative while the player has not opened the file.
    property int durationMs: -1
    property real playbackRate: 1.0

    title: qsTr("Video Information")
    modal: true
    Overlay.modal: Rectangle { color: Theme.dialogScrimColor }
    // Opaque under the text too: the player shows through the style's own panel here.
    background: Rectangle {
        color: Theme.snackBarColor
        radius: Theme.radius
    }
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 400, 480)
    standardButtons: Dialog.Ok

    Column {
        width: parent.width
        spacing: Theme.spacingSmall
        PlainLabel {
            objectName: "videoInfoFile"
            width: parent.width
            wrapMode: Text.WrapAnywhere
            text: qsTr("File: %1").arg(dialog.filePath)
        }
        PlainLabel {
            objectName: "videoInfoDuration"
            visible: dialog.durationMs >= 0
            text: qsTr("Duration: %1").arg(LocalFileController.infoDuration(dialog.durationMs))
        }
        PlainLabel {
            objectName: "videoInfoSpeed"
            text: qsTr("Playback Speed: %1").arg(LocalFileController.infoSpeed(dialog.playbackRate))
        }
    }
}
