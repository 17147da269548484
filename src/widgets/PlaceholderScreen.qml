import QtQuick
import QtQuick.Controls
import Tuneloft

// Stands in for a screen that is not available yet.
Item {
    id: placeholder
    property string name
    objectName: "placeholder_" + name

    Label {
        anchors.centerIn: parent
        text: placeholder.name
        font.pixelSize: 20
        color: Theme.primary
    }
}
