import QtQuick
import QtQuick.Controls
import QtTest
import Tuneloft
import TestSupport

// The emoji and text messages screen against a loopback peer: the message box, the presets,
// the pictures and the reactions, and the exact frames that reach the wire.
Item {
    id: root
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "Emoji"
    when: windowShown

    // A 4 x 2 PNG.
    readonly property string picture: "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAEElEQVR4nGP4z8AARwzIHABvqgf5gNwAKAAAAABJRU5ErkJggg=="

    Component {
        id: screenComponent
        EmojiScreen {}
    }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }
    function message(text) { return "{'cmdsendmessage': '" + text + "'}" }

    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        return frames.slice(0, frames.indexOf(cmd("marker")))
    }

    function presets(emoji, messages) {
        TestPeer.push(JSON.stringify({ getemojimsg: { emoji: emoji, message: messages } }))
        tryVerify(function() {
            return EmojiMessageController.emojis.count === emoji.length
                && EmojiMessageController.messages.count === messages.length
        }, 3000)
    }

    function make(width) {
        var item = createTemporaryObject(screenComponent, root,
                                         { width: width, height: 800, layoutWidth: width })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function control(item, name) {
        var c = findChild(item, name)
        verify(c, "no control " + name)
        verify(c.visible, name + " is hidden")
        return c
    }

    function type(field, text) {
        mouseClick(field)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
    }

    function init() {
        EmojiMessageController.messageText = ""
        presets([], [])
        TestPeer.clearFrames()
    }

    // Typed text goes out on every press, and the box keeps it, also across a rebuild.
    function test_message_box() {
        var item = make(400)
        var field = control(item, "emojiMessageField")
        mouseClick(control(item, "emojiSendText"))
        compare(framesUpToMarker(), [], "an empty box sends nothing")
        TestPeer.clearFrames()

        type(field, "Hello")
        mouseClick(control(item, "emojiSendText"))
        mouseClick(control(item, "emojiSendText"))
        field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(framesUpToMarker(), [message("Hello"), message("Hello"), message("Hello")])
        compare(field.text, "Hello")

        item.destroy()
        compare(control(make(1400), "emojiMessageField").text, "Hello")
    }

    // A quote cannot be carried: nothing goes out, and the box keeps the text.
    function test_quote_is_refused() {
        var item = make(400)
        type(control(item, "emojiMessageField"), "it's")
        mouseClick(control(item, "emojiSendText"))
        compare(framesUpToMarker(), [])
        compare(EmojiMessageController.messageText, "it's")
    }

    // A send is confirmed only when it went out; one that did not says why, and nothing says
    // "Sent" for it.
    function test_send_is_confirmed_only_when_sent_data() {
        return [
            { tag: "typed text", text: "Hello", frames: [message("Hello")], title: "Sent", says: "Hello" },
            { tag: "empty box", text: "", frames: [], title: "Not sent", says: "Type a message first" },
            { tag: "a quote", text: "it's", frames: [], title: "", says: "" }
        ]
    }
    function test_send_is_confirmed_only_when_sent(data) {
        var item = make(400)
        var notice = findChild(item, "emojiSendNotice")
        notice.close()
        if (data.text !== "")
            type(control(item, "emojiMessageField"), data.text)
        mouseClick(control(item, "emojiSendText"))
        compare(framesUpToMarker(), data.frames)
        compare(notice.opened, data.title !== "")
        if (data.title !== "") {
            compare(notice.title, data.title)
            verify(notice.message.indexOf(data.says) >= 0, notice.message)
        }
    }

    // Each preset, picture and reaction is confirmed as it goes out, named by what it sent.
    function test_presets_and_reactions_are_confirmed() {
        presets([[7, "a", picture]], [[1, "Good night"]])
        var item = make(1400)
        var notice = findChild(item, "emojiSendNotice")
        mouseClick(control(item, "emojiPresetSend_0"))
        tryCompare(notice, "opened", true)
        verify(notice.message.indexOf("Good night") >= 0, notice.message)
        notice.close()
        mouseClick(control(item, "reactionWow"))
        compare(notice.opened, true)
        verify(notice.message.indexOf("WOW") >= 0, notice.message)
        compare(framesUpToMarker(), [message("Good night"), message("wow")])
    }

    // Without any presets both tabs are empty and the reactions still work.
    function test_reactions_data() {
        return [ { tag: "clap", control: "reactionClap", word: "clap" },
                 { tag: "wow", control: "reactionWow", word: "wow" },
                 { tag: "haha", control: "reactionHaha", word: "haha" } ]
    }
    function test_reactions(data) {
        var item = make(400)
        compare(control(item, "emojiPresetList").count, 0)
        compare(findChild(item, "emojiGrid").count, 0)
        mouseClick(control(item, data.control))
        compare(framesUpToMarker(), [message(data.word)])
    }

    function test_preset_messages() {
        presets([], [[1, "Good night"], [2, "Cheers <b>all</b>"]])
        var item = make(400)
        var list = control(item, "emojiPresetList")
        compare(list.count, 2)
        mouseClick(control(item, "emojiPresetSend_1"))
        compare(framesUpToMarker(), [message("Cheers <b>all</b>")])
    }

    function sendButton(grid, index) {
        var cell = grid.itemAtIndex(index)
        verify(cell, "no cell " + index)
        return control(cell, "emojiSend_" + index)
    }

    // Pictures decode on their own; a broken one leaves the rest of the grid working.
    function test_emoji_grid() {
        ignoreWarning(/EmojiGrid\.qml.*unknown or broken picture/) // the second one, on purpose
        presets([[7, "a", picture], [9, "b", "not*base64"], [11, "c", picture]], [])
        var item = make(1400)
        mouseClick(control(item, "emojiTabPictures"))
        var grid = control(item, "emojiGrid")
        compare(grid.count, 3)
        var expected = [Image.Ready, Image.Error, Image.Ready]
        for (var i = 0; i < expected.length; ++i) {
            var name = "emojiPicture_" + i
            tryVerify(function() { return findChild(grid, name) !== null }, 3000, name)
            tryCompare(findChild(grid, name), "status", expected[i], 3000)
        }
        // Cards no wider than 300, 1.5 times as wide as high.
        var card = findChild(grid, "emojiPicture_0").parent
        verify(card.width <= 300, "card width " + card.width)
        fuzzyCompare(card.width / card.height, 1.5, 0.02)

        // Pressed from the keyboard: when another test file ran first in this process, the first
        // synthetic mouse press on this grid is at times not delivered at all; the keys reach
        // the same buttons and their intents.
        for (var b = 0; b < 2; ++b) {
            var send = sendButton(grid, b)
            send.forceActiveFocus()
            keyClick(Qt.Key_Space)
        }
        compare(framesUpToMarker(), ["{'cmdemojiid': '7'}", "{'cmdemojiid': '9'}"])
    }
}
}
