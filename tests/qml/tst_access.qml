import QtQuick
import QtQuick.Controls
import QtTest
import Tuneloft
import TestSupport

// Keys and names: the phone bars' back keys, Escape and focus in the library search, the time
// picker's wheels under the mouse wheel, and what a screen reader hears for the controls that
// show only a number, a colour or a blank.
Item {
    id: root
    width: 400
    height: 844

TestCase {
    id: tc
    name: "Access"
    when: windowShown

    Component { id: equalizerComponent; EqualizerScreen {} }
    Component { id: emojiComponent; EmojiScreen {} }
    Component { id: playlistComponent; PlaylistScreen {} }
    Component { id: libraryComponent; LibraryDetailScreen {} }
    Component { id: timeComponent; SessionTimeDialog {} }
    Component { id: pickerComponent; MaterialColorPicker {} }
    Component { id: keysComponent; KeyboardScreen { width: 310; height: 400 } }
    Component { id: powerOffComponent; PowerOffDialog {} }
    Component { id: clearComponent; ConfirmClearPlaylist {} }
    Component { id: colourComponent; ColorPickerDialog {} }
    Component { id: confirmComponent; ConfirmDialog { title: "Delete File"; message: "Really?" } }

    function make(component, w) {
        var item = createTemporaryObject(component, root, { width: w, height: 800, layoutWidth: w })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function control(item, name) {
        var c = findChild(item, name)
        verify(c, "no control " + name)
        return c
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
    }

    function cleanup() {
        LibraryDetailController.searchShown = false
    }

    // On a phone every screen with a back arrow also goes back by keys.
    function test_phoneBarsGoBackByKeys_data() {
        return [
            { tag: "equalizer, Escape", component: equalizerComponent, index: ScreenTable.Equalizer, key: Qt.Key_Escape },
            { tag: "equalizer, Alt+Left", component: equalizerComponent, index: ScreenTable.Equalizer, key: Qt.Key_Left, modifiers: Qt.AltModifier },
            { tag: "emoji, Escape", component: emojiComponent, index: ScreenTable.Emoji, key: Qt.Key_Escape },
            { tag: "emoji, Alt+Left", component: emojiComponent, index: ScreenTable.Emoji, key: Qt.Key_Left, modifiers: Qt.AltModifier },
            { tag: "playlist, Escape", component: playlistComponent, index: ScreenTable.Playlist, key: Qt.Key_Escape },
            { tag: "playlist, Alt+Left", component: playlistComponent, index: ScreenTable.Playlist, key: Qt.Key_Left, modifiers: Qt.AltModifier }
        ]
    }
    function test_phoneBarsGoBackByKeys(data) {
        ShellController.show(data.index)
        var screen = make(data.component, 390)
        screen.forceActiveFocus()
        keyClick(data.key, data.modifiers || Qt.NoModifier)
        compare(ShellController.selectedMenuIndex, ScreenTable.RemoteControl)
    }

    // The search box takes the cursor as it opens; Escape in it closes the box and stays on the
    // screen, and a second Escape leaves the screen.
    function test_searchBoxKeys() {
        ShellController.show(ScreenTable.LibraryDetail)
        var screen = make(libraryComponent, 390)
        mouseClick(control(screen, "librarySearchOpen"))
        var box = control(screen, "librarySearchBox")
        tryVerify(function() { return box.activeFocus }, 3000, "the opened box has no focus")
        keyClick(Qt.Key_Escape)
        compare(LibraryDetailController.searchShown, false)
        compare(ShellController.selectedMenuIndex, ScreenTable.LibraryDetail)
        keyClick(Qt.Key_Escape)
        compare(ShellController.selectedMenuIndex, ScreenTable.Library)
    }

    // On a phone the search keeps most of the bar for the text: the method is a small button
    // inside the field.
    function test_searchLeavesRoomToType() {
        LibraryDetailController.searchShown = true
        var screen = make(libraryComponent, 390)
        var box = control(screen, "librarySearchBox")
        var typing = box.width - box.leftPadding - box.rightPadding
        verify(typing >= 150, "room to type: " + typing)
        verify(control(screen, "librarySearchMethod").width >= Theme.touchTarget)
    }

    // Each notch of the mouse wheel turns a wheel one step, wrapping round.
    function test_wheelTurnsTheTimePicker() {
        var dialog = createTemporaryObject(timeComponent, root, { hour: 22, minute: 0 })
        dialog.open()
        tryCompare(dialog, "opened", true)
        var hours = findChild(dialog.contentItem, "sessionHours")
        verify(TestFrames.waitForNext(hours), "no frame drawn")
        for (var i = 0; i < 3; ++i)
            mouseWheel(hours, hours.width / 2, hours.height / 2, 0, -120)
        compare(dialog.pickedHour, 1)
        mouseWheel(hours, hours.width / 2, hours.height / 2, 0, 120)
        compare(dialog.pickedHour, 0)
        var minutes = findChild(dialog.contentItem, "sessionMinutes")
        for (var j = 0; j < 30; ++j)
            mouseWheel(minutes, minutes.width / 2, minutes.height / 2, 0, -120)
        compare(dialog.pickedMinute, 30)
    }

    // Every dialog lays the same dark dim over the page.
    function test_everyDialogDimsTheSameWay_data() {
        return [
            { tag: "power off", component: powerOffComponent },
            { tag: "clear playlist", component: clearComponent },
            { tag: "colour picker", component: colourComponent },
            { tag: "session time", component: timeComponent },
            { tag: "confirm", component: confirmComponent }
        ]
    }
    function test_everyDialogDimsTheSameWay(data) {
        var dialog = createTemporaryObject(data.component, root)
        dialog.open()
        tryCompare(dialog, "opened", true)
        var layer = root.Overlay.overlay
        var dims = []
        for (var i = 0; i < layer.children.length; ++i) {
            var child = layer.children[i]
            if (child.visible && child.opacity > 0 && child.width === layer.width && child !== dialog.background)
                dims.push(child)
        }
        compare(dims.length, 1, "one dim over the page")
        compare(dims[0].objectName, "dialogDim")
        compare(String(dims[0].color), String(Theme.dialogScrimColor))
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    // What a screen reader hears for controls that show a number, a colour or nothing.
    function test_names() {
        ShellController.show(ScreenTable.Equalizer)
        var eq = make(equalizerComponent, 1000)
        // Written out: the player sends reals, which JSON.stringify would write as integers.
        TestPeer.push('{"geteq": [[11.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0], 15.0, 12.0]}')
        tryCompare(control(eq, "eqBand_0"), "value", 11)
        compare(control(eq, "eqBand_0").Accessible.name, "65 Hz, 11 dB")
        compare(control(eq, "eqBand_8").Accessible.name, "1 kHz, 9 dB")
        compare(control(eq, "eqBand_9").Accessible.name, "1.4 kHz, 10 dB")
        compare(control(eq, "eqTempoSlider").Accessible.name, "Tempo and pitch, +3")
        compare(control(eq, "eqKeySlider").Accessible.name, "Key, 0")
        verify(control(eq, "eqKaraoke").Accessible.name.indexOf("karaoke settings") >= 0)
        verify(control(eq, "eqReset").Accessible.name.indexOf("default settings") >= 0)

        var picker = createTemporaryObject(pickerComponent, root, { current: "#f44336" })
        compare(control(picker, "mainColour_0").Accessible.name, "Red")
        compare(control(picker, "mainColour_18").Accessible.name, "Blue grey")
        compare(control(picker, "shade_9").Accessible.name, "Red 900")

        TestPeer.push(JSON.stringify({ kb: [{ name: "ABC", keys: [["A", "B"], [" "]] }] }))
        tryCompare(PlayerStateController.keyboardLayouts, "count", 1)
        var keys = createTemporaryObject(keysComponent, root)
        verify(TestFrames.waitForNext(keys), "no frame drawn")
        var space = control(keys, "keyboardKey_1_0")
        compare(space.Accessible.name, "space")
        compare(space.contentItem.text, "space")
        compare(control(keys, "keyboardKey_0_1").Accessible.name, "B")
    }
}
}
