import QtQuick
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Files

// The folders the player shares as its network drive: browse them, queue a file on the
// player or play it here.
Item {
    id: screen
    objectName: "networkDriveScreen"

    property real layoutWidth: Window.width
    // The folder glyph of the drive is yellow, which the theme does not have.
    readonly property color folderYellow: "#FFEB3B"

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    BackTitleBar {
        id: appBar
        width: parent.width
        title: qsTr("Network Drive")
        showBack: Responsive.isMobile(screen.layoutWidth)
    }

    FolderListing {
        objectName: "networkDriveListing"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        browser: NetworkDriveController.folder
        noticeName: "networkDrive"
        emptyText: qsTr("No Network Drive Path!")
        folderColor: screen.folderYellow
        localOffered: NetworkDriveController.localPlayAllowed
        onActivated: row => NetworkDriveController.activate(row)
        onPlayLocal: row => NetworkDriveController.playLocal(row)
        onAddToPlaylist: row => NetworkDriveController.queue(row, QueueAction.AddToPlaylist)
        onAddToNext: row => NetworkDriveController.queue(row, QueueAction.AddToNext)
        onPlayNow: row => NetworkDriveController.queue(row, QueueAction.PlayNow)
    }
}
