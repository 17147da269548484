import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core

// A screen's app bar: an optional back arrow, and its title. Where back leads is the screen
// table's business. While the arrow shows, Escape and Alt+Left (and the mouse's back button,
// through the main area) do what it does.
ToolBar {
    id: bar
    objectName: "backTitleBar"
    property string title
    property bool showBack: true

    implicitHeight: Theme.toolBarHeight
    background: Rectangle { color: Theme.barShade }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: bar.showBack ? 0 : Theme.spacingLarge
        spacing: Theme.spacingSmall
        IconButton {
            objectName: "backButton"
            visible: bar.showBack
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            color: Theme.accent
            onClicked: ShellController.back()
        }
        PlainLabel {
            objectName: "screenTitle"
            Layout.fillWidth: true
            text: bar.title
            color: Theme.accent
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }

    BackShortcut {
        enabled: bar.showBack && bar.visible
    }
}
