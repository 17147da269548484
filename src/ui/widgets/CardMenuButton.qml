import QtQuick
import Tuneloft.Core

// The ⋮ of a card or row: a touch-sized target, on a round dark backing where it lies over a
// picture. Not a tab stop: the focused card opens the same menu with Enter, Space or Menu.
MouseArea {
    id: button

    property bool backing: false
    // The card's item, so that a screen reader tells the menus of a list apart.
    property string itemName
    signal activated()

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    onClicked: button.activated()

    Accessible.role: Accessible.Button
    Accessible.name: button.itemName === "" ? qsTr("More") : qsTr("More for %1").arg(button.itemName)
    Accessible.onPressAction: button.activated()

    Rectangle {
        visible: button.backing
        anchors.centerIn: parent
        width: 32
        height: 32
        radius: 16
        color: Theme.withAlpha(Theme.shadow, 0.55)
    }
    MaterialIcon {
        anchors.centerIn: parent
        name: "more_vert"
        color: Theme.textColor
    }
}
