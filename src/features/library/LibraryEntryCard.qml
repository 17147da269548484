import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// A library of the list: its kind, its name and an arrow, on a dark fade into the theme colour.
ItemDelegate {
    id: card
    property string glyph

    implicitHeight: 72
    // The list holds the focus and draws the ring; a card is no tab stop of its own.
    focusPolicy: Qt.NoFocus
    Accessible.name: text

    background: Rectangle {
        radius: Theme.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.shadow }
            GradientStop { position: 1.0; color: Theme.primary }
        }
    }
    contentItem: Row {
        spacing: Theme.spacingLarge
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: card.glyph
            color: Theme.textColor
        }
        Label {
            objectName: "libraryName"
            anchors.verticalCenter: parent.verticalCenter
            width: card.availableWidth - 2 * (Theme.iconSize + parent.spacing)
            text: card.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textColor
            font.bold: true
            font.pixelSize: Theme.titleFontSize
        }
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow_forward"
            color: Theme.textColor
        }
    }
}
