import QtQuick
import QtQuick.Controls
import QtTest
import Tuneloft
import TestSupport

// The admin panel against a loopback peer: taps on its controls and the exact frames that
// reach the wire, and what the panel shows of the player's reports.
Item {
    id: root
    width: 900
    height: 800

TestCase {
    id: tc
    name: "Admin"
    when: windowShown

    Component {
        id: screenComponent
        AdminScreen { width: 900; height: 800; layoutWidth: 900 }
    }

    property string originalKey
    property string originalMessage
    readonly property string marker: "{'send':{'cmd':'marker'}}"

    function make(tab) {
        var item = createTemporaryObject(screenComponent, root)
        verify(item)
        if (tab === "session")
            mouseClick(control(item, "sessionTabButton"))
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function control(item, name) {
        var c = findChild(item, name)
        verify(c, "no control " + name)
        verify(c.visible, name + " is hidden")
        return c
    }

    function framesUpToMarker() {
        TestPeer.sendFromRemote(marker)
        tryVerify(function() { return TestPeer.frames.indexOf(marker) >= 0 }, 3000)
        var frames = TestPeer.frames
        return frames.slice(0, frames.indexOf(marker))
    }

    function pushAndWait(frame, check) {
        TestPeer.push(frame)
        tryVerify(check, 3000, "not applied: " + frame)
    }

    function resetPlayerState() {
        pushAndWait(JSON.stringify({ flytxt: { isShow: false, animation: false, random_color: false, templates: [
            { name: "Welcome", text: "Hello all", isShow: false },
            { name: "Drinks", text: "Half price", isShow: true },
            { name: "Bye", text: "See you", isShow: false }] } }), function() {
            var f = AdminController.flyingText
            return AdminController.templates.count === 3 && !f.isShow && !f.animation && !f.random_color
        })
        pushAndWait(JSON.stringify({ sessioninfo: { onoff: false, sessionofftime: 0, showhide: false, sessionend: false } }),
                    function() { return !AdminController.sessionOn && !AdminController.sessionTimeShown })
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
        originalKey = AppSettings.settings.adminkey
        originalMessage = AppSettings.settings.sessionmsg
    }

    function init() {
        verify(SettingsFormController.editAdminKey("K"))
        resetPlayerState()
        TestPeer.clearFrames()
    }

    function cleanup() {
        SettingsFormController.editAdminKey(originalKey)
        SettingsFormController.editSessionMessage(originalMessage)
        SettingsFormController.unsavedChanges = false
    }

    function test_flying_text_data() {
        return [
            { tag: "random colour", control: "randomColorButton",
              frame: "{'flytxtrcolor': '1', 'adminkey': 'K'}",
              after: function(c) { compare(String(c.color), "#4caf50") } },
            { tag: "pause turns into resume at once", control: "animationButton",
              frame: "{'flytxtanimation': '1', 'adminkey': 'K'}",
              after: function(c) { compare(c.text, "Resume") } },
            { tag: "live waits for the player", control: "liveButton",
              frame: "{'flytxtislive': '1', 'adminkey': 'K'}",
              after: function(c) { compare(c.color, Theme.mutedColor) } },
            { tag: "first template", control: "templateBox_0",
              frame: "{'flytxtchecked': '1', 'adminkey': 'K', 'index': 0 }",
              after: function(c) { verify(!c.checked, "the box waits for the player") } },
            { tag: "clearing the second template", control: "templateBox_1",
              frame: "{'flytxtchecked': '0', 'adminkey': 'K', 'index': 1 }",
              after: function(c) { verify(c.checked) } },
            { tag: "save", control: "flyingTextSaveButton", frame: "{'flytxtsave': 'K'}",
              after: function(c, screen) {
                  var bar = findChild(screen, "adminSnackBar")
                  tryCompare(bar, "opened", true)
                  compare(bar.title, "Flying Text Setting")
                  compare(bar.message, "Saved successfully")
              } }
        ]
    }

    function test_flying_text(data) {
        var screen = make("flying")
        tryVerify(function() { return findChild(screen, "templateBox_2") !== null })
        var c = control(screen, data.control)
        mouseClick(c)
        compare(framesUpToMarker(), [data.frame])
        data.after(c, screen)
    }

    function test_template_follows_the_report() {
        var screen = make("flying")
        tryVerify(function() { return findChild(screen, "templateBox_0") !== null })
        var box = control(screen, "templateBox_0")
        mouseClick(box)
        verify(!box.checked)
        pushAndWait(JSON.stringify({ flytxt: { isShow: true, animation: false, random_color: false, templates: [
            { name: "Welcome", text: "Hello all", isShow: true }] } }),
            function() { return AdminController.templates.count === 1 })
        tryCompare(box, "checked", true)
        compare(control(screen, "liveButton").color, "#4caf50")
    }

    function test_session_data() {
        return [
            { tag: "on", control: "sessionOnButton", frame: "{'sessiononend':'on'}" },
            { tag: "end", control: "sessionEndButton", frame: "{'sessiononend':'end'}" },
            { tag: "timer switch", control: "sessionTimerSwitch",
              frame: "{'sessiontimeronoff': {'onoff': 'true', 'adminkey': 'K'} }",
              after: function(c) { verify(c.checked); verify(AdminController.sessionOn) } },
            { tag: "show session time", control: "showSessionTimeBox",
              frame: "{'showhidesessiontime':{'adminkey': 'K', 'showhide': 'true'}}",
              after: function(c) { verify(c.checked); verify(AdminController.sessionTimeShown) } }
        ]
    }

    function test_session(data) {
        var screen = make("session")
        var c = control(screen, data.control)
        mouseClick(c)
        compare(framesUpToMarker(), [data.frame])
        if (data.after)
            data.after(c)
    }

    function test_time_picker() {
        var screen = make("session")
        var dialog = findChild(screen, "sessionTimeDialog")
        mouseClick(control(screen, "sessionPlusButton"))
        tryCompare(dialog, "opened", true)
        findChild(dialog.contentItem, "sessionHours").currentIndex = 2
        findChild(dialog.contentItem, "sessionMinutes").currentIndex = 30
        mouseClick(dialog.standardButton(Dialog.Ok))
        tryCompare(dialog, "visible", false)
        compare(framesUpToMarker(), ["{'sessionplus': {'time': [2, 30], 'adminkey': 'K'} }"])

        // The picker opens on the last time; cancelling sends nothing.
        TestPeer.clearFrames()
        mouseClick(control(screen, "sessionPlusButton"))
        tryCompare(dialog, "opened", true)
        compare(dialog.pickedHour, 2)
        compare(dialog.pickedMinute, 30)
        mouseClick(dialog.standardButton(Dialog.Cancel))
        tryCompare(dialog, "visible", false)
        compare(framesUpToMarker(), [])
    }

    // Half past midnight is shown as 00:30 of its own date.
    function test_session_end_hours_start_at_00() {
        var screen = make("session")
        var at = new Date(2026, 0, 2, 0, 30).getTime() / 1000
        pushAndWait(JSON.stringify({ sessioninfo: { onoff: true, sessionofftime: at, showhide: false, sessionend: false } }),
                    function() { return AdminController.sessionOn })
        compare(control(screen, "sessionEndLabel").text, "Session end:\n2026-01-02 \u2013 00:30")
    }

    function test_session_message_edit_can_be_saved() {
        var screen = make("session")
        var field = control(screen, "sessionMessageField")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("B"); keyClick("y"); keyClick("e")
        compare(SettingsFormController.sessionMessageField, "Bye")
        compare(AppSettings.settings.sessionmsg, "Bye")
        verify(SettingsFormController.unsavedChanges)
    }

    // A key that cannot be carried: nothing is sent and nothing is confirmed.
    function test_unsent_save_is_not_confirmed() {
        var s = AppSettings.settings
        s.adminkey = "k'y"
        AppSettings.settings = s
        var screen = make("flying")
        mouseClick(control(screen, "flyingTextSaveButton"))
        compare(framesUpToMarker(), [])
        verify(!findChild(screen, "adminSnackBar").opened)
        verify(!AdminController.toggleAnimation())
        verify(!AdminController.flyingText.animation)
    }

    function test_phone_has_a_back_arrow() {
        ShellController.show(ScreenTable.Settings)
        var phone = createTemporaryObject(screenComponent, root, { width: 400, height: 800, layoutWidth: 400 })
        mouseClick(control(phone, "backButton"))
        compare(ShellController.selectedMenuIndex, ScreenTable.RemoteControl)
        var wide = make("flying")
        verify(!findChild(wide, "backButton").visible)
    }
}
}
