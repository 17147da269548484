import QtQuick
import Tuneloft.Core

// The card over a listing that goes to the parent folder: the folder shown now, between two
// glyphs. Tab reaches it; Space, Enter and Return press it.
Item {
    id: up
    property string folder
    property string leadingGlyph: "arrow_upward"
    property string trailingGlyph: "arrow_upward"

    signal clicked()

    implicitHeight: 56
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Up from %1").arg(up.folder)
    Accessible.onPressAction: up.clicked()
    Keys.onSpacePressed: up.clicked()
    Keys.onReturnPressed: up.clicked()
    Keys.onEnterPressed: up.clicked()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: area.pressed ? Theme.pressTint : Theme.panelShade
        border.width: up.activeFocus ? 2 : 1
        border.color: Theme.primary
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: up.clicked()
    }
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
