import QtQuick
import Tuneloft.Core

// An empty list's notice: a two-part name in large letters (the second part red) over a
// line saying what is missing.
Column {
    id: empty
    property string first
    property string second
    property string caption
    property color captionColor: Theme.faintTextColor
    property int captionSize: 20

    spacing: Theme.spacingSmall
    Accessible.role: Accessible.StaticText
    Accessible.name: empty.first + empty.second + " " + empty.caption

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        PlainLabel {
            text: empty.first
            font.pixelSize: 40
            font.bold: true
            color: Theme.textColor
        }
        PlainLabel {
            text: empty.second
            font.pixelSize: 40
            font.bold: true
            color: Theme.dangerColor
        }
    }
    PlainLabel {
        objectName: "emptyCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        text: empty.caption
        font.pixelSize: empty.captionSize
        font.bold: true
        color: empty.captionColor
    }
}
