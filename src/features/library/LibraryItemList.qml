pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft

// The items of a page as rows. The browser's rows carry the size and the extra line; the
// favourites' the short info text.
ListView {
    id: list

    property bool favorites: false

    signal tapped(int row)
    signal menuRequested(int row, var title, var path, var favorite, Item anchor)

    clip: true
    ScrollBar.vertical: ScrollBar {}
    delegate: LibraryItemRow {
        id: row
        objectName: "itemRow_" + index
        width: list.width
        infoText: list.favorites ? LibraryItemText.favoriteInfoText(row.info, false)
                                 : LibraryItemText.infoText(row.info, row.videoWidth, row.videoHeight)
        extraLine: !list.favorites && row.extra !== undefined ? String(row.extra) : ""
        onTapped: list.tapped(row.index)
        onMenuRequested: anchor => list.menuRequested(row.index, row.title, row.path, row.favorite, anchor)
    }
}
