import QtQuick
import QtQuick.Controls
import Tuneloft

// The card over a listing that goes to the parent folder: the folder shown now, between two
// glyphs.
AbstractButton {
    id: up
    property string folder
    property string leadingGlyph: "arrow_upward"
    property string trailingGlyph: "arrow_upward"

    implicitHeight: 56
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Up from %1").arg(up.folder)
    Keys.onReturnPressed: up.clicked()
    Keys.onEnterPressed: up.clicked()

    background: Rectangle {
        radius: Theme.radius
        color: up.down ? Theme.pressTint : Theme.cardColor
        border.width: up.visualFocus ? 2 : 0
        border.color: Theme.primary
    }

    contentItem: Item {
        MaterialIcon {
            id: lead
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingLarge
            anchors.verticalCenter: parent.verticalCenter
            name: up.leadingGlyph
            color: Theme.primary
        }
        PlainLabel {
            objectName: "upFolder"
            anchors.left: lead.right
            anchors.right: trail.left
            anchors.margins: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: up.folder
            color: Theme.primary
            elide: Text.ElideLeft
            maximumLineCount: 1
        }
        MaterialIcon {
            id: trail
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingLarge
            anchors.verticalCenter: parent.verticalCenter
            name: up.trailingGlyph
            color: Theme.primary
        }
    }
}
