pragma ComponentBehavior: Bound

import QtQuick
import Tuneloft.Core

// A row of transport buttons described by entries of
// { action, objectName, icon, label, name (accessible), color (optional) }.
// The entry whose action equals currentAction shows as current.
Row {
    id: row
    property var entries: []
    property int iconSize: 24
    property color color: Theme.primary
    property real buttonWidth: 0
    property int currentAction: -1

    Repeater {
        model: row.entries
        TransportButton {
            required property var modelData
            objectName: modelData.objectName
            playerAction: modelData.action
            iconName: modelData.icon
            label: modelData.label || ""
            accessibleName: modelData.name
            color: modelData.color || row.color
            iconSize: row.iconSize
            checked: modelData.action === row.currentAction
            width: row.buttonWidth > 0 ? row.buttonWidth : implicitWidth
        }
    }
}
