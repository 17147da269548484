pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// Channel cards at most 300 wide, 4 apart, with room under the last row. The model's rows
// carry logo, name and stream (and, for the favourites, entry).
GridView {
    id: grid

    readonly property int columns: Math.max(1, Math.ceil(width / 304))

    signal tapped(string stream, string name)
    signal heartPressed(int row, string logo, string name, string stream)
    signal menuRequested(string name, string stream, Item anchor)

    clip: true
    // Scrolling hands cards that leave to the rows that come instead of making new ones.
    reuseItems: true
    activeFocusOnTab: true
    // Whole pixels, and scrolled by whole pixels: cards and their pictures then sit on the
    // pixel grid and are drawn without resampling.
    cellWidth: Math.floor(width / columns)
    cellHeight: Math.floor(cellWidth * 0.75)
    pixelAligned: true
    bottomMargin: 10
    ScrollBar.vertical: ScrollBar {}
    // Tab gives the grid the focus: the arrows move the ring, Enter plays the current channel,
    // Space or Menu open its menu.
    FocusRing {
        parent: grid.contentItem
        target: grid.currentItem
        shown: grid.activeFocus
    }
    function playCurrent() {
        const card = grid.currentItem as ChannelCard
        if (card)
            card.tapped()
    }
    function openCurrent() {
        const card = grid.currentItem as ChannelCard
        if (card)
            card.menuRequested(card.menuAnchor)
    }
    Keys.onReturnPressed: grid.playCurrent()
    Keys.onEnterPressed: grid.playCurrent()
    Keys.onSpacePressed: grid.openCurrent()
    Keys.onMenuPressed: grid.openCurrent()
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Channels")
    delegate: ChannelCard {
        id: card
        objectName: "channelCard_" + index
        width: grid.cellWidth
        height: grid.cellHeight
        onTapped: grid.tapped(card.streamText, card.nameText)
        onHeartPressed: grid.heartPressed(card.index, card.logoText, card.nameText, card.streamText)
        onMenuRequested: anchor => grid.menuRequested(card.nameText, card.streamText, anchor)
    }
}
