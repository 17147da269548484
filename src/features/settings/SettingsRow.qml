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
    RowLayout {
        Layout.fillWidth: true
        Layout.minimumHeight: 48
        spacing: Theme.spacing
        PlainLabel {
            Layout.fillWidth: true
            text: row.label
            color: Theme.textColor
            font.pixelSize: 15
            // A long label (a longer language) takes a second line rather than losing its end.
            wrapMode: Text.Wrap
        }
        RowLayout {
            id: slot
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
