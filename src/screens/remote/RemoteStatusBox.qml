import QtQuick
import QtQuick.Controls
import Tuneloft

// Repeat mode, picture ratio and audio track/channel as the player reports them.
Rectangle {
    id: box
    property color themeColor: MyStorageController.settings.themeColor

    implicitHeight: column.implicitHeight + 16
    radius: 8
    color: Qt.rgba(0, 0, 0, 0.4)
    border.color: Qt.rgba(box.themeColor.r, box.themeColor.g, box.themeColor.b, 0.5)

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 2
        Label {
            objectName: "repeatLine"
            text: RemoteControlViewModel.repeatLine
            color: box.themeColor
        }
        Label {
            objectName: "ratioLine"
            text: RemoteControlViewModel.ratioLine
            color: box.themeColor
        }
        Label {
            objectName: "audioLine"
            text: RemoteControlViewModel.audioLine
            color: box.themeColor
        }
    }
}
