import QtQuick
import Tuneloft.Core

// A 90-high row of the collection screens: a leading picture or icon, a bold title and a
// trailing control.
Item {
    id: cardRow
    property string text
    property string glyph
    property string picture
    default property alias trailing: trailingSlot.data

    signal clicked()
    // Enter, Space or Menu on the card while its list has the focus.
    signal keyOpened()

    height: 90
    Accessible.role: Accessible.ListItem
    Accessible.name: cardRow.text

    GradientCard {
        anchors.fill: parent
        anchors.bottomMargin: 3
        MouseArea {
            anchors.fill: parent
            onClicked: cardRow.clicked()
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingLarge
            anchors.right: trailingSlot.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingLarge
            MaterialIcon {
                visible: cardRow.glyph !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: cardRow.glyph
                size: Theme.largeIconSize
                color: Theme.textColor
            }
            Image {
                visible: cardRow.picture !== ""
                anchors.verticalCenter: parent.verticalCenter
                source: cardRow.picture
                width: 40
                height: 40
                sourceSize.width: 80
                sourceSize.height: 80
                fillMode: Image.PreserveAspectFit
            }
            PlainLabel {
                objectName: "cardTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: cardRow.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textColor
                font.bold: true
                font.pixelSize: 15
            }
        }
        Item {
            id: trailingSlot
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
