pragma ComponentBehavior: Bound
import QtQuick
import Tuneloft.Core
import Tuneloft.Channels
import Tuneloft.Library

// A channel of the grids: its logo filling the card, a dark strip at the top with the watched
// badge, the favourite heart at the top left, the menu at the top right and the name below.
// A few plain items only: a grid makes and reuses many while it scrolls.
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

    // Where the card's menu opens from the keyboard.
    readonly property Item menuAnchor: menuButton

    // The card is an entry of its grid of its own for a screen reader, named with its state.
    Accessible.role: Accessible.ListItem
    Accessible.name: card.nameText + (card.favourite ? ", " + qsTr("favourite") : "")
                     + (card.watched ? ", " + WatchedItems.marker : "")
    Accessible.onPressAction: card.tapped()

    // A glyph button of the card without a styled control's weight: a tab stop that Space,
    // Enter and Return press, tinted on hover and press, outlined with the keyboard focus.
    component CardIcon: MouseArea {
        id: icon

        property string glyph
        property color tint
        property string accessibleName
        signal activated()

        width: Theme.touchTarget
        height: Theme.touchTarget
        activeFocusOnTab: true
        hoverEnabled: true
        onClicked: icon.activated()
        Keys.onSpacePressed: icon.activated()
        Keys.onReturnPressed: icon.activated()
        Keys.onEnterPressed: icon.activated()

        Accessible.role: Accessible.Button
        Accessible.name: icon.accessibleName
        Accessible.onPressAction: icon.activated()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: icon.pressed ? Theme.pressTint : icon.activeFocus || icon.containsMouse ? Theme.hoverTint
                                                                                            : "transparent"
            border.width: icon.activeFocus ? 1 : 0
            border.color: icon.tint
        }
        MaterialIcon {
            anchors.centerIn: parent
            name: icon.glyph
            color: icon.tint
        }
    }

    // Nothing here reaches outside the frame (the picture crops itself), so it needs no clip.
    Item {
        id: frame
        anchors.fill: parent
        anchors.margins: 2

        // The translucent body, drawn in bands under 96 rows: the software renderer hands a
        // taller translucent fill to its thread pool, whose hand-offs cost more than the fill.
        Repeater {
            model: Math.ceil(frame.height / 90)
            Item {
                id: band
                required property int index
                y: band.index * 90
                width: frame.width
                height: Math.min(90, frame.height - band.y)
                clip: true
                Rectangle {
                    y: -band.y
                    width: frame.width
                    height: frame.height
                    radius: 10
                    color: Theme.withAlpha(Theme.shadow, 0.55)
                }
            }
        }

        NetworkPicture {
            objectName: "channelPicture"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: caption.top
            address: card.logoText
            exactSize: true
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
            Rectangle {
                objectName: "watchedBadge"
                anchors.centerIn: parent
                visible: card.watched
                width: badgeText.implicitWidth + 8
                height: badgeText.implicitHeight + 2
                radius: 3
                color: Theme.primary
                PlainText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: WatchedItems.shownMarker
                    color: Theme.textColor
                    font.pixelSize: 9
                }
            }
        }
        CardIcon {
            objectName: "channelHeart_" + card.index
            anchors.left: parent.left
            anchors.top: parent.top
            glyph: "favorite"
            tint: card.favourite ? Theme.dangerColor : Theme.mutedColor
            accessibleName: card.favourite ? qsTr("Remove %1 from favourites").arg(card.nameText)
                                           : qsTr("Add %1 to favourites").arg(card.nameText)
            onActivated: card.heartPressed()
        }
        CardIcon {
            id: menuButton
            objectName: "channelMenu_" + card.index
            anchors.right: parent.right
            anchors.top: parent.top
            glyph: "more_vert"
            tint: Theme.textColor
            accessibleName: qsTr("More for %1").arg(card.nameText)
            onActivated: card.menuRequested(menuButton)
        }
        PlainText {
            id: caption
            objectName: "channelName"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            // Whole pixels, so that the picture above keeps a whole-pixel box.
            height: Math.ceil(implicitHeight)
            text: " " + card.nameText
            elide: Text.ElideRight
            color: Theme.textColor
            font.pixelSize: Theme.captionFontSize
        }
    }
}
