pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft

// Messages for the player's screen: a typed text, the player's preset texts and pictures, and
// three quick reactions.
Item {
    id: screen
    objectName: "emojiScreen"

    // Width classes follow the window, not the main area; tests pass their own.
    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)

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
        }

        TabBar {
            id: tabs
            objectName: "emojiTabs"
            Layout.fillWidth: true
            // The style's moving indicator, in the theme colour.
            Material.accent: Theme.primary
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

            PresetMessageList {}
            EmojiGrid {}
        }

        ReactionBar {
            Layout.fillWidth: true
        }
    }
}
