import QtQuick
import Tuneloft

// A row of transport buttons described by entries of
// { command, icon, label, name (accessible), color (optional) }.
Row {
    id: row
    property var entries: []
    property string namePrefix
    property int iconSize: 24
    property color color: MyStorageController.settings.themeColor
    property real buttonWidth: 0

    Repeater {
        model: row.entries
        TransportButton {
            required property var modelData
            objectName: row.namePrefix + modelData.command
            command: modelData.command
            iconName: modelData.icon
            label: modelData.label || ""
            accessibleName: modelData.name
            color: modelData.color || row.color
            iconSize: row.iconSize
            width: row.buttonWidth > 0 ? row.buttonWidth : implicitWidth
        }
    }
}
