import QtQuick
import QtQuick.Controls
import Tuneloft

// Repeat mode, picture ratio and audio track/channel as the player reports them.
Rectangle {
    id: box
    property color themeColor: Theme.primary

    implicitHeight: column.implicitHeight + 16
    radius: 8
    color: Theme.panelShade
    border.color: Theme.withAlpha(box.themeColor, 0.5)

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
