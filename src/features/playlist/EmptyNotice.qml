import QtQuick
import Tuneloft.Core

// Centred in its parent: an error icon over a short text, for a list with nothing in it.
Column {
    id: notice
    property string text

    anchors.centerIn: parent
    spacing: Theme.spacing

    MaterialIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "error"
        size: Theme.largeIconSize
        color: Theme.primary
    }
    PlainLabel {
        objectName: "emptyText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: notice.text
        color: Theme.textColor
        font.pixelSize: Theme.titleFontSize
    }
}
