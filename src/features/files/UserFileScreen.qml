import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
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
    RowLayout {
        id: noAnswer
        objectName: "userFilesNoAnswer"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: visible ? 10 : 0
        visible: FileUploadController.folderUnanswered
        height: visible ? implicitHeight : 0
        spacing: Theme.spacing

        PlainLabel {
            objectName: "userFilesNoAnswerText"
            Layout.fillWidth: true
            text: qsTr("The player did not answer.")
            color: Theme.secondaryTextColor
            wrapMode: Text.Wrap
        }
        Button {
            id: retryButton
            objectName: "userFilesRetry"
            text: qsTr("Retry")
            flat: true
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.primary
            activeFocusOnTab: true
            Accessible.name: text
            Accessible.description: qsTr("Asks the player for this folder again")
            background: Rectangle {
                implicitWidth: 88
                implicitHeight: Theme.touchTarget - 8
                radius: Theme.radius
                color: retryButton.visualFocus || retryButton.hovered ? Theme.hoverTint : "transparent"
                border.width: 1
                border.color: retryButton.visualFocus ? Theme.textColor : Theme.primary
            }
            onClicked: FileUploadController.retryFolder()
        }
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
