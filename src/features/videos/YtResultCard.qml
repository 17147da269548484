import QtQuick
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Videos

// A search result in the grid, laid out as the library's cards: the picture cropped to a 16:9
// box, then the title and the length (or LIVE) with the views on an opaque band under it, the
// download button at the band's end when one is offered. The menu sits on a round backing in
// the picture's corner, the watched badge in its lower left. No text lies on the picture.
Item {
    id: card

    required property int index
    required property var url
    required property var title
    required property var thumbnail
    required property var durationtxt
    required property var viewstxt
    required property var btn_ws_download

    readonly property string titleText: card.title === undefined || card.title === null ? "" : String(card.title)
    readonly property string urlText: card.url === undefined || card.url === null ? "" : String(card.url)
    readonly property bool live: card.durationtxt === undefined || card.durationtxt === null
    readonly property bool hasViews: card.viewstxt !== undefined && card.viewstxt !== null
    readonly property bool downloadOffered: YtController.offersDownload(card.btn_ws_download, card.durationtxt)
    // The band under the picture: a title line and a caption line.
    readonly property int textHeight: 44

    signal tapped()
    signal menuRequested(Item anchor)

    Accessible.role: Accessible.Button
    Accessible.name: card.titleText

    NetworkPicture {
        id: picture
        objectName: "cardPicture"
        x: 2
        y: 2
        // Whole pixels and 16:9, the shape of the service's thumbnails.
        width: Math.floor(card.width - 4)
        height: Math.floor(picture.width * 9 / 16)
        address: card.thumbnail === undefined || card.thumbnail === null ? "" : String(card.thumbnail)
        placeholderSource: "qrc:/assets/images/tuneloft.jpg"
        exactSize: true
    }
    // Opaque, so the texts read the same whatever the picture or the background.
    Rectangle {
        id: band
        objectName: "cardBand"
        x: picture.x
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
        y: band.y + 4
        width: textEnd.x - x
        text: card.titleText
        elide: Text.ElideRight
        color: Theme.textColor
        font.bold: true
        font.pixelSize: 14
    }
    PlainText {
        id: durationText
        objectName: "cardDuration"
        x: Theme.spacing
        y: band.y + 24
        text: card.live ? qsTr("LIVE") : String(card.durationtxt)
        color: card.live ? Theme.dangerColor : Theme.textColor
        font.bold: true
        font.pixelSize: 12
    }
    PlainText {
        objectName: "cardViews"
        x: durationText.x + durationText.implicitWidth + Theme.spacing
        y: durationText.y
        width: Math.max(0, textEnd.x - x)
        visible: card.hasViews
        text: card.hasViews ? String(card.viewstxt) : ""
        elide: Text.ElideRight
        color: Theme.secondaryTextColor
        font.pixelSize: 12
    }
    // Where the texts end: before the download button when there is one.
    Item {
        id: textEnd
        x: download.visible ? download.x - Theme.spacingSmall : band.x + band.width - Theme.spacing
    }
    IconButton {
        id: download
        objectName: "cardDownload_" + card.index
        x: band.x + band.width - width
        y: band.y + (band.height - height) / 2
        // Offered on the caption line, which a result without views does not have.
        visible: card.downloadOffered && card.hasViews
        iconName: "download"
        iconSize: 20
        color: Theme.textColor
        accessibleName: qsTr("Download %1").arg(card.titleText)
        onClicked: YtController.download(card.index)
    }
    Rectangle {
        anchors.centerIn: menuButton
        width: 32
        height: 32
        radius: 16
        color: Theme.withAlpha(Theme.shadow, 0.55)
    }
    IconButton {
        id: menuButton
        objectName: "cardMenu_" + card.index
        anchors.right: picture.right
        anchors.top: picture.top
        iconName: "more_vert"
        color: Theme.textColor
        accessibleName: qsTr("More for %1").arg(card.titleText)
        onClicked: card.menuRequested(menuButton)
    }
    WatchedBadge {
        x: picture.x + 4
        y: picture.y + picture.height - height - 4
        visible: LibraryItemText.isWatched(WatchedItems.paths, card.urlText)
    }
}
