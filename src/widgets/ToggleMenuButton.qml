import QtQuick
import QtQuick.Controls
import Tuneloft

// The strip beside the menu that collapses and expands it; inert on a phone width.
AbstractButton {
    id: strip
    objectName: "toggleMenuButton"
    // Width of the whole screen: the strip works only on tablet and desktop widths.
    property real screenWidth
    property real screenHeight

    width: 15
    height: Math.max(0, screenHeight - 60)
    activeFocusOnTab: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: TabletMainController.menuCollapsed ? qsTr("Expand menu") : qsTr("Collapse menu")

    onClicked: {
        if (!Responsive.isMobile(strip.screenWidth))
            TabletMainController.toggleMenu()
    }
    Keys.onReturnPressed: strip.clicked()
    Keys.onEnterPressed: strip.clicked()

    background: Rectangle {
        color: strip.visualFocus ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    }
    contentItem: MaterialIcon {
        name: TabletMainController.menuCollapsed ? "arrow_forward_ios" : "arrow_back_ios"
        size: 15
        color: "grey"
    }
}
