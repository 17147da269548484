import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Admin

// One flying-text template: its number, name and text, and whether it is in the rotation.
// The box shows what the player last reported; a tap asks the player to change it.
Rectangle {
    id: card
    required property int index
    required property string name
    required property string text
    required property bool isShow

    objectName: "template_" + index
    implicitHeight: row.implicitHeight + 2 * Theme.spacing
    radius: Theme.radius
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Theme.panelShade }
        // Faint enough that the grey text over it still reads on the lightest theme colour.
        GradientStop { position: 1.0; color: Theme.withAlpha(Theme.primary, 0.25) }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacingMedium
        PlainLabel {
            text: card.index + 1
            color: Theme.accent
            font.pixelSize: Theme.titleFontSize
            font.bold: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            PlainLabel {
                Layout.fillWidth: true
                text: card.name
                textFormat: Text.PlainText
                color: Theme.textColor
                font.bold: true
                elide: Text.ElideRight
            }
            PlainLabel {
                Layout.fillWidth: true
                text: card.text
                textFormat: Text.PlainText
                color: Theme.secondaryTextColor
                font.pixelSize: 12
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
        CheckBox {
            id: box
            objectName: "templateBox_" + card.index
            Material.accent: Theme.accent
            checked: card.isShow
            Accessible.name: card.name
            onToggled: {
                AdminController.setTemplateShown(card.index, checked)
                // The player's next report moves the box, not the tap.
                checked = Qt.binding(() => card.isShow)
            }
        }
    }
}
