import QtQuick
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Equalizer

// One band: caption, a vertical 0..20 slider between tick columns, readout and number badge.
Rectangle {
    id: card
    required property int index
    required property string label
    required property real value
    required property int number

    // Narrow enough for several bands on a phone, wide enough for the longest caption.
    readonly property int cardWidth: 72

    implicitWidth: cardWidth
    radius: Theme.radius
    color: Theme.panelShade

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingSmall
        spacing: Theme.spacingSmall

        PlainLabel {
            objectName: "eqBandLabel_" + card.index
            Layout.alignment: Qt.AlignHCenter
            text: card.label
            textFormat: Text.PlainText
            color: Theme.textColor
            font.pixelSize: 12
        }

        RowLayout {
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignHCenter
            spacing: 2
            TickColumn { Layout.fillHeight: true }
            EqSlider {
                id: slider
                objectName: "eqBand_" + card.index
                Layout.fillHeight: true
                orientation: Qt.Vertical
                from: 0
                to: 20
                graduations: 5
                value: card.value
                valueText: EqualizerController.decibelText(slider.value)
                // Read as "65 Hz, 11 dB".
                Accessible.name: qsTr("%1, %2").arg(card.label).arg(EqualizerController.decibelText(slider.value))
                onMovedTo: (v) => EqualizerController.setBandValue(card.index, v)
                // A band reached by Tab past the row's edge scrolls into view.
                onActiveFocusChanged: {
                    if (activeFocus)
                        card.ListView.view.positionViewAtIndex(card.index, ListView.Contain)
                }
            }
            TickColumn { Layout.fillHeight: true }
        }

        PlainLabel {
            objectName: "eqBandReadout_" + card.index
            Layout.alignment: Qt.AlignHCenter
            text: EqualizerController.decibelText(card.value)
            color: Theme.accent
            font.bold: true
        }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 22
            implicitHeight: 22
            radius: 11
            color: Theme.withAlpha(Theme.primary, 0.3)
            PlainLabel {
                anchors.centerIn: parent
                text: "" + card.number
                color: Theme.textColor
                font.pixelSize: 10
            }
        }
    }
}
