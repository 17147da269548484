pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core

// Messages for the player's screen: a typed text, the player's preset texts and pictures, and
// three quick reactions.
Item {
    id: screen
    objectName: "emojiScreen"

    // Width classes follow the window, not the main area; tests pass their own.
    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)

    // A send that went out is confirmed briefly. One that did not says why: an empty box here;
    // a refused text (a quote) in the main area's notice; no connection shows the server list.
    function answer(sent, what) {
        if (sent)
            notice.show(qsTr("Sent"), qsTr("“%1” is on its way to the player.").arg(what))
        else if (what === "")
            notice.show(qsTr("Not sent"), qsTr("Type a message first."))
        else
            notice.close()
    }

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MessageBoxBar {
            Layout.fillWidth: true
            showBack: screen.phone
            onAnswered: (sent, what) => screen.answer(sent, what)
        }

        TabBar {
            id: tabs
            objectName: "emojiTabs"
            Layout.fillWidth: true
            // The style's moving indicator, in the theme colour.
            Material.accent: Theme.accent
            background: Rectangle { color: Theme.barShade }
            EmojiTabButton {
                objectName: "emojiTabMessages"
                glyph: "text_fields"
                accessibleName: qsTr("Messages")
            }
            EmojiTabButton {
                objectName: "emojiTabPictures"
                glyph: "emoji_emotions"
                accessibleName: qsTr("Emoji")
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            PresetMessageList {
                onAnswered: (sent, what) => screen.answer(sent, what)
            }
            EmojiGrid {
                onAnswered: (sent, what) => screen.answer(sent, what)
            }
        }

        ReactionBar {
            Layout.fillWidth: true
            onAnswered: (sent, what) => screen.answer(sent, what)
        }
    }

    SnackBar {
        id: notice
        objectName: "emojiSendNotice"
        timeout: 2000
    }
}
