import QtQuick
import QtQuick.Layouts
import Tuneloft.Core

// One row of the settings list: the label at the left, the control at the right, and under
// them why the last edit was not taken, when it was not.
ColumnLayout {
    id: row
    property string label
    property string problem
    default property alias control: slot.data

    spacing: 2
    // The label takes the room the control leaves and wraps there (a longer language): its
    // height then follows the width it has, which a wrapping text in a row layout would not.
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(48, label.implicitHeight, slot.implicitHeight)
        PlainLabel {
            id: label
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, parent.width - slot.width - Theme.spacing)
            text: row.label
            color: Theme.textColor
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
        RowLayout {
            id: slot
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingSmall
        }
    }
    PlainLabel {
        objectName: "problem"
        visible: row.problem !== ""
        Layout.fillWidth: true
        text: row.problem
        color: Theme.dangerColor
        font.pixelSize: 12
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }
}
