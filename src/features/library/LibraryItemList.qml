pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Library

// The items of a page as rows. The browser's rows carry the size and the extra line; the
// favourites' the short info text. Tab gives the list the focus: the arrows move the ring,
// Enter, Space or Menu open the item's menu.
ListView {
    id: list

    property bool favorites: false

    signal tapped(int row)
    signal menuRequested(int row, var title, var path, var favorite, Item anchor)

    function openCurrent() {
        const row = list.currentItem as LibraryItemRow
        if (row)
            row.menuRequested(row.menuAnchor)
    }

    clip: true
    reuseItems: true
    activeFocusOnTab: true
    ScrollBar.vertical: ScrollBar {}
    FocusRing {
        parent: list.contentItem
        target: list.currentItem
        shown: list.activeFocus
    }
    Keys.onReturnPressed: list.openCurrent()
    Keys.onEnterPressed: list.openCurrent()
    Keys.onSpacePressed: list.openCurrent()
    Keys.onMenuPressed: list.openCurrent()
    Accessible.role: Accessible.List
    Accessible.name: list.favorites ? qsTr("Favourites") : qsTr("Items")

    delegate: LibraryItemRow {
        id: row
        objectName: "itemRow_" + index
        width: list.width
        infoText: list.favorites ? LibraryItemText.favoriteInfoText(row.info, false)
                                 : LibraryItemText.infoText(row.info, row.videoWidth, row.videoHeight)
        extraLine: !list.favorites && row.extra !== undefined ? String(row.extra) : ""
        onTapped: {
            list.currentIndex = row.index
            list.tapped(row.index)
        }
        onMenuRequested: anchor => list.menuRequested(row.index, row.title, row.path, row.favorite, anchor)
    }
}
