pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Messages

// The player's preset pictures, decoded away from the interface thread. A picture that cannot
// be decoded shows a placeholder glyph; the rest of the grid is unaffected.
GridView {
    id: grid
    objectName: "emojiGrid"

    // Cards are at most this wide, spaced by the gap, 1.5 times as wide as high.
    readonly property int maxCardWidth: 300
    readonly property int gap: 4
    readonly property int columns: Math.max(1, Math.ceil((width - gap) / (maxCardWidth + gap)))

    clip: true
    leftMargin: gap
    topMargin: gap
    cellWidth: Math.floor((width - gap) / columns)
    cellHeight: (cellWidth - gap) / 1.5 + gap
    model: EmojiMessageController.emojis

    signal answered(bool sent, string what)
    ScrollBar.vertical: ScrollBar {}

    delegate: Item {
        id: cell
        required property int index
        required property string pictureKey
        required property string emojiId

        width: grid.cellWidth
        height: grid.cellHeight

        Rectangle {
            width: cell.width - grid.gap
            height: cell.height - grid.gap
            radius: Theme.radius
            color: Theme.panelShade

            Image {
                id: picture
                objectName: "emojiPicture_" + cell.index
                anchors.fill: parent
                anchors.margins: Theme.spacingSmall
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 100
                sourceSize.height: 100
                source: Base64Images.url(cell.pictureKey)
            }
            PlainText {
                anchors.centerIn: parent
                visible: picture.status === Image.Error
                font.family: Theme.iconFont
                font.pixelSize: Theme.largeIconSize
                text: "broken_image"
                color: Theme.secondaryTextColor
            }
            IconButton {
                objectName: "emojiSend_" + cell.index
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                iconName: "send"
                accessibleName: qsTr("Send emoji %1").arg(cell.emojiId)
                color: Theme.accent
                onClicked: grid.answered(EmojiMessageController.sendEmoji(cell.index), qsTr("Emoji %1").arg(cell.emojiId))
            }
        }
    }
}
