pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft

// The artists of the page held; a tap picks or drops an artist as a filter of the open library.
GridView {
    id: grid
    objectName: "artistGrid"

    // Cells are square, at most this wide, spaced by the gap; room is left under the last row.
    readonly property int maxCellWidth: 200
    readonly property int gap: 4
    readonly property int columns: Math.max(1, Math.ceil((width - gap) / (maxCellWidth + gap)))

    signal tapped

    clip: true
    leftMargin: gap
    topMargin: gap
    bottomMargin: 60
    cellWidth: Math.floor((width - gap) / columns)
    cellHeight: cellWidth
    model: ArtistsController.artistPage
    ScrollBar.vertical: ScrollBar {}

    delegate: ArtistCell {
        width: grid.cellWidth
        height: grid.cellHeight
        gap: grid.gap
        onToggled: grid.tapped()
    }
}
