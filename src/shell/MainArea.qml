import QtQuick
import Tuneloft.Core

// The main area: the screen of the selected menu index, created anew on every change of the
// index. A screen that is not built yet shows a placeholder with its name.
Item {
    id: area
    objectName: "mainArea"

    readonly property int menuIndex: ShellController.selectedMenuIndex
    readonly property string screenName: ShellController.selectedScreenName
    readonly property alias screen: loader.item

    function rebuild() {
        const source = ShellController.selectedScreenSource
        loader.source = ""
        if (String(source) === "")
            loader.setSource(ShellParts.placeholderScreen, { name: ShellController.selectedScreenName })
        else
            loader.setSource(source)
    }

    Connections {
        target: ShellController
        function onSelectedScreenChanged() { area.rebuild() }
    }
    Component.onCompleted: rebuild()

    // Whether item lies within outer (or is it).
    function holds(outer, item) {
        for (let i = item; i; i = i.parent) {
            if (i === outer)
                return true
        }
        return false
    }
    // Gives the keyboard focus to the screen: to the control it names as its first
    // (initialFocus), else to its first stop of the Tab chain. A screen that already put the
    // focus somewhere of its own keeps it.
    function focusScreen(always) {
        const s = loader.item
        if (!s || (!always && area.holds(s, area.Window.activeFocusItem)))
            return s !== null
        const wanted = s["initialFocus"] as Item
        if (wanted && wanted.visible && wanted.enabled) {
            wanted.forceActiveFocus(Qt.TabFocusReason)
            return true
        }
        const first = s.nextItemInFocusChain(true)
        if (first && area.holds(s, first)) {
            first.forceActiveFocus(Qt.TabFocusReason)
            return true
        }
        return false
    }
    // A Loader destroyed while it builds asynchronously can leave the screen it was building
    // alive and unowned (main screens coming and going fast on a busy machine): stop it first.
    Component.onDestruction: loader.active = false

    // The first screen is built over the frames after the window's first one, so that the window
    // shows at once; later screens replace the shown one within a frame, with no blank between.
    Loader {
        id: loader
        objectName: "mainAreaLoader"
        anchors.fill: parent
        asynchronous: !area.firstScreenShown
        onLoaded: {
            area.firstScreenShown = true
            // Once laid out: the focus never stays on the screen that went.
            focusTimer.restart()
        }
    }
    property bool firstScreenShown: false
    Timer {
        id: focusTimer
        interval: 0
        onTriggered: area.focusScreen(false)
    }

    // The mouse's back button goes back like the screen's own arrow, while the screen offers
    // one (see BackShortcut). Other buttons pass through.
    MouseArea {
        objectName: "mouseBackButton"
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.BackButton
        onClicked: {
            if (ShellController.backOffered)
                ShellController.back()
        }
    }

    StoreNotice {}
    // A command the user asked for that could not be carried says so instead of vanishing.
    SnackBar {
        id: refusedBar
        objectName: "commandRefusedBar"
    }
    Connections {
        target: WebsocketController
        function onCommandRefused(reason) { refusedBar.show(qsTr("Not sent"), reason) }
    }
}
