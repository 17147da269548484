import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tuneloft.Core

// A narrow strip with an arrow that shows or hides a panel beside it. It works on tablet and
// desktop widths only: on a phone width a tap does nothing.
AbstractButton {
    id: strip
    // Which way the arrow points.
    property bool pointsRight
    // The window's size decides the width class and the strip's height; a layout may pass its own.
    property real layoutWidth: Window.width
    property real layoutHeight: Window.height
    property string iconObjectName
    // Emitted by a tap on a tablet or desktop width.
    signal activated()

    implicitWidth: Theme.toggleStripWidth
    // It ends above the bottom control bar.
    implicitHeight: Math.max(0, layoutHeight - Theme.barHeight)
    padding: 0
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: strip.clicked()
    Keys.onEnterPressed: strip.clicked()

    onClicked: {
        if (!Responsive.isMobile(strip.layoutWidth))
            strip.activated()
    }

    background: Rectangle {
        color: strip.visualFocus ? Theme.focusTint : "transparent"
    }
    contentItem: MaterialIcon {
        objectName: strip.iconObjectName
        name: strip.pointsRight ? "arrow_forward_ios" : "arrow_back_ios"
        size: Theme.stripIconSize
        color: Theme.mutedColor
    }
}
