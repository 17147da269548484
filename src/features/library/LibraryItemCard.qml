import QtQuick
import Tuneloft.Core
import Tuneloft.Library

// A card of the item grids: the picture cropped to fill a 16:9 box, then the title, the
// duration and the info on a dark band under it, the menu button on a round backing in the
// picture's corner. A few plain items only: a grid makes and reuses many while it scrolls.
Item {
    id: card

    required property int index
    required property var title
    required property var duration
    required property var path
    required property var thumbnail
    required property var info
    required property var favorite
    required property var videoWidth
    required property var videoHeight

    property string infoText
    readonly property bool watched: LibraryItemText.isWatched(WatchedItems.paths, String(card.path))
    readonly property alias menuAnchor: menuButton
    // The band under the picture: a title line and a caption line.
    readonly property int textHeight: 44

    signal tapped()
    signal menuRequested(Item anchor)

    Accessible.role: Accessible.ListItem
    // Read with its length and whether it was watched, as the card shows them.
    readonly property string spokenDuration: LibraryItemText.durationText(card.duration).trim()
    Accessible.name: String(card.title) + (card.spokenDuration !== "" ? ", " + card.spokenDuration : "")
                     + (card.watched ? ", " + WatchedItems.marker : "")

    LibraryThumbnail {
        id: picture
        objectName: "cardPicture"
        x: 2
        y: 2
        // Whole pixels and 16:9, the shape of most thumbnails: they are then drawn unscaled.
        width: Math.floor(card.width - 4)
        height: Math.floor(picture.width * 9 / 16)
        thumbnail: card.thumbnail
        watched: card.watched
    }
    // Opaque, so the text needs no blending over the background; readable whatever the picture.
    Rectangle {
        x: 2
        y: picture.y + picture.height
        width: picture.width
        height: card.textHeight
        color: Theme.pageColor
    }
    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
    }
    PlainText {
        objectName: "cardTitle"
        x: Theme.spacing
        y: picture.y + picture.height + 4
        width: card.width - 2 * Theme.spacing
        text: String(card.title)
        elide: Text.ElideRight
        color: Theme.textColor
        font.bold: true
        font.pixelSize: 14
    }
    PlainText {
        id: durationText
        objectName: "cardDuration"
        x: Theme.spacing
        y: picture.y + picture.height + 24
        text: LibraryItemText.durationText(card.duration)
        color: Theme.secondaryTextColor
        font.pixelSize: 12
    }
    PlainText {
        objectName: "cardInfo"
        x: durationText.x + durationText.implicitWidth + Theme.spacing
        y: durationText.y
        width: Math.max(0, card.width - x - Theme.spacing)
        text: card.infoText
        elide: Text.ElideRight
        color: Theme.secondaryTextColor
        font.pixelSize: 12
    }
    CardMenuButton {
        id: menuButton
        objectName: "cardMenu_" + card.index
        anchors.right: picture.right
        anchors.top: picture.top
        backing: true
        itemName: String(card.title)
        onActivated: card.menuRequested(menuButton)
    }
}
