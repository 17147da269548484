import QtQuick
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Equalizer

// Tempo or key: caption, readout and a -12..+12 slider over its scale. The stored value is
// the shown one + 12.
Rectangle {
    id: panel
    property string caption
    property string sliderName
    // The caption as a screen reader says it.
    property string spokenName: caption
    property real stored: 12

    signal movedTo(real stored)

    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    radius: Theme.radius
    color: Theme.panelShade

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacingSmall

        RowLayout {
            Layout.fillWidth: true
            PlainLabel {
                Layout.fillWidth: true
                text: panel.caption
                color: Theme.textColor
                font.bold: true
            }
            PlainLabel {
                objectName: panel.sliderName + "Readout"
                text: EqualizerController.pitchKeyText(panel.stored)
                color: Theme.accent
                font.bold: true
                font.pixelSize: 18
            }
        }
        EqSlider {
            id: slider
            objectName: panel.sliderName
            Layout.fillWidth: true
            from: -12
            to: 12
            graduations: 6
            value: panel.stored - 12
            valueText: EqualizerController.pitchKeyText(slider.value + 12)
            Accessible.name: qsTr("%1, %2").arg(panel.spokenName).arg(slider.valueText)
            onMovedTo: (v) => panel.movedTo(v + 12)
        }
        RowLayout {
            Layout.fillWidth: true
            PlainLabel { text: "-12"; color: Theme.secondaryTextColor }
            Item { Layout.fillWidth: true }
            PlainLabel { text: "0"; color: Theme.secondaryTextColor }
            Item { Layout.fillWidth: true }
            PlainLabel { text: "+12"; color: Theme.secondaryTextColor }
        }
    }
}
