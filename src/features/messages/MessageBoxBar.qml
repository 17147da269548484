import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Messages

// The app bar whose title is the message box. The text lives in the controller, so it is still
// there when the user comes back; sending does not clear it.
ToolBar {
    id: bar
    property bool showBack: true

    // Whether the typed text went out, and the text.
    signal answered(bool sent, string what)

    function send() {
        bar.answered(EmojiMessageController.sendMessageText(), EmojiMessageController.messageText)
    }

    implicitHeight: Theme.toolBarHeight
    background: Rectangle { color: Theme.barShade }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: bar.showBack ? 0 : Theme.spacingLarge
        spacing: Theme.spacingSmall
        IconButton {
            objectName: "backButton"
            visible: bar.showBack
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            color: Theme.accent
            onClicked: ShellController.back()
        }
        TextField {
            id: field
            objectName: "emojiMessageField"
            Layout.fillWidth: true
            placeholderText: qsTr("Enter Message Here...")
            placeholderTextColor: Theme.hintTextColor
            color: Theme.textColor
            background: Item {}
            text: EmojiMessageController.messageText
            onTextEdited: EmojiMessageController.messageText = text
            Accessible.name: qsTr("Message")
            onAccepted: bar.send()
        }
        IconButton {
            objectName: "emojiSendText"
            iconName: "send"
            accessibleName: qsTr("Send message")
            color: Theme.accent
            onClicked: bar.send()
        }
    }

    BackShortcut {
        enabled: bar.showBack && bar.visible
    }
}
