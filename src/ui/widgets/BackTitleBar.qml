import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft

// A screen's app bar: an optional back arrow that selects a fixed menu index, and its title.
// While the arrow shows, Escape and Alt+Left (and the mouse's back button, through the main
// area) do what it does.
ToolBar {
    id: bar
    objectName: "backTitleBar"
    property string title
    property bool showBack: true
    property int backIndex: ScreenTable.Login
    readonly property bool backEnabled: showBack && visible

    function goBack() {
        ShellController.selectedMenuIndex = bar.backIndex
    }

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
            color: Theme.primary
            onClicked: bar.goBack()
        }
        PlainLabel {
            objectName: "screenTitle"
            Layout.fillWidth: true
            text: bar.title
            color: Theme.primary
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }

    Shortcut {
        // Alt+Left is also the platform's Back on some desktops: listed once, each stays unambiguous.
        sequences: ["Esc", "Alt+Left", "Back"]
        enabled: bar.backEnabled
        onActivated: bar.goBack()
        onActivatedAmbiguously: bar.goBack()
    }
}
