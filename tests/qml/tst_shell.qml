import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The main screen's layouts and menu against a loopback peer.
TestCase {
    id: tc
    name: "Shell"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    Component { id: mainComponent; MainScreen {} }
    Component { id: toggleComponent; ToggleMenuButton { screenHeight: 300 } }

    function setAdmin(on) {
        AdminAccess.granted = on
    }

    // The labels of the menu rows as the open menu shows them.
    function menuLabels(root) {
        var list = findChild(root, "menuList")
        var out = []
        for (var i = 0; i < list.count; ++i)
            out.push(list.model.data(list.model.index(i, 0), NavigationModel.LabelRole))
        return out
    }

    function connectToPeer() {
        if (WebsocketController.connected)
            return
        ServerListModel.addServer("peer", "127.0.0.1", String(TestPeer.port))
        WebsocketController.selectServer(ServerListModel.count - 1)
        WebsocketController.wsConnect()
        tryCompare(WebsocketController, "connected", true, 3000)
    }

    function pushFeatures(map) {
        TestPeer.push(JSON.stringify({ gas: map }))
        tryVerify(function() {
            var held = PlayerStateController.featureMap
            var keys = Object.keys(map)
            return Object.keys(held).length === keys.length
                && keys.every(function(k) { return held[k] === map[k] })
        }, 3000)
    }

    function make(w) {
        var item = createTemporaryObject(mainComponent, tc, { width: w, height: 900 })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    // Rows are wider than the collapsed menu: tap near their icon.
    function tapRow(row) {
        mouseClick(row, 20, row.height / 2)
    }

    function shown(root, name) {
        var c = findChild(root, name)
        return c !== null && c.visible && c.width > 0
    }

    function init() {
        ShellController.sidePlaylist = false
        ShellController.menuCollapsed = true
    }

    // Runs first (names sort): nothing is connected yet.
    function test_a_notConnectedShowsOnlyStripsAndMainArea() {
        verify(!WebsocketController.connected)
        var m = make(700)
        verify(shown(m, "leftStrip") && shown(m, "rightStrip"))
        verify(!shown(m, "tabletMenu"))
        verify(!shown(m, "toggleMenuButton"))
        verify(!shown(m, "sidePanel"))
        verify(!shown(m, "bottomBarSlot"))
        compare(findChild(m, "mainSlot").width, 700 - 20)
        // The first screen of the main area is built after the window's first frame.
        tryVerify(function() { return findChild(m, "loginScreen") !== null }, 3000)
    }

    function test_layoutByWidth_data() {
        return [
            { tag: "649 phone", w: 649, wide: false, card: false },
            { tag: "650 tablet", w: 650, wide: true, card: false },
            { tag: "799 tablet", w: 799, wide: true, card: false },
            { tag: "800 desktop", w: 800, wide: true, card: true }
        ]
    }
    function test_layoutByWidth(data) {
        var m = make(data.w)
        var wide = findChild(m, "wideLayout")
        compare(wide !== null, data.wide)
        if (wide)
            compare(wide.card, data.card)
        // The phone's main area is the whole body.
        compare(findChild(m, "mainArea").width, data.wide ? data.w - 20 - (data.card ? 8 : 0) : data.w)
    }

    function test_menuRows_data() {
        return [
            { tag: "cs false, admin", features: { cs: false }, admin: true, has: ["Collections", "Servers", "Admin"], hasNot: ["TV Mode"] },
            { tag: "cs false, no admin", features: { cs: false }, admin: false, has: ["Home", "Share QR", "Logout"], hasNot: ["Collections", "Servers", "Admin"] },
            { tag: "text true is not true", features: { fs: "true", ns: 1 }, admin: false, has: [], hasNot: ["File Upload", "Network Drive"] },
            { tag: "features on", features: { fs: true, ts: true, ms: true }, admin: false, has: ["File Upload", "TV Show", "vidHub"], hasNot: ["Network Drive"] },
            { tag: "tv mode needs both", features: { tv: true }, admin: true, has: [], hasNot: ["TV Mode"] },
            { tag: "tv mode", features: { tv: true, ar: true }, admin: false, has: ["TV Mode"], hasNot: [] }
        ]
    }
    function test_menuRows(data) {
        connectToPeer()
        pushFeatures(data.features)
        setAdmin(data.admin)
        var m = make(1000)
        var menu = findChild(m, "tabletMenu")
        verify(menu && menu.visible)
        var labels = menuLabels(m)
        for (var i = 0; i < data.has.length; ++i)
            verify(labels.indexOf(data.has[i]) >= 0, data.has[i] + " missing")
        for (i = 0; i < data.hasNot.length; ++i)
            verify(labels.indexOf(data.hasNot[i]) < 0, data.hasNot[i] + " shown")
        setAdmin(false)
    }

    // A "gas" frame alone, or a "chkadmin" answer alone, changes the menu that is open.
    function test_menuFollowsPushesWhileOpen() {
        connectToPeer()
        pushFeatures({})
        setAdmin(false)
        var m = make(1000)
        verify(menuLabels(m).indexOf("Collections") < 0)
        TestPeer.push(JSON.stringify({ gas: { cs: true } }))
        tryVerify(function() { return menuLabels(m).indexOf("Collections") >= 0 }, 3000)
        tryVerify(function() { return shown(m, "menuRow_Collections") }, 3000)
        verify(menuLabels(m).indexOf("Admin") < 0)
        TestPeer.push('{"chkadmin": true}')
        tryVerify(function() { return menuLabels(m).indexOf("Admin") >= 0 }, 3000)
        TestPeer.push('{"chkadmin": false}')
        tryVerify(function() { return menuLabels(m).indexOf("Admin") < 0 }, 3000)
    }

    // The collapsed menu's rows are as wide as what is shown, for taps and assistive tools alike.
    function test_rowBoxFollowsTheMenuWidth() {
        connectToPeer()
        var m = make(1000)
        var row = findChild(m, "menuRow_Home")
        ShellController.menuCollapsed = true
        tryCompare(row, "width", 54)
        ShellController.menuCollapsed = false
        tryCompare(row, "width", 150)
    }

    function test_rowTapSelectsFirstIndexAndHighlights() {
        connectToPeer()
        pushFeatures({})
        var m = make(1000)
        var row = findChild(m, "menuRow_Home")
        ShellController.show(1102)
        verify(row.highlighted)
        ShellController.show(2)
        verify(!row.highlighted)
        tapRow(findChild(m, "menuRow_Equalizer"))
        compare(ShellController.selectedMenuIndex, 2)
        tapRow(row)
        compare(ShellController.selectedMenuIndex, 0)
    }

    function test_sideShares_data() {
        return [
            { tag: "1340", w: 1340, main: 10, side: 5 },
            { tag: "1341", w: 1341, main: 8, side: 3 }
        ]
    }
    function test_sideShares(data) {
        connectToPeer()
        ShellController.sidePlaylist = true
        var m = make(data.w)
        var main = findChild(m, "mainSlot").width
        var side = findChild(m, "sidePanel").width
        fuzzyCompare(main / side, data.main / data.side, 0.01)
        ShellController.sidePlaylist = false
        verify(TestFrames.waitForNext(m), "no frame drawn")
        compare(findChild(m, "sidePanel").width, 1)
    }

    function test_menuToggle_data() {
        return [
            { tag: "649 does nothing", w: 649, changes: false },
            { tag: "650 toggles", w: 650, changes: true }
        ]
    }
    function test_menuToggle(data) {
        var strip = createTemporaryObject(toggleComponent, tc, { screenWidth: data.w })
        var before = ShellController.menuCollapsed
        mouseClick(strip)
        compare(ShellController.menuCollapsed, data.changes ? !before : before)
    }

    // Runs last (names sort): it ends the connection.
    function test_z_logoutRowLogsOut() {
        connectToPeer()
        var m = make(1000)
        ShellController.show(2)
        tapRow(findChild(m, "menuRow_Logout"))
        tryCompare(WebsocketController, "connected", false)
        compare(ShellController.selectedMenuIndex, 10)
        verify(WebsocketController.currentServer.serverID === "")
        tryVerify(function() { return !shown(m, "tabletMenu") })
    }
}
