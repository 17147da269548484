import QtQuick
import Tuneloft.Core

// The one screen of "/tuneloft". A phone shows only the main area; tablet and desktop wrap it
// in the wide layout, the desktop on a card.
Item {
    id: main
    objectName: "tabletMainScreen"

    // Looking the connection up creates it, which starts the first connection attempt.
    readonly property bool connected: WebsocketController.connected

    ScreenBackground { anchors.fill: parent }

    ResponsiveLayout {
        anchors.fill: parent
        phone: Component { MainArea {} }
        tablet: Component { WideLayout { card: false } }
        desktop: Component { WideLayout { card: true } }
    }

    KeyboardFocusMark {}
}
