import QtQuick
import QtQuick.Window
import Tuneloft.Core

// The strip beside the menu that collapses and expands it.
ToggleStrip {
    objectName: "toggleMenuButton"
    property real screenWidth: Window.width
    property real screenHeight: Window.height

    layoutWidth: screenWidth
    layoutHeight: screenHeight
    pointsRight: ShellController.menuCollapsed
    Accessible.name: ShellController.menuCollapsed ? qsTr("Expand menu") : qsTr("Collapse menu")
    onActivated: ShellController.toggleMenu()
}
