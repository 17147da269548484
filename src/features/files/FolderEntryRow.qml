import QtQuick
import Tuneloft.Core
import Tuneloft.Playlist

// A row of a folder listing on the screens' fade: a leading glyph or picture, the bold name
// and a trailing control. Tab reaches it; Space, Enter and Return press it.
Item {
    id: row
    property string text
    property string glyph
    property color glyphColor: Theme.textColor
    property string picture
    property int fontSize: 16
    default property alias trailing: trailingSlot.data

    signal clicked()

    implicitHeight: 90
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: row.text
    Accessible.onPressAction: row.clicked()
    Keys.onSpacePressed: row.clicked()
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    GradientCard {
        anchors.fill: parent
        anchors.bottomMargin: 3
        border.width: row.activeFocus ? 2 : 0
        border.color: Theme.textColor
        MouseArea {
            anchors.fill: parent
            onClicked: row.clicked()
        }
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
        Row {
            id: trailingSlot
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
