import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Files

// Sends a video or audio file from this device to the player: pick it (or drop it here on a
// desktop), upload it, and follow the transfer.
Item {
    id: screen
    objectName: "fileUploadScreen"

    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    UploadAppBar {
        id: appBar
        width: parent.width
        showBack: screen.phone
    }

    DropArea {
        id: drop
        objectName: "uploadDropArea"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        enabled: !FileUploadController.uploading
        keys: ["text/uri-list"]
        onDropped: event => {
            if (event.hasUrls && event.urls.length > 0) {
                FileUploadController.selectFileUrl(event.urls[0])
                event.acceptProposedAction()
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.spacing
            visible: drop.containsDrag
            color: "transparent"
            radius: Theme.radius
            border.width: 2
            border.color: Theme.primary
        }

        // Picking: the selected file, the two buttons and how the last try ended.
        ColumnLayout {
            objectName: "uploadPicker"
            visible: !FileUploadController.uploading
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spacingLarge, Theme.formMaxWidth)
            spacing: Theme.spacing

            PlainLabel {
                objectName: "selectedFileText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: FileUploadController.hasFile ? FileUploadController.selectedFileName : qsTr("Selected: None")
                color: Theme.mutedColor
            }
            Button {
                objectName: "selectFileButton"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Select File...")
                flat: true
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.primary
                activeFocusOnTab: true
                Accessible.name: text
                onClicked: picker.open()
            }
            Item {
                Layout.preferredHeight: 30 - 2 * parent.spacing
            }
            Button {
                id: uploadButton
                objectName: "uploadButton"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Upload")
                enabled: FileUploadController.hasFile
                highlighted: true
                Material.accent: Theme.primary
                activeFocusOnTab: true
                Accessible.name: text
                Accessible.description: enabled ? "" : qsTr("Not available")
                contentItem: Row {
                    spacing: Theme.spacingSmall
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "upload"
                        color: uploadButton.enabled ? Theme.textColor : Theme.hintTextColor
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: uploadButton.text
                        color: uploadButton.enabled ? Theme.textColor : Theme.hintTextColor
                    }
                }
                onClicked: FileUploadController.upload()
            }
            PlainLabel {
                objectName: "uploadStatus"
                Layout.fillWidth: true
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: FileUploadController.statusText
                color: Theme.secondaryTextColor
            }
            PlainLabel {
                Layout.fillWidth: true
                visible: !screen.phone
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("or drop a file here")
                color: Theme.hintTextColor
            }
        }
    }

    // Sending: the animation, the progress in percent and speed, and a way to stop. Outside the
    // drop area, which is off while sending and would take Cancel with it.
    ColumnLayout {
        objectName: "uploadProgress"
        visible: FileUploadController.uploading
        anchors.centerIn: drop
        width: Math.min(drop.width - 2 * Theme.spacingLarge, Theme.formMaxWidth)
        spacing: Theme.spacingLarge

        UploadSpinner {
            objectName: "uploadSpinner"
            Layout.alignment: Qt.AlignHCenter
            visible: FileUploadController.uploading
        }
        PlainLabel {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("File Uploading... \nPlease Wait")
            color: Theme.textColor
            font.pixelSize: 18
        }
        ProgressBar {
            objectName: "uploadProgressBar"
            Layout.fillWidth: true
            from: 0
            to: 1
            value: FileUploadController.progress
            Accessible.name: qsTr("Upload progress")
        }
        PlainLabel {
            objectName: "uploadProgressText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("%1 · %2").arg(FileUploadController.percentText).arg(FileUploadController.speedText)
            color: Theme.textColor
        }
        Button {
            objectName: "cancelUploadButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Cancel")
            flat: true
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.primary
            activeFocusOnTab: true
            Accessible.name: text
            onClicked: FileUploadController.cancelUpload()
        }
    }

    FileDialog {
        id: picker
        objectName: "uploadFilePicker"
        title: qsTr("Select File...")
        fileMode: FileDialog.OpenFile
        nameFilters: FileUploadController.nameFilters
        onAccepted: FileUploadController.selectFileUrl(picker.selectedFile)
    }

    SnackBar {
        id: snackBar
        objectName: "uploadSnackBar"
    }
    Connections {
        target: FileUploadController
        function onNotice(text) { snackBar.show(qsTr("File Upload"), text) }
    }
}
