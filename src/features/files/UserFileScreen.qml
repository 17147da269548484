import QtQuick
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Files

// What was uploaded to the player: browse its folders and queue a file.
Item {
    id: screen
    objectName: "userFileScreen"

    property real layoutWidth: Window.width

    // A folder asked for while the screen was away and never answered is asked for again.
    Component.onCompleted: FileUploadController.folderScreenShown()

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    BackTitleBar {
        id: appBar
        width: parent.width
        title: qsTr("User Files")
    }

    // The player left a folder request unanswered: say so, and offer to ask again.
    NoAnswerNotice {
        id: noAnswer
        objectName: "userFilesNoAnswer"
        textObjectName: "userFilesNoAnswerText"
        retryObjectName: "userFilesRetry"
        retryDescription: qsTr("Asks the player for this folder again")
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: FileUploadController.folderUnanswered
        height: visible ? implicitHeight : 0
        onRetryClicked: FileUploadController.retryFolder()
    }

    FolderListing {
        objectName: "userFileListing"
        anchors.top: noAnswer.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        model: FileUploadController.entries
        root: FileUploadController.root
        upShown: FileUploadController.upShown
        // Without an answer an empty listing says nothing about the player's folder.
        emptyText: FileUploadController.folderUnanswered ? "" : qsTr("No User Files!")
        upLeadingGlyph: "folder"
        upTrailingGlyph: "arrow_circle_up"
        onUpClicked: FileUploadController.goUp()
        onActivated: row => FileUploadController.openFolder(row)
        onAddToPlaylist: row => FileUploadController.queue(row, QueueAction.AddToPlaylist)
        onAddToNext: row => FileUploadController.queue(row, QueueAction.AddToNext)
        onPlayNow: row => FileUploadController.queue(row, QueueAction.PlayNow)
    }
}
