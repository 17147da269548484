import QtQuick
import QtQuick.Window
import Tuneloft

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
        anchors.margins: 10
        model: FileUploadController.entries
        root: FileUploadController.root
        upShown: FileUploadController.upShown
        emptyText: qsTr("No User Files!")
        upLeadingGlyph: "folder"
        upTrailingGlyph: "arrow_circle_up"
        onUpClicked: FileUploadController.goUp()
        onActivated: row => FileUploadController.openFolder(row)
        onAddToPlaylist: row => FileUploadController.addToPlaylist(row)
        onAddToNext: row => FileUploadController.addToNext(row)
        onPlayNow: row => FileUploadController.playNow(row)
    }
}
