import QtQuick
import QtQuick.Controls
import Tuneloft

// A phone's column of shortcut buttons. Entries are { id, icon, name, ... } or
// { divider: true }; a press hands the entry to triggered.
Column {
    id: rail
    property var entries: []
    signal triggered(var entry)
    spacing: 4

    Repeater {
        model: rail.entries
        Item {
            id: slot
            required property var modelData
            readonly property bool divider: modelData.divider === true
            width: 44
            height: divider ? 9 : button.implicitHeight

            Rectangle {
                visible: slot.divider
                anchors.centerIn: parent
                width: 28
                height: 1
                color: "grey"
            }
            IconButton {
                id: button
                visible: !slot.divider
                anchors.fill: parent
                objectName: slot.divider ? "" : "rail_" + slot.modelData.id
                iconName: slot.divider ? "" : slot.modelData.icon
                iconSize: 26
                accessibleName: slot.divider ? "" : slot.modelData.name
                onClicked: rail.triggered(slot.modelData)
            }
        }
    }
}
