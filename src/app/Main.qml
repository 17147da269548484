import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tuneloft.Core
import Tuneloft

ApplicationWindow {
    id: root
    objectName: "mainWindow"
    title: qsTr("tuneloft remote")
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    visible: true

    Material.theme: Material.Dark
    Material.primary: Material.Cyan
    // Focused fields, switches, ticks and the current entry of a drop-down take the theme colour.
    Material.accent: Theme.accent

    // The screens by address: a file is read when its route is first shown, not all of them
    // for the first frame.
    readonly property var routeComponents: ({
        "/": ShellParts.splashScreen,
        "/tuneloft": ShellParts.mainScreen,
        "/endsession": ShellParts.sessionEndScreen
    })

    // The routes the StackView shows, bottom first; only syncRoutes() changes the view.
    property var shownRoutes: []

    // Brings the StackView to Navigator.stack in one step. While a transition runs nothing
    // is started: the changes meanwhile are applied together once it has finished, so a
    // burst of route changes never piles up half-done transitions and screens.
    function syncRoutes() {
        if (stack.busy)
            return
        // A copy: the property reads back as a live view of the navigator's list.
        const want = Array.from(Navigator.stack)
        const have = root.shownRoutes
        let k = 0
        while (k < want.length && k < have.length && want[k] === have[k])
            ++k
        if (k === want.length && k === have.length)
            return
        const rest = want.slice(k).map(r => root.routeComponents[r])
        if (k === have.length)
            stack.push(rest, have.length === 0 ? StackView.Immediate : StackView.PushTransition)
        else if (k === want.length)
            stack.pop(stack.get(k - 1))
        else if (k === 0)
            stack.replace(null, rest)
        else {
            stack.pop(stack.get(k - 1), StackView.Immediate)
            stack.push(rest)
        }
        root.shownRoutes = want
    }

    StackView {
        id: stack
        objectName: "routeStack"
        anchors.fill: parent

        // Route changes fade, whichever way they go.
        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.fadeDuration } }
        pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.fadeDuration } }
        popEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.fadeDuration } }
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.fadeDuration } }
        replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.fadeDuration } }
        replaceExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.fadeDuration } }

        // Out of the finishing transition's own signal handling.
        onBusyChanged: {
            if (!busy)
                resync.restart()
        }
        Component.onCompleted: root.syncRoutes()
    }

    Timer {
        id: resync
        interval: 0
        onTriggered: root.syncRoutes()
    }

    DesktopKeys {}

    Connections {
        target: Navigator
        function onCurrentRouteChanged() { root.syncRoutes() }
    }
}
