import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
            activeFocusOnTab: true
            Layout.rightMargin: Theme.spacing
            Accessible.name: text
            onClicked: dialog.close()
        }
    }
}
