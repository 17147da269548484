pragma ComponentBehavior: Bound

import QtQuick
import Tuneloft.Core

// A phone's column of shortcut buttons to other screens, from the screen table. A button
// whose feature the player has switched off stays inactive; activated reports what a tap did.
Column {
    id: rail
    property alias placement: entries.placement
    signal activated(int result)
    spacing: 4

    NavigationModel {
        id: entries
        placement: NavigationModel.LeftRail
    }

    Repeater {
        model: entries
        Column {
            id: slot
            spacing: 4
            required property int index
            required property string entryId
            required property string glyph
            required property string label
            required property bool dividerBefore
            required property bool open
            required property bool adminGate

            Item {
                visible: slot.dividerBefore
                width: 44
                height: 9
                Rectangle {
                    anchors.centerIn: parent
                    width: 28
                    height: 1
                    color: Theme.mutedColor
                }
            }
            IconButton {
                objectName: "rail_" + slot.entryId
                width: 44
                iconName: slot.glyph
                iconSize: 26
                accessibleName: slot.label
                // The admin button stays bright: it explains why it does nothing.
                opacity: slot.open || slot.adminGate ? 1 : 0.45
                onClicked: rail.activated(entries.activate(slot.index))
            }
        }
    }
}
