import QtQuick
import QtQuick.Controls
import Tuneloft

// A card of the item grids: the picture filling it, the title on a dark strip at the top,
// duration and info under it, the menu button at the top right and the watched marker.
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

    signal tapped()
    signal menuRequested(Item anchor)

    LibraryThumbnail {
        objectName: "cardPicture"
        anchors.fill: parent
        anchors.margins: 2
        thumbnail: card.thumbnail
        watched: card.watched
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
        Label {
            objectName: "cardTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: menuButton.width
            anchors.verticalCenter: parent.verticalCenter
            text: " " + String(card.title)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textColor
            font.bold: true
        }
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingSmall
        anchors.top: strip.bottom
        Label {
            objectName: "cardDuration"
            text: LibraryItemText.durationText(card.duration)
            color: Theme.textColor
            style: Text.Outline
            styleColor: Theme.shadow
            font.pixelSize: Theme.captionFontSize
        }
        Label {
            objectName: "cardInfo"
            text: card.infoText
            textFormat: Text.PlainText
            color: Theme.textColor
            style: Text.Outline
            styleColor: Theme.shadow
            font.pixelSize: Theme.captionFontSize
        }
    }
    IconButton {
        id: menuButton
        objectName: "cardMenu_" + card.index
        anchors.right: parent.right
        anchors.top: parent.top
        iconName: "more_vert"
        color: Theme.textColor
        accessibleName: qsTr("More")
        onClicked: card.menuRequested(menuButton)
    }
}
