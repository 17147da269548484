import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Servers

// One stored player server: logo, name, address, and a menu to connect, edit or delete it.
ItemDelegate {
    id: tile
    required property int index
    required property string serverID
    required property string serverName
    required property string address
    readonly property bool current: serverID === WebsocketController.currentServer.serverID
    readonly property bool menuShown: !(current && WebsocketController.connected)
    readonly property alias actionsMenu: actions

    objectName: "serverTile_" + index
    highlighted: current
    padding: Theme.spacing
    Accessible.name: serverName + ", " + address
    Material.foreground: current ? Theme.accent : Theme.textColor
    background: Rectangle {
        color: tile.current ? Theme.withAlpha(Theme.primary, Theme.selectedOpacity)
             : tile.visualFocus ? Theme.raisedTint : "transparent"
    }
    // The menu holds the row's actions; the row itself opens it from the keyboard.
    onClicked: if (menuShown) actions.open()

    // The row's menu needs ids, so this content is built at once rather than deferred.
    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: Theme.spacingLarge
        Image {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            Layout.maximumWidth: 64
            Layout.maximumHeight: 64
            source: Theme.logo
            sourceSize.width: 128
            sourceSize.height: 128
            fillMode: Image.PreserveAspectFit
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            PlainLabel {
                objectName: "serverName"
                Layout.fillWidth: true
                text: tile.serverName
                textFormat: Text.PlainText
                color: tile.current ? Theme.accent : Theme.textColor
                font.pixelSize: 16
                elide: Text.ElideRight
            }
            PlainLabel {
                objectName: "serverAddress"
                Layout.fillWidth: true
                text: tile.address
                textFormat: Text.PlainText
                color: tile.current ? Theme.accent : Theme.secondaryTextColor
                font.pixelSize: 13
                elide: Text.ElideRight
            }
        }
        IconButton {
            id: menuButton
            objectName: "serverMenu_" + tile.index
            visible: tile.menuShown
            iconName: "more_vert"
            accessibleName: qsTr("Server actions")
            onClicked: actions.open()

            Menu {
                id: actions
                objectName: "serverActions_" + tile.index
                y: menuButton.height
                width: Math.min(implicitWidth, 280)
                MenuItem {
                    objectName: "serverHeader_" + tile.index
                    // A long name is cut short: the menu keeps its width.
                    contentItem: PlainLabel {
                        text: tile.serverName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        leftPadding: Theme.spacing
                        rightPadding: Theme.spacing
                        color: Theme.textColor
                        font.pixelSize: 12
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        background: Rectangle { color: Theme.headerColor; radius: Theme.radius }
                    }
                }
                MenuItem {
                    objectName: "serverConnect_" + tile.index
                    text: qsTr("Connect")
                    onTriggered: {
                        WebsocketController.selectServer(tile.index)
                        WebsocketController.wsConnect()
                    }
                }
                MenuItem {
                    objectName: "serverEdit_" + tile.index
                    text: qsTr("Edit")
                    onTriggered: {
                        ServerFormController.startEditing(tile.index)
                        ShellController.show(ScreenTable.EditServer)
                    }
                }
                MenuItem {
                    objectName: "serverDelete_" + tile.index
                    text: qsTr("Delete")
                    onTriggered: ServerListModel.deleteServer(tile.serverID)
                }
            }
        }
    }
}
