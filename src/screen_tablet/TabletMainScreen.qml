import QtQuick
import QtQuick.Controls
import Tuneloft
import "ScreenTable.js" as ScreenTable

// The one screen of "/tuneloft": its main area shows the screen of the selected menu index.
Item {
    id: main
    objectName: "tabletMainScreen"

    // Looking the connection up creates it, which starts the first connection attempt.
    readonly property bool connected: WebsocketController.connected
    readonly property string screenName: ScreenTable.screenName(TabletMainController.selectedMenuIndex)

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: Responsive.isMobile(main.width) ? "qrc:/assets/images/bgp.jpg" : "qrc:/assets/images/bgl.jpg"
    }

    // Screens that exist; the rest show a placeholder with their name.
    readonly property var screens: ({})

    function tabletGetScreen(name) {
        var c = main.screens[name]
        return c === undefined ? placeholder : c
    }

    Component {
        id: placeholder
        PlaceholderScreen { name: main.screenName }
    }

    Loader {
        id: mainArea
        objectName: "mainArea"
        anchors.fill: parent
        // A new screen instance on every index change: screens own nothing.
        sourceComponent: main.tabletGetScreen(main.screenName)
    }
}
