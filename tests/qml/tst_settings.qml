import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The settings screen: which edits light the save control, what the fields accept, the
// colour picker, and saving.
Item {
    id: root
    width: 900
    height: 900

TestCase {
    id: tc
    name: "Settings"
    when: windowShown

    Component {
        id: screenComponent
        SettingsScreen { width: 900; height: 900; layoutWidth: 900 }
    }

    property var original
    property string originalMarker

    function make() {
        var item = createTemporaryObject(screenComponent, root)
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

    function typeInto(field, text, clear) {
        field.forceActiveFocus()
        if (clear) {
            field.selectAll()
            keyClick(Qt.Key_Delete)
        }
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function saveControlLit(screen) {
        return control(screen, "settingsSaveButton").enabled
    }

    // Plain copies: every file of the run shares the one store, so this file puts back what it
    // changes.
    function initTestCase() {
        var s = AppSettings.settings
        var c = Theme.primary
        original = {
            colour: [c.r, c.g, c.b, c.a], glow: s.tabletctrlbarglow, searchmethod: s.searchmethod,
            pagesize: s.pagesize, sorting: s.sorting, userkey: s.userkey, adminkey: s.adminkey,
            tvmodepassword: s.tvmodepassword, tvmodeport: s.tvmodeport, sessionmsg: s.sessionmsg
        }
        originalMarker = WatchedItems.marker
    }

    function cleanup() {
        var o = original
        SettingsFormController.setThemeColor(Qt.rgba(o.colour[0], o.colour[1], o.colour[2], o.colour[3]))
        SettingsFormController.setTabletCtrlBarGlow(o.glow)
        SettingsFormController.setSearchMethod(o.searchmethod)
        SettingsFormController.setPageSize(o.pagesize)
        SettingsFormController.setSorting(o.sorting)
        SettingsFormController.editUserKey(o.userkey)
        SettingsFormController.editAdminKey(o.adminkey)
        SettingsFormController.editTvModePassword(o.tvmodepassword)
        SettingsFormController.editTvModePort(o.tvmodeport)
        SettingsFormController.editSessionMessage(o.sessionmsg)
        SettingsFormController.unsavedChanges = false
        SettingsFormController.hideAdminKey = true
        if (WatchedItems.marker !== originalMarker)
            WatchedItems.setMarker(originalMarker)
    }

    function test_save_control_follows_the_flag() {
        var screen = make()
        verify(!saveControlLit(screen))
        mouseClick(control(screen, "glowSwitch"))
        verify(AppSettings.settings.tabletctrlbarglow)
        verify(saveControlLit(screen))
        mouseClick(control(screen, "settingsSaveButton"))
        tryVerify(function() { return !SettingsFormController.unsavedChanges }, 3000)
        verify(!saveControlLit(screen))
    }

    function test_watched_marker_is_not_a_setting() {
        var screen = make()
        typeInto(control(screen, "watchedMarkerField"), "*", true)
        compare(WatchedItems.marker, "*")
        verify(!saveControlLit(screen))
    }

    function test_drop_downs_data() {
        return [
            { tag: "search method", box: "searchMethodBox", field: "searchmethod", value: "end" },
            { tag: "page size", box: "pageSizeBox", field: "pagesize", value: "7" },
            { tag: "sorting", box: "sortingBox", field: "sorting", value: "ZA", direction: "DESC" }
        ]
    }

    function test_drop_downs(data) {
        var screen = make()
        var box = control(screen, data.box)
        box.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(AppSettings.settings[data.field], data.value)
        compare(box.displayText, data.value)
        verify(saveControlLit(screen))
        if (data.direction)
            compare(AppSettings.sortDirection, data.direction)
    }

    function test_colour_picker() {
        var screen = make()
        var dialog = findChild(screen, "colorPickerDialog")
        mouseClick(control(screen, "chooseColorButton"))
        tryCompare(dialog, "opened", true)
        // Cyan is the colour in use: picking it again changes nothing.
        var cyan = control(dialog.contentItem, "mainColour_7")
        verify(cyan.current)
        mouseClick(cyan)
        verify(!saveControlLit(screen))

        mouseClick(control(dialog.contentItem, "mainColour_0"))
        compare(String(Theme.primary), "#f44336")
        compare(String(control(screen, "themeColorDisc").color), "#f44336")
        verify(saveControlLit(screen))
        var darkest = control(dialog.contentItem, "shade_9")
        mouseClick(darkest)
        compare(String(Theme.primary), "#b71c1c")
        verify(darkest.current)

        // Cancel only closes: the picked colour stays.
        mouseClick(findChild(dialog, "colorPickerCancel"))
        tryCompare(dialog, "visible", false)
        compare(String(Theme.primary), "#b71c1c")
    }

    function test_port_field() {
        var screen = make()
        var field = control(screen, "tvPortField")
        var problem = findChild(control(screen, "tvPortRow"), "problem")
        typeInto(field, "a", false)
        compare(field.text, original.tvmodeport)
        verify(!saveControlLit(screen))

        typeInto(field, "8080", true)
        compare(AppSettings.settings.tvmodeport, "8080")
        verify(saveControlLit(screen))
        verify(!problem.visible)

        typeInto(field, "0", false)
        compare(field.text, "80800")
        compare(AppSettings.settings.tvmodeport, "8080")
        verify(problem.visible)
        compare(problem.text, SettingsFormController.tvModePortProblem)
    }

    function test_key_with_a_quote_is_refused() {
        var screen = make()
        var field = control(screen, "adminKeyField")
        typeInto(field, "ab'", true)
        compare(AppSettings.settings.adminkey, "ab")
        compare(field.text, "ab'")
        verify(SettingsFormController.adminKeyProblem !== "")
    }

    function test_show_hide() {
        var screen = make()
        var field = control(screen, "adminKeyField")
        var toggle = control(screen, "adminKeyToggle")
        compare(field.echoMode, TextInput.Password)
        compare(toggle.contentItem.text, "Show")
        mouseClick(toggle)
        compare(field.echoMode, TextInput.Normal)
        compare(toggle.contentItem.text, "Hide")
        mouseClick(toggle)
        compare(field.echoMode, TextInput.Password)
    }
}
}
