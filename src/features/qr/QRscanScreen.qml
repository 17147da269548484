import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtMultimedia
import Tuneloft.Core
import Tuneloft.Qr
import Tuneloft.Servers

// Scans a server's QR code with the camera, or from a picture file on a desktop. A code of the
// form ws://host:port fills the new-server form so that the user can name and save it.
Page {
    id: screen
    objectName: "qrScanScreen"
    background: ScreenBackground {}
    header: BackTitleBar { title: qsTr("QR Scan") }

    readonly property bool hasCamera: devices.videoInputs.length > 0
    // Made only where a camera exists: the media backend complains loudly about a camera
    // object without a device. (The linter types Loader.item as a plain QObject, and does not
    // know the enums of the CameraDevice value type.)
    readonly property Camera camera: cameraLoader.item ? cameraLoader.item.camera : null // qmllint disable type
    readonly property string facing: !camera ? qsTr("loading")
                                   : camera.cameraDevice.position === CameraDevice.FrontFace ? qsTr("front") : qsTr("back") // qmllint disable unqualified
    readonly property string flashState: camera && camera.flashMode === Camera.FlashOn ? qsTr("on")
                                       : camera && camera.flashMode === Camera.FlashAuto ? qsTr("auto") : qsTr("off")
    property string notice

    function useScanned(text) {
        const server = decoder.serverFromText(text)
        if (server.serverIP === "") {
            screen.notice = qsTr("Not a server code: %1").arg(text)
            return
        }
        ServerFormController.setNewServerFrom(server)
        ShellController.show(ScreenTable.NewServer)
    }

    MediaDevices { id: devices }

    Loader {
        id: cameraLoader
        active: screen.hasCamera
        sourceComponent: Item {
            property alias camera: cam
            CaptureSession {
                camera: Camera { id: cam; active: true }
                // The 6.4 linter does not see the file's ids from inside an inline component.
                videoOutput: preview // qmllint disable unqualified
            }
        }
    }

    QrDecoder {
        id: decoder
        videoSink: preview.videoSink
        onDecoded: text => screen.useScanned(text)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 4
            clip: true
            VideoOutput {
                id: preview
                objectName: "scanPreview"
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectCrop
            }
            ScanOverlay {
                anchors.fill: parent
                cutOut: screen.width >= 400 && screen.height >= 400 ? 300 : 150
            }
            // An opaque band under the notice keeps it legible over any camera picture (an
            // outlined text would crash on a colour emoji in a scanned code).
            Rectangle {
                objectName: "scanNoticeBand"
                visible: !screen.hasCamera || screen.notice !== ""
                anchors.centerIn: parent
                width: parent.width * 0.8
                height: Math.min(parent.height, scanNotice.implicitHeight + 2 * Theme.spacing)
                radius: Theme.radius
                color: Theme.surfaceColor
                clip: true
                PlainLabel {
                    id: scanNotice
                    objectName: "scanNotice"
                    x: Theme.spacing
                    y: Theme.spacing
                    width: parent.width - 2 * Theme.spacing
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screen.notice !== "" ? screen.notice
                                               : qsTr("No camera found on this device. Open a picture of the code instead.")
                    color: Theme.textColor
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 1
            Layout.margins: Theme.spacingSmall
            spacing: Theme.spacingSmall

            PlainLabel {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Scan a code")
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Button {
                    objectName: "flashButton"
                    text: qsTr("Flash: %1").arg(screen.flashState)
                    onClicked: {
                        const camera = screen.camera
                        if (!camera)
                            return
                        const next = camera.flashMode === Camera.FlashOn ? Camera.FlashOff : Camera.FlashOn
                        if (camera.isFlashModeSupported(next))
                            camera.flashMode = next
                    }
                }
                Button {
                    objectName: "cameraButton"
                    text: qsTr("Camera facing %1").arg(screen.facing)
                    onClicked: {
                        const inputs = devices.videoInputs
                        const camera = screen.camera
                        if (!camera || inputs.length < 2)
                            return
                        let i = 0
                        while (i < inputs.length && inputs[i].id !== camera.cameraDevice.id)
                            ++i
                        camera.cameraDevice = inputs[(i + 1) % inputs.length]
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Button {
                    objectName: "pauseButton"
                    text: qsTr("pause")
                    font.pixelSize: 20
                    onClicked: {
                        if (screen.camera)
                            screen.camera.active = false
                        decoder.paused = true
                    }
                }
                Button {
                    objectName: "resumeButton"
                    text: qsTr("resume")
                    font.pixelSize: 20
                    onClicked: {
                        if (screen.camera)
                            screen.camera.active = true
                        decoder.paused = false
                    }
                }
                Button {
                    objectName: "openPictureButton"
                    visible: !Responsive.isMobile(screen.width) || !screen.hasCamera
                    text: qsTr("Open picture")
                    onClicked: pictureDialog.open()
                }
            }
        }
    }

    FileDialog {
        id: pictureDialog
        title: qsTr("Picture of a QR code")
        nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)")]
        onAccepted: {
            if (decoder.decodeFile(selectedFile) === "")
                screen.notice = qsTr("No QR code found in that picture.")
        }
    }
}
