import QtQuick
import QtQuick.Layouts
import Tuneloft.Core

// Back to the remote, power, and the playlist collections, spread evenly.
RowLayout {
    id: row
    signal powerRequested()

    IconButton {
        objectName: "libraryBack"
        Layout.fillWidth: true
        iconName: "arrow_back"
        iconSize: Theme.largeIconSize
        accessibleName: qsTr("Back")
        onClicked: ShellController.back()
    }
    IconButton {
        id: powerButton
        objectName: "libraryPower"
        Layout.fillWidth: true
        iconName: "power_settings_new"
        iconSize: Theme.largeIconSize
        color: Theme.dangerColor
        accessibleName: qsTr("Power off")
        // A 64 box with a bottom border in the theme colour, rounded at the bottom only.
        background: Item {
            clip: true
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -radius
                width: 64
                height: parent.height + radius
                radius: 16
                color: Theme.primary
                Rectangle {
                    anchors.fill: parent
                    anchors.bottomMargin: 2
                    radius: parent.radius
                    color: powerButton.visualFocus ? Theme.raisedTint : Theme.pageColor
                }
            }
        }
        onClicked: row.powerRequested()
    }
    IconButton {
        objectName: "libraryCollections"
        Layout.fillWidth: true
        iconName: "bookmarks"
        iconSize: Theme.largeIconSize
        accessibleName: qsTr("Collections")
        onClicked: ShellController.show(ScreenTable.PlaylistCollection)
    }

    BackShortcut {
        enabled: row.visible
    }
}
