pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Library

// The artists of the page held; a tap picks or drops an artist as a filter of the open library.
// Tab gives the grid the focus: the arrows move the ring, Enter or Space pick or drop.
GridView {
    id: grid
    objectName: "artistGrid"

    // Cells are square, at most this wide, spaced by the gap; room is left under the last row.
    readonly property int maxCellWidth: 200
    readonly property int gap: 4
    readonly property int columns: Math.max(1, Math.ceil((width - gap) / (maxCellWidth + gap)))

    signal tapped

    function toggleCurrent() {
        if (grid.currentIndex < 0)
            return
        grid.tapped()
        ArtistsController.toggleArtist(grid.currentIndex)
    }

    clip: true
    leftMargin: gap
    topMargin: gap
    bottomMargin: 60
    cellWidth: Math.floor((width - gap) / columns)
    cellHeight: cellWidth
    model: ArtistsController.artistPage
    ScrollBar.vertical: ScrollBar {}
    activeFocusOnTab: true
    FocusRing {
        parent: grid.contentItem
        target: grid.currentItem
        shown: grid.activeFocus
    }
    Keys.onReturnPressed: grid.toggleCurrent()
    Keys.onEnterPressed: grid.toggleCurrent()
    Keys.onSpacePressed: grid.toggleCurrent()
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Artists")

    delegate: ArtistCell {
        id: cell
        width: grid.cellWidth
        height: grid.cellHeight
        gap: grid.gap
        onToggled: {
            grid.currentIndex = cell.index
            grid.tapped()
        }
    }
}
