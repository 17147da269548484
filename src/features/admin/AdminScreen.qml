import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core

// The administrator's panel: the player's flying text and its session timer.
Page {
    id: screen
    objectName: "adminScreen"

    // Width classes follow the window, not the main area; tests pass their own.
    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)

    background: ScreenBackground { layoutWidth: screen.layoutWidth }

    header: ColumnLayout {
        spacing: 0
        BackTitleBar {
            Layout.fillWidth: true
            title: qsTr("Admin Panel")
            showBack: screen.phone
        }
        TabBar {
            id: tabs
            objectName: "adminTabs"
            Layout.fillWidth: true
            Material.accent: Theme.accent
            Material.background: Theme.barShade
            TabButton {
                objectName: "flyingTextTabButton"
                Accessible.name: qsTr("Flying Text")
                contentItem: AdminTabLabel { glyph: "text_format"; label: qsTr("Flying Text"); current: tabs.currentIndex === 0 }
            }
            TabButton {
                objectName: "sessionTabButton"
                Accessible.name: qsTr("Session")
                contentItem: AdminTabLabel { glyph: "lock_clock"; label: qsTr("Session"); current: tabs.currentIndex === 1 }
            }
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex
        AdminFlyingTextTab {
            onSaved: snackBar.show(qsTr("Flying Text Setting"), qsTr("Saved successfully"))
        }
        AdminSessionTab {}
    }

    SnackBar { id: snackBar; objectName: "adminSnackBar" }
}
