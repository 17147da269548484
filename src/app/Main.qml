import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tuneloft

ApplicationWindow {
    id: root
    objectName: "mainWindow"
    title: "tuneloft remote"
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    visible: true

    Material.theme: Material.Dark
    Material.primary: Material.Cyan
    Material.accent: Material.Amber

    readonly property var routeComponents: ({
        "/": splashComponent,
        "/tuneloft": mainComponent,
        "/endsession": endSessionComponent
    })

    Component { id: splashComponent; SplashScreen {} }
    Component { id: mainComponent; TabletMainScreen {} }
    Component { id: endSessionComponent; SessionEndScreen {} }

    StackView {
        id: stack
        objectName: "routeStack"
        anchors.fill: parent
        initialItem: root.routeComponents[Navigator.currentRoute]

        // Route changes fade, whichever way they go.
        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.fadeDuration } }
        pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.fadeDuration } }
        popEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.fadeDuration } }
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.fadeDuration } }
        replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.fadeDuration } }
        replaceExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.fadeDuration } }
    }

    Connections {
        target: Navigator
        function onTransition(kind, route) {
            if (kind === "push")
                stack.push(root.routeComponents[route])
            else if (kind === "replace")
                stack.replace(null, root.routeComponents[route])
            else if (kind === "pop")
                stack.pop()
        }
    }
}
