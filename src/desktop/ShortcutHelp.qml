import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft

// The keyboard shortcuts, as a list over the window; Escape or Close leaves it.
Dialog {
    id: dialog
    objectName: "shortcutHelp"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(480, parent ? parent.width - 2 * Theme.spacingLarge : 480)
    modal: true
    focus: true
    Overlay.modal: Rectangle { color: Theme.dialogScrimColor }
    // Dark like the window, whatever the overlay passes on.
    background: Rectangle {
        color: Theme.pageColor
        radius: Theme.radius
        border.color: Theme.dividerColor
    }
    header: PlainLabel {
        text: dialog.title
        color: Theme.textColor
        font.bold: true
        topPadding: Theme.spacingLarge
        leftPadding: dialog.leftPadding
    }
    title: qsTr("Keyboard shortcuts")

    GridLayout {
        width: parent.width
        columns: 2
        columnSpacing: Theme.spacingLarge
        rowSpacing: Theme.spacingSmall

        Repeater {
            model: KeyShortcuts.helpRows
            delegate: PlainLabel {
                required property var modelData
                required property int index
                // Keys in the first column, what they do in the second.
                Layout.row: index
                Layout.column: 0
                text: modelData.keys
                font.bold: true
                color: Theme.primary
            }
        }
        Repeater {
            model: KeyShortcuts.helpRows
            delegate: PlainLabel {
                required property var modelData
                required property int index
                Layout.row: index
                Layout.column: 1
                Layout.fillWidth: true
                text: modelData.action
                color: Theme.textColor
                wrapMode: Text.Wrap
                Accessible.name: modelData.keys + ": " + modelData.action
            }
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        Button {
            objectName: "shortcutHelpClose"
            text: qsTr("Close")
            flat: true
            Material.foreground: Theme.primary
            activeFocusOnTab: true
            Layout.rightMargin: Theme.spacing
            Accessible.name: text
            onClicked: dialog.close()
        }
    }
}
