import QtQuick
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Messages

// The quick reactions, fixed words the player knows; they need no presets.
Rectangle {
    id: bar
    readonly property color barColor: "black"

    signal answered(bool sent, string what)
    implicitHeight: 60
    color: barColor
    radius: 12
    // Only the top corners are round.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: bar.radius
        color: bar.color
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingSmall
        spacing: Theme.spacing

        Item { Layout.fillWidth: true }
        ReactionButton {
            objectName: "reactionClap"
            glyph: "pan_tool"
            text: qsTr("Clap")
            onClicked: bar.answered(EmojiMessageController.sendReaction(EmojiMessageController.Clap), text)
        }
        ReactionButton {
            objectName: "reactionWow"
            glyph: "emoji_emotions"
            text: qsTr("WOW")
            onClicked: bar.answered(EmojiMessageController.sendReaction(EmojiMessageController.Wow), text)
        }
        ReactionButton {
            objectName: "reactionHaha"
            glyph: "emoji_emotions"
            text: qsTr("HAHA")
            onClicked: bar.answered(EmojiMessageController.sendReaction(EmojiMessageController.Haha), text)
        }
        Item { Layout.fillWidth: true }
    }
}
