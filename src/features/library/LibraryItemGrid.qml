pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Library

// The items of a page as cards at most 300 wide, with room under the last row. Tab gives the
// grid the focus: the arrows move the ring, Enter, Space or Menu open the item's menu.
GridView {
    id: grid

    property bool favorites: false
    readonly property int columns: Math.max(1, Math.ceil(width / 304))

    signal tapped(int row)
    signal menuRequested(int row, var title, var path, var favorite, Item anchor)

    function openCurrent() {
        const card = grid.currentItem as LibraryItemCard
        if (card)
            card.menuRequested(card.menuAnchor)
    }

    clip: true
    // Scrolling hands cards that leave to the ones that come instead of making new ones.
    reuseItems: true
    activeFocusOnTab: true
    // Whole pixels, so that the cards' pictures fall on the pixel grid.
    cellWidth: Math.floor(width / columns)
    cellHeight: Math.floor((cellWidth - 4) * 9 / 16) + 48
    ScrollBar.vertical: ScrollBar {}
    bottomMargin: 60
    FocusRing {
        parent: grid.contentItem
        target: grid.currentItem
        shown: grid.activeFocus
    }
    Keys.onReturnPressed: grid.openCurrent()
    Keys.onEnterPressed: grid.openCurrent()
    Keys.onSpacePressed: grid.openCurrent()
    Keys.onMenuPressed: grid.openCurrent()
    Accessible.role: Accessible.List
    Accessible.name: grid.favorites ? qsTr("Favourites") : qsTr("Items")

    delegate: LibraryItemCard {
        id: card
        objectName: "itemCard_" + index
        width: grid.cellWidth
        height: grid.cellHeight
        infoText: grid.favorites ? LibraryItemText.favoriteInfoText(card.info, true)
                                 : LibraryItemText.infoText(card.info, card.videoWidth, card.videoHeight)
        onTapped: {
            grid.currentIndex = card.index
            grid.tapped(card.index)
        }
        onMenuRequested: anchor => grid.menuRequested(card.index, card.title, card.path, card.favorite, anchor)
    }
}
