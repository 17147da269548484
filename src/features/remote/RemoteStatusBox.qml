import QtQuick
import Tuneloft.Core
import Tuneloft.Remote

// Repeat mode, picture ratio and audio track/channel as the player reports them.
Rectangle {
    id: box
    property color themeColor: Theme.primary

    implicitWidth: Math.max(repeatLine.implicitWidth, ratioLine.implicitWidth, audioLine.implicitWidth) + 16
    implicitHeight: column.implicitHeight + 16
    radius: 8
    color: Theme.panelShade
    border.color: Theme.withAlpha(box.themeColor, 0.5)

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 2
        PlainLabel {
            id: repeatLine
            objectName: "repeatLine"
            width: Math.min(implicitWidth, box.width - 16)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: RemoteControlViewModel.repeatLine
            color: box.themeColor
        }
        PlainLabel {
            id: ratioLine
            objectName: "ratioLine"
            width: Math.min(implicitWidth, box.width - 16)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: RemoteControlViewModel.ratioLine
            color: box.themeColor
        }
        PlainLabel {
            id: audioLine
            objectName: "audioLine"
            width: Math.min(implicitWidth, box.width - 16)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: RemoteControlViewModel.audioLine
            color: box.themeColor
        }
    }
}
