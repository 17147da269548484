pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Messages

// The player's preset texts, each with its own send icon.
ListView {
    id: list
    objectName: "emojiPresetList"
    clip: true
    model: EmojiMessageController.messages

    signal answered(bool sent, string what)
    ScrollBar.vertical: ScrollBar {}

    delegate: ItemDelegate {
        id: row
        required property int index
        required property string presetText

        width: ListView.view.width
        // Tapping a row only takes the focus from the message box, closing any keyboard; Tab
        // goes to its send button, which is what the row is for.
        focusPolicy: Qt.ClickFocus
        Accessible.name: row.presetText
        onClicked: row.forceActiveFocus()

        contentItem: RowLayout {
            spacing: Theme.spacing
            PlainLabel {
                Layout.fillWidth: true
                text: row.presetText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textColor
                font.bold: true
            }
            IconButton {
                objectName: "emojiPresetSend_" + row.index
                iconName: "send"
                accessibleName: qsTr("Send “%1”").arg(row.presetText)
                color: Theme.accent
                onClicked: list.answered(EmojiMessageController.sendPresetMessage(row.index), row.presetText)
            }
        }
    }
}
