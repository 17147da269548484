import QtQuick
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Files

// What was uploaded to the player: browse its folders and queue a file.
Item {
    id: screen
    objectName: "userFileScreen"

    property real layoutWidth: Window.width

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    BackTitleBar {
        id: appBar
        width: parent.width
        title: qsTr("User Files")
    }

    FolderListing {
        objectName: "userFileListing"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        browser: UserFilesController.folder
        noticeName: "userFiles"
        emptyText: qsTr("No User Files!")
        upLeadingGlyph: "folder"
        upTrailingGlyph: "arrow_circle_up"
        onActivated: row => UserFilesController.folder.openFolder(row)
        onAddToPlaylist: row => UserFilesController.queue(row, QueueAction.AddToPlaylist)
        onAddToNext: row => UserFilesController.queue(row, QueueAction.AddToNext)
        onPlayNow: row => UserFilesController.queue(row, QueueAction.PlayNow)
    }
}
