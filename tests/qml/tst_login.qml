import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The server list and the server forms: taps on the real controls, checked in the store.
TestCase {
    id: tc
    name: "Login"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component { id: loginComponent; LoginScreen { width: 800; height: 600 } }
    Component { id: newComponent; NewServerScreen { width: 800; height: 600 } }
    Component { id: editComponent; EditServerScreen { width: 800; height: 600 } }
    Component { id: splashComponent; SplashScreen { width: 800; height: 600 } }

    function init() {
        if (WebsocketController.connected)
            WebsocketController.wsLogout()
        ReconnectController.dismiss()
        while (ServerListModel.count > 0)
            ServerListModel.deleteServer(ServerListModel.serverAt(0).serverID)
        ShellController.show(10)
    }

    function make(component) {
        var item = createTemporaryObject(component, tc)
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function control(root, name) {
        var c = findChild(root, name)
        verify(c, "no control " + name)
        return c
    }

    // Opens a row's menu and taps one of its entries.
    readonly property var actionRows: ({ "serverConnect": 1, "serverEdit": 2, "serverDelete": 3 })
    function tapRowAction(screen, action, row) {
        mouseClick(control(screen, "serverMenu_" + row))
        var menu = control(screen, "serverTile_" + row).actionsMenu
        tryCompare(menu, "opened", true)
        var entry = menu.itemAt(actionRows[action])
        compare(entry.objectName, action + "_" + row)
        mouseClick(entry)
    }

    function typeInto(root, name, text) {
        var field = control(root, name)
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // Runs first (names sort): the form's texts at start.
    function test_a_newFormStartsEmptyWithDefaultPort() {
        var form = make(newComponent)
        compare(control(form, "serverNameField").text, "")
        compare(control(form, "serverIpField").text, "")
        compare(control(form, "serverPortField").text, "8091")
    }

    function test_newServerSavedTwiceGivesTwoEntries() {
        var form = make(newComponent)
        typeInto(form, "serverNameField", "Den")
        typeInto(form, "serverIpField", "127.0.0.1")
        typeInto(form, "serverPortField", "9001")
        mouseClick(control(form, "serverSaveButton"))
        compare(ShellController.selectedMenuIndex, 10)
        // The texts survive leaving the form.
        form = make(newComponent)
        compare(control(form, "serverNameField").text, "Den")
        mouseClick(control(form, "serverSaveButton"))

        compare(ServerListModel.count, 2)
        var servers = [ServerListModel.serverAt(0), ServerListModel.serverAt(1)]
        for (var i = 0; i < 2; ++i) {
            compare(servers[i].serverName, "Den")
            compare(servers[i].serverIP, "127.0.0.1")
            compare(servers[i].serverPort, "9001")
            verify(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/.test(servers[i].serverID))
        }
        verify(servers[0].serverID !== servers[1].serverID)
    }

    function test_editChangesTheEntryInPlace() {
        ServerListModel.addServer("A", "127.0.0.1", "1")
        ServerListModel.addServer("B", "127.0.0.1", "2")
        var list = make(loginComponent)
        var tile = control(list, "serverTile_1")
        tapRowAction(list, "serverEdit", 1)
        compare(ShellController.selectedMenuIndex, 102)
        compare(ServerFormController.editServerID, ServerListModel.serverAt(1).serverID)

        var form = make(editComponent)
        compare(control(form, "serverNameField").text, "B")
        typeInto(form, "serverNameField", "B2")
        mouseClick(control(form, "serverSaveButton"))
        compare(ShellController.selectedMenuIndex, 10)
        compare(ServerListModel.count, 2)
        compare(ServerListModel.serverAt(0).serverName, "A")
        compare(ServerListModel.serverAt(1).serverName, "B2")
        // The row's tile stays and shows the new name.
        compare(control(list, "serverTile_1"), tile)
        compare(control(tile, "serverName").text, "B2")
    }

    function test_deleteRemovesTheRow() {
        ServerListModel.addServer("A", "127.0.0.1", "1")
        ServerListModel.addServer("B", "127.0.0.1", "2")
        var list = make(loginComponent)
        tapRowAction(list, "serverDelete", 0)
        compare(ServerListModel.count, 1)
        compare(ServerListModel.serverAt(0).serverName, "B")
        tryVerify(function() { return findChild(list, "serverTile_1") === null })
    }

    function test_connectOpensTheConnection() {
        ServerListModel.addServer("elsewhere", "127.0.0.1", "1")
        ServerListModel.addServer("peer", "127.0.0.1", String(TestPeer.port))
        var list = make(loginComponent)
        verify(control(list, "qrScanButton").visible)
        tapRowAction(list, "serverConnect", 1)
        tryCompare(WebsocketController, "connected", true, 3000)
        compare(WebsocketController.currentServer.serverID, ServerListModel.serverAt(1).serverID)
        // The connected server's row has no menu; the others keep theirs.
        tryVerify(function() { return !control(list, "serverMenu_1").visible })
        verify(control(list, "serverMenu_0").visible)
        // Built while connected: no QR button.
        verify(!control(make(loginComponent), "qrScanButton").visible)
    }

    // A failed attempt names the server and says why; the list stays as it was.
    function test_failedConnectSaysWhy() {
        ServerListModel.addServer("<b>nowhere</b>", "127.0.0.1", "1")
        var list = make(loginComponent)
        var bar = control(list, "connectFailedBar")
        tapRowAction(list, "serverConnect", 0)
        tryCompare(bar, "opened", true, 3000)
        compare(bar.title, "Could not connect to <b>nowhere</b>")
        verify(bar.message.indexOf("refused") >= 0, bar.message)
        verify(!WebsocketController.connected)
        verify(!control(list, "connectingBar").visible)
        verify(control(list, "serverMenu_0").visible)
    }

    // Every lost link says on the list which server and why; the server's reason is plain
    // text on one line, cut. A switched-off server is not tried again.
    readonly property string longReason: "<b>bye</b>\n" + "x".repeat(100)
    function test_lossIsExplained_data() {
        var broke = "The link to raw peer was closed: the server "
        return [
            { tag: "1002", raw: "reserved bit", retry: true,
              text: broke + "broke the WebSocket protocol (1002)." },
            { tag: "1007", raw: "not UTF-8", retry: true, text: broke + "sent text that is not UTF-8 (1007)." },
            { tag: "1009", raw: "1 TB header", retry: true, text: broke + "sent a message over 32 MB (1009)." },
            { tag: "link cut", raw: "cut", retry: true,
              text: "The link to raw peer broke off: the server or the network went away." },
            { tag: "silence", raw: "", retry: true, text: "raw peer stopped answering: nothing heard for 2 seconds." },
            { tag: "peer closes", code: 4000, reason: longReason, retry: true,
              text: "test peer closed the link (code 4000: <b>bye</b> " + "x".repeat(48) + "\u2026)." },
            { tag: "peer closes without a reason", code: 1001, reason: "", retry: true,
              text: "test peer closed the link (code 1001)." },
            { tag: "serveroff", serveroff: true, retry: false, text: "test peer was switched off." }
        ]
    }
    function test_lossIsExplained(data) {
        var list = make(loginComponent)
        var raw = data.raw !== undefined
        if (data.raw === "")
            TestPeer.shortenLinkTiming() // no pong ever comes from the raw peer
        if (raw)
            TestPeer.connectAppRaw()
        else
            TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 3000)
        verify(!control(list, "linkNotice").visible)
        if (raw)
            TestPeer.rawSend(data.raw)
        else if (data.serveroff)
            TestPeer.push('{"servermessage":"serveroff"}')
        else
            TestPeer.closeClientWith(data.code, data.reason)
        tryCompare(WebsocketController, "connected", false, 10000)
        tryCompare(control(list, "linkNotice"), "visible", true)
        compare(control(list, "linkLossText").text, data.text)
        compare(control(list, "linkLossText").textFormat, Text.PlainText)
        compare(ReconnectController.retrying, data.retry)
        if (!data.retry)
            return
        var name = raw ? "raw peer" : "test peer"
        verify(/^Reconnecting to .* in 60 s$/.test(control(list, "linkRetryText").text),
               control(list, "linkRetryText").text)
        verify(control(list, "linkRetryText").text.indexOf(name) > 0)
        mouseClick(control(list, "linkRetryCancel"))
        verify(!ReconnectController.retrying)
        // What was lost stays said until dismissed.
        verify(control(list, "linkNotice").visible)
        mouseClick(control(list, "linkNoticeDismiss"))
        verify(!control(list, "linkNotice").visible)
    }

    // The app bar's buttons and the forms' back arrows lead to fixed screens.
    function test_barButtonsSelectTheirScreens_data() {
        return [
            { tag: "add", component: loginComponent, button: "addServerButton", from: 10, to: 101 },
            { tag: "scan", component: loginComponent, button: "qrScanButton", from: 10, to: 103 },
            { tag: "new form back", component: newComponent, button: "backButton", from: 101, to: 10 },
            { tag: "edit form back", component: editComponent, button: "backButton", from: 102, to: 10 }
        ]
    }
    function test_barButtonsSelectTheirScreens(data) {
        var screen = make(data.component)
        ShellController.show(data.from)
        mouseClick(control(screen, data.button))
        compare(ShellController.selectedMenuIndex, data.to)
    }

    // The footer and the splash show one version, the build's, inside their fixed texts.
    function test_versionTexts() {
        var footer = control(make(loginComponent), "loginVersion").text
        var splash = control(make(splashComponent), "splashVersion").text
        var m = /^version (\d+\.\d+\.\d+) $/.exec(footer)
        verify(m, footer)
        compare(m[1], AppInfo.version)
        compare(splash, "version: " + m[1])
    }

    // Each field keeps a visible label whatever it holds; the port hints digits.
    function test_formLabelsStayVisible() {
        var form = make(editComponent)
        typeInto(form, "serverNameField", "Den")
        typeInto(form, "serverIpField", "127.0.0.1")
        var labels = ["Server Name", "Server IP Address", "Server Port Number"]
        var card = control(form, "serverFormCard")
        var found = 0
        var stack = [card]
        while (stack.length > 0) {
            var item = stack.pop()
            if (item.text !== undefined && labels.indexOf(item.text) >= 0 && item.visible && item.opacity > 0
                    && item.objectName === "") {
                ++found
            }
            for (var i = 0; i < item.children.length; ++i)
                stack.push(item.children[i])
        }
        compare(found, 3)
        verify(control(form, "serverPortField").inputMethodHints & Qt.ImhDigitsOnly)
    }

    // On a wide window the card keeps a readable width in the middle; on a phone it spans it.
    function test_formWidth_data() {
        return [ { tag: "desktop", width: 1400, card: 600 }, { tag: "phone", width: 360, card: 344 } ]
    }
    function test_formWidth(data) {
        var form = createTemporaryObject(newComponent, tc, { width: data.width })
        verify(TestFrames.waitForNext(form), "no frame drawn")
        var card = control(form, "serverFormCard")
        compare(card.width, data.card)
        fuzzyCompare(card.mapToItem(form, 0, 0).x + card.width / 2, data.width / 2, 1)
    }

    // The Save button's text is readable on the amber it is drawn on.
    function test_saveButtonContrast() {
        var button = control(make(newComponent), "serverSaveButton")
        var label = button.contentItem.children[1]
        compare(label.text, " Save")
        var ratio = Theme.contrastOf(label.color, button.background.color)
        verify(ratio >= 4.5, "contrast " + ratio)
    }
}
