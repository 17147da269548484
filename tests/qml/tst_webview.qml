import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The TV Mode screen: its address from the settings, the Burmese error with the page's reason,
// the back ways on a phone and on wider windows. Only 127.0.0.1 is ever asked.
Item {
    id: root
    width: 900
    height: 700

TestCase {
    id: tc
    name: "WebView"
    when: windowShown

    Component { id: webComponent; WebViewScreen {} }

    function find(item, name) {
        var c = findChild(item, name)
        verify(c, name)
        return c
    }

    function useTvMode(port, password) {
        var s = AppSettings.settings
        s.tvmodeport = String(port)
        s.tvmodepassword = password
        AppSettings.settings = s
    }

    function make(w) {
        var item = createTemporaryObject(webComponent, root, { width: w, height: root.height })
        verify(item)
        return item
    }

    function initTestCase() {
        var s = WebsocketController.currentServer
        s.serverIP = "127.0.0.1"
        WebsocketController.currentServer = s
    }

    function test_addressFollowsTheSettingsOfTheMoment() {
        useTvMode(1, "a&b c")
        var screen = make(900)
        // QML writes a blank decoded where that keeps the meaning; tst_playback checks the bytes.
        compare(String(screen.address), "http://127.0.0.1:1/video_page?password=a%26b c")
        useTvMode(2, "x")
        compare(String(screen.address), "http://127.0.0.1:1/video_page?password=a%26b c")
        compare(String(make(900).address), "http://127.0.0.1:2/video_page?password=x")
    }

    // Nothing listens on port 1: the page fails and says why under the Burmese message.
    function test_pageThatCannotLoadShowsWhy() {
        useTvMode(1, "tvaccess")
        var screen = make(900)
        var message = find(screen, "tvModeErrorMessage")
        tryVerify(function() { return message.visible }, 20000)
        compare(message.text, "ဝမ်းနည်းပါတယ်၊ TV Mode ကို ဖွင့်၍မရပါ\n\nSetting ထဲက Port Number, Password\n\nမှန်/မမှန် စစ်ဆေးပြီး ပြန်စမ်းကြည့်ပါ")
        var detail = find(screen, "tvModeErrorDetail")
        verify(detail.visible && detail.text !== "", detail.text)
    }

    // Where the web engine is not installed the screen names the package that brings it, not
    // the port and password the page would otherwise be blamed on.
    function test_missingWebEngineNamesItsPackage() {
        useTvMode(1, "tvaccess")
        var screen = createTemporaryObject(webComponent, root, {
            width: 900, height: root.height, viewPage: Qt.resolvedUrl("NoWebEngineView.qml") })
        verify(screen)
        tryVerify(function() { return screen.failed })
        verify(screen.webEngineMissing)
        verify(screen.view === null)
        var message = find(screen, "tvModeErrorMessage")
        verify(message.visible)
        verify(message.text.indexOf("qml6-module-qtwebengine") >= 0, message.text)
        verify(!find(screen, "tvModeErrorDetail").visible)
    }

    function test_backWays_data() {
        return [
            { tag: "phone", width: 390, appBar: true, floating: false },
            { tag: "desktop", width: 1440, appBar: false, floating: true }
        ]
    }
    function test_backWays(data) {
        useTvMode(1, "tvaccess")
        verify(!WebsocketController.connected)
        var screen = make(data.width)
        compare(screen.header.visible, data.appBar)
        var floating = find(screen, "tvModeBackToServers")
        compare(floating.visible, data.floating)
        if (data.floating) {
            mouseClick(floating)
            compare(ShellController.selectedMenuIndex, ScreenTable.Login)
        }
    }

    // A page still on its way is covered by the starting notice, not shown as a blank page,
    // until the limit says why it never came.
    function test_loadingPageSaysSo() {
        useTvMode(TestPeer.silentPort, "tvaccess")
        var screen = make(900)
        tryVerify(function() { return screen.initialised })
        verify(screen.view !== null)
        verify(screen.pageLoading)
        verify(find(screen, "tvModeLoadingCover").visible)
        verify(find(screen, "tvModeStarting").visible)
        verify(!find(screen, "tvModeError").visible)
        screen.loadLimitMs = 1
        find(screen, "tvModeLoadLimit").restart()
        tryVerify(function() { return screen.failed })
        verify(!find(screen, "tvModeLoadingCover").visible)
        verify(!find(screen, "tvModeStarting").visible)
        compare(find(screen, "tvModeErrorDetail").text, "Loading timed out. Please check your internet connection.")
    }

    function test_timeoutShowsItsText() {
        useTvMode(1, "tvaccess")
        var screen = make(900)
        screen.loadLimitMs = 1
        tryVerify(function() { return screen.failed }, 20000)
        compare(find(screen, "tvModeErrorDetail").text, "Loading timed out. Please check your internet connection.")
        verify(find(screen, "tvModeErrorMessage").visible)
    }
}
}
