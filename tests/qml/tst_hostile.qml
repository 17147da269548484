import QtQuick
import QtTest
import Tuneloft
import TestSupport

// Markup in outside text shows as the characters it is made of, in the app's own text
// components and where a scanned code or a stored server name is shown.
Item {
    id: root
    width: 900
    height: 700

TestCase {
    id: tc
    name: "Hostile"
    when: windowShown

    readonly property string markup: '<img src="file:///etc/hostname"><a href="http://127.0.0.1:9/">link</a><b>bold</b>'

    Component { id: plainLabel; PlainLabel {} }
    Component { id: plainText; PlainText {} }
    Component { id: scanComponent; QRscanScreen { width: 900; height: 700 } }
    Component {
        id: tileComponent
        ServerListTile {
            width: 400
            index: 0
            serverID: "x"
            serverName: tc.markup
            address: "127.0.0.1:8091"
        }
    }

    function checkPlain(item, what) {
        verify(item, what)
        compare(item.textFormat, Text.PlainText, what + " interprets markup")
        verify(item.text.indexOf(markup) >= 0, what + " does not show the text as sent")
    }

    // New screens get plain text by using these; nothing needs setting per label.
    function test_ownComponentsArePlain() {
        checkPlain(createTemporaryObject(plainLabel, root, { text: markup }), "PlainLabel")
        checkPlain(createTemporaryObject(plainText, root, { text: markup }), "PlainText")
    }

    function test_scannedCodeIsShownPlain() {
        var screen = createTemporaryObject(scanComponent, root)
        verify(TestFrames.waitForNext(screen), "no frame drawn")
        screen.useScanned(markup)
        checkPlain(findChild(screen, "scanNotice"), "the scan notice")
    }

    function test_serverNameIsShownPlain() {
        var tile = createTemporaryObject(tileComponent, root)
        verify(TestFrames.waitForNext(tile), "no frame drawn")
        checkPlain(findChild(tile, "serverName"), "the server's name")
    }
}
}
