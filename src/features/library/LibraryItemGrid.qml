pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft

// The items of a page as cards at most 300 wide, 3:2, with room under the last row.
GridView {
    id: grid

    property bool favorites: false
    readonly property int columns: Math.max(1, Math.ceil(width / 304))

    signal tapped(int row)
    signal menuRequested(int row, var title, var path, var favorite, Item anchor)

    clip: true
    cellWidth: width / columns
    cellHeight: cellWidth / 1.5
    ScrollBar.vertical: ScrollBar {}
    bottomMargin: 60
    delegate: LibraryItemCard {
        id: card
        objectName: "itemCard_" + index
        width: grid.cellWidth
        height: grid.cellHeight
        infoText: grid.favorites ? LibraryItemText.favoriteInfoText(card.info, true)
                                 : LibraryItemText.infoText(card.info, card.videoWidth, card.videoHeight)
        onTapped: grid.tapped(card.index)
        onMenuRequested: anchor => grid.menuRequested(card.index, card.title, card.path, card.favorite, anchor)
    }
}
