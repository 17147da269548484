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
    signal menuRequested(int row, var record, Item anchor)

    clip: true
    ScrollBar.vertical: ScrollBar {}
    delegate: LibraryItemRow {
        id: row
        objectName: "itemRow_" + index
        width: list.width
        infoText: list.favorites ? LibraryDetailController.favoriteInfoText(record, false)
                                 : LibraryDetailController.infoText(record)
        extraLine: !list.favorites && record.length >= 10 ? String(record[9]) : ""
        onTapped: list.tapped(row.index)
        onMenuRequested: anchor => list.menuRequested(row.index, row.record, anchor)
    }
}
