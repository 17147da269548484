import QtQuick
import QtQuick.Controls
import Tuneloft

// A row of a folder listing on the screens' fade: a leading glyph or picture, the bold name
// and a trailing control. Tab reaches it; Space, Enter and Return press it.
AbstractButton {
    id: row
    property string glyph
    property color glyphColor: Theme.textColor
    property string picture
    property int fontSize: 16
    default property alias trailing: trailingSlot.data

    implicitHeight: 90
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: row.text
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    background: GradientCard {
        anchors.fill: parent
        anchors.bottomMargin: 3
        border.width: row.visualFocus ? 2 : 0
        border.color: Theme.textColor
    }

    contentItem: Item {
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingLarge
            anchors.right: trailingSlot.left
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingLarge
            MaterialIcon {
                visible: row.glyph !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: row.glyph
                size: Theme.largeIconSize
                color: row.glyphColor
            }
            Image {
                objectName: "entryPicture"
                visible: row.picture !== ""
                anchors.verticalCenter: parent.verticalCenter
                source: row.picture
                width: 40
                height: 40
                sourceSize.width: 80
                sourceSize.height: 80
                fillMode: Image.PreserveAspectFit
            }
            PlainLabel {
                objectName: "entryName"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: row.text
                elide: Text.ElideRight
                color: Theme.textColor
                font.bold: true
                font.pixelSize: row.fontSize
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
