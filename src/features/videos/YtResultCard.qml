import QtQuick
import Tuneloft

// A search result in the grid: the picture filling the card, the title on a dark strip, the
// length (or LIVE) and views under it, a download button when one is offered, the menu at the
// top right and the watched badge at the lower left.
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
    readonly property bool downloadOffered: YtController.offersDownload(card.btn_ws_download, card.durationtxt)

    signal tapped()
    signal menuRequested(Item anchor)

    Accessible.role: Accessible.Button
    Accessible.name: card.titleText

    NetworkPicture {
        anchors.fill: parent
        anchors.margins: 2
        address: card.thumbnail === undefined || card.thumbnail === null ? "" : String(card.thumbnail)
        placeholderSource: "qrc:/assets/images/tuneloft.jpg"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
    }
    Rectangle {
        id: strip
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        height: 50
        color: Theme.withAlpha(Theme.shadow, 0.6)
        PlainLabel {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: menuButton.width
            anchors.verticalCenter: parent.verticalCenter
            text: " " + card.titleText
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: 13
            color: Theme.textColor
            style: Text.Raised
            styleColor: "#9C27B0"
        }
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingSmall
        anchors.top: strip.bottom
        spacing: Theme.spacing
        PlainLabel {
            objectName: "cardDuration"
            anchors.verticalCenter: parent.verticalCenter
            text: card.live ? qsTr("LIVE") : String(card.durationtxt)
            color: card.live ? Theme.dangerColor : Theme.textColor
            font.pixelSize: 11
            font.bold: true
            style: Text.Outline
            styleColor: "#2196F3"
        }
        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            visible: card.viewstxt !== undefined && card.viewstxt !== null
            text: String(card.viewstxt) + " "
            color: Theme.textColor
            font.pixelSize: 11
        }
        IconButton {
            objectName: "cardDownload_" + card.index
            anchors.verticalCenter: parent.verticalCenter
            visible: card.downloadOffered && card.viewstxt !== undefined && card.viewstxt !== null
            iconName: "download"
            iconSize: 18
            color: Theme.textColor
            accessibleName: qsTr("Download %1").arg(card.titleText)
            onClicked: YtController.download(card.index)
        }
    }
    IconButton {
        id: menuButton
        objectName: "cardMenu_" + card.index
        anchors.right: parent.right
        anchors.top: parent.top
        iconName: "more_vert"
        color: Theme.textColor
        accessibleName: qsTr("More for %1").arg(card.titleText)
        onClicked: card.menuRequested(menuButton)
    }
    WatchedBadge {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 4
        visible: LibraryItemText.isWatched(WatchedItems.paths, card.urlText)
    }
}
