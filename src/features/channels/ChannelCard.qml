import QtQuick
import Tuneloft

// A channel of the grids: its logo filling the card, a dark strip at the top with the watched
// badge, the favourite heart at the top left, the menu at the top right and the name below.
Item {
    id: card

    required property int index
    required property var logo
    required property var name
    required property var stream

    readonly property string logoText: card.logo === undefined || card.logo === null ? "" : String(card.logo)
    readonly property string nameText: card.name === undefined || card.name === null ? "" : String(card.name)
    readonly property string streamText: card.stream === undefined || card.stream === null ? "" : String(card.stream)
    readonly property bool watched: LibraryItemText.isWatched(WatchedItems.paths, card.streamText)
    readonly property bool favourite: FavouriteChannels.isFavourite(FavouriteChannels.channels, card.logoText,
                                                                    card.nameText, card.streamText)

    signal tapped()
    signal heartPressed()
    signal menuRequested(Item anchor)

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.margins: 2
        radius: 10
        color: Theme.withAlpha(Theme.shadow, 0.55)
        clip: true

        NetworkPicture {
            objectName: "channelPicture"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: caption.top
            address: card.logoText
        }
        MouseArea {
            anchors.fill: parent
            onClicked: card.tapped()
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 30
            color: Theme.withAlpha(Theme.shadow, 0.6)
            WatchedBadge {
                anchors.centerIn: parent
                visible: card.watched
            }
        }
        IconButton {
            objectName: "channelHeart_" + card.index
            anchors.left: parent.left
            anchors.top: parent.top
            iconName: "favorite"
            color: card.favourite ? Theme.dangerColor : Theme.mutedColor
            accessibleName: card.favourite ? qsTr("Remove %1 from favourites").arg(card.nameText)
                                           : qsTr("Add %1 to favourites").arg(card.nameText)
            onClicked: card.heartPressed()
        }
        IconButton {
            id: menuButton
            objectName: "channelMenu_" + card.index
            anchors.right: parent.right
            anchors.top: parent.top
            iconName: "more_vert"
            color: Theme.textColor
            accessibleName: qsTr("More for %1").arg(card.nameText)
            onClicked: card.menuRequested(menuButton)
        }
        PlainLabel {
            id: caption
            objectName: "channelName"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: " " + card.nameText
            elide: Text.ElideRight
            color: Theme.textColor
            font.pixelSize: Theme.captionFontSize
        }
    }
}
