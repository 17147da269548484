import QtQuick
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Remote

// Tablet and desktop: a thin theme bar on top, then edge strip | menu | menu strip | main area |
// playlist strip | side panel | edge strip, and the bottom control bar; everything but the
// strips and the main area only while connected. Those parts are named by address rather than
// by type, so that their files are read when the connection comes, not for the first frame.
Item {
    id: wide
    objectName: "wideLayout"
    property bool card: false

    readonly property bool connected: WebsocketController.connected
    // Above this width the side panel takes a smaller share.
    readonly property int wideShareWidth: 1340
    readonly property int mainShares: width > wideShareWidth ? 8 : 10
    readonly property int sideShares: width > wideShareWidth ? 3 : 5
    readonly property bool sideShown: connected && ShellController.sidePlaylist

    // The keyboard panel shows beside the library browser and the artist filter on a desktop
    // window once the player sent key layouts. Both panels open together only where the
    // browser keeps room for its rows beside them. Where it would not, a keyboard just asked
    // for closes the side playlist; otherwise (the playlist asked for, the browser shown, the
    // window narrowed) the keyboard closes.
    function keyboardPanelWanted() {
        return connected && LibraryDetailController.keyboardShown && Responsive.isDesktop(width)
            && PlayerStateController.keyboardLayouts.count > 0
            && (ShellController.selectedMenuIndex === ScreenTable.LibraryDetail
                || ShellController.selectedMenuIndex === ScreenTable.Artist)
    }
    readonly property bool keyboardPanelShown: keyboardPanelWanted()
    // The main slot's width with the side playlist open, less its card margins.
    readonly property real mainWidthBesideSide: row.free - sideWidth(row.free) - (card ? 8 : 0)
    readonly property bool panelsFitTogether: mainWidthBesideSide - Theme.keyboardPanelWidth >= Theme.contentMinWidth
    // The keyboard flag as last settled, to tell a fresh request from one already there.
    property bool keyboardFlagSeen: false

    // The side playlist's share of the free width, never so narrow that its titles are cut
    // to a word, and never more than half.
    function sideWidth(free) {
        const share = free * sideShares / (mainShares + sideShares)
        return Math.min(Math.max(share, Theme.sidePanelMinWidth), free / 2)
    }
    // Reads its sources directly, not through the bindings above, which may not have caught up.
    function settlePanels() {
        const keyboardAsked = LibraryDetailController.keyboardShown && !keyboardFlagSeen
        keyboardFlagSeen = LibraryDetailController.keyboardShown
        if (!connected || !ShellController.sidePlaylist || !keyboardPanelWanted() || panelsFitTogether)
            return
        if (keyboardAsked)
            ShellController.sidePlaylist = false
        else
            LibraryDetailController.keyboardShown = false
    }
    // Settled once the change that asked for it has spread, never from inside a binding.
    onSideShownChanged: settleTimer.restart()
    onKeyboardPanelShownChanged: settleTimer.restart()
    onPanelsFitTogetherChanged: settleTimer.restart()
    Component.onCompleted: {
        keyboardFlagSeen = LibraryDetailController.keyboardShown
        settlePanels()
    }
    Connections {
        target: LibraryDetailController
        function onKeyboardShownChanged() { settleTimer.restart() }
    }
    Timer {
        id: settleTimer
        interval: 0
        onTriggered: wide.settlePanels()
    }

    // F6 and Shift+F6 move the keyboard focus between the menu, the main area, the side
    // playlist and the bottom bar, to the first control of the next one that has any.
    readonly property list<Item> regions: [menuLoader, mainSlot, sidePanel, bottomBarLoader]
    function focusRegion(step) {
        const focused = wide.Window.activeFocusItem
        let at = -1
        for (let i = 0; i < regions.length; ++i) {
            if (mainArea.holds(regions[i], focused))
                at = i
        }
        if (at < 0 && step < 0)
            at = 0
        for (let n = 1; n <= regions.length; ++n) {
            const region = regions[(at + step * n + 2 * regions.length) % regions.length]
            if (!region.visible || region.width <= 1)
                continue
            if (region === mainSlot) {
                if (mainArea.focusScreen(true))
                    return
                continue
            }
            const first = region.nextItemInFocusChain(true)
            if (first && mainArea.holds(region, first)) {
                first.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }
    Shortcut {
        sequence: "F6"
        onActivated: wide.focusRegion(1)
    }
    Shortcut {
        sequence: "Shift+F6"
        onActivated: wide.focusRegion(-1)
    }

    Rectangle {
        id: topBar
        objectName: "themeBar"
        width: parent.width
        height: Theme.themeBarHeight
        color: Theme.primary
        z: 1
    }

    Row {
        id: row
        objectName: "shellRow"
        anchors.top: topBar.bottom
        width: parent.width
        height: wide.height - topBar.height - (bottomBarLoader.active ? bottomBarLoader.height : 0)

        // Free width shared by the main area and, when shown, the side panel.
        readonly property real free: Math.max(0, width - leftStrip.width - rightStrip.width
                                              - (wide.connected ? menuLoader.width + menuToggle.width
                                                                 + playlistToggle.width : 0)
                                              - (wide.sideShown ? 0 : (wide.connected ? 1 : 0)))

        EdgeStrip { id: leftStrip; objectName: "leftStrip"; height: row.height }

        Loader {
            id: menuLoader
            active: wide.connected
            visible: active
            // The loader passes its height on to the menu.
            height: row.height
            source: ShellParts.tabletMenu
        }
        ToggleMenuButton {
            id: menuToggle
            visible: wide.connected
            width: visible ? Theme.toggleStripWidth : 0
            screenWidth: wide.width
            screenHeight: wide.height
            height: row.height
        }

        Item {
            id: mainSlot
            objectName: "mainSlot"
            height: row.height
            width: wide.sideShown ? row.free - wide.sideWidth(row.free) : row.free
            // The card's shadow is a shader effect; the software renderer draws neither it nor
            // the card it wraps, but would still keep window-sized layers for them.
            Loader {
                active: wide.card && GraphicsInfo.api !== GraphicsInfo.Software
                anchors.fill: parent
                anchors.margins: 4
                source: ShellParts.shadowCard
            }
            MainArea {
                id: mainArea
                anchors.fill: parent
                anchors.margins: wide.card ? 4 : 0
                clip: true
            }
        }

        TogglePlaylistButton {
            id: playlistToggle
            visible: wide.connected
            layoutWidth: wide.width
            layoutHeight: wide.height
            height: row.height
        }

        Loader {
            id: sidePanel
            objectName: "sidePanel"
            active: wide.connected
            visible: active
            height: row.height
            width: !active ? 0 : wide.sideShown ? row.free - mainSlot.width : 1
            source: ShellParts.sidePanel
        }

        EdgeStrip { id: rightStrip; objectName: "rightStrip"; height: row.height }
    }

    Loader {
        id: bottomBarLoader
        objectName: "bottomBarSlot"
        active: wide.connected
        visible: active
        anchors.bottom: parent.bottom
        width: parent.width
        height: active ? Theme.barHeight : 0
        source: ShellParts.tabletBottomBar
    }
}
