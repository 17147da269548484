import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core

// The upload screen's bar: back (phone), its title, and the way to the files on the player.
ToolBar {
    id: bar
    property bool showBack: true

    implicitHeight: Theme.toolBarHeight
    background: Rectangle { color: Theme.barShade }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: bar.showBack ? 0 : Theme.spacingLarge
        anchors.rightMargin: Theme.spacing
        spacing: Theme.spacingSmall
        IconButton {
            objectName: "backButton"
            visible: bar.showBack
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            color: Theme.primary
            onClicked: ShellController.back()
        }
        PlainLabel {
            objectName: "screenTitle"
            Layout.fillWidth: true
            text: qsTr("Upload File")
            color: Theme.primary
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            elide: Text.ElideRight
        }
        Button {
            id: userFiles
            objectName: "userFilesButton"
            flat: true
            text: qsTr("User Files...")
            activeFocusOnTab: true
            Accessible.name: text
            contentItem: Row {
                spacing: Theme.spacingSmall
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: userFiles.text
                    color: Theme.primary
                }
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow_forward"
                    color: Theme.primary
                }
            }
            background: Rectangle {
                implicitHeight: Theme.touchTarget - 8
                radius: Theme.radius
                color: "transparent"
                border.width: 1
                border.color: Theme.primary
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    visible: userFiles.visualFocus || userFiles.hovered
                    color: Theme.hoverTint
                }
            }
            onClicked: ShellController.show(ScreenTable.UserFile)
        }
    }

    BackShortcut {
        enabled: bar.showBack && bar.visible
    }
}
