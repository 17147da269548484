import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tuneloft

// One stored player server: logo, name, address, and a menu to connect, edit or delete it.
ItemDelegate {
    id: tile
    required property var server
    required property int index
    readonly property color themeColor: MyStorageController.settings.themeColor
    readonly property bool current: server.serverID === WebsocketController.currentServer.serverID
    readonly property bool menuShown: !(current && WebsocketController.connected)
    readonly property alias actionsMenu: actions

    objectName: "serverTile_" + index
    highlighted: current
    padding: 8
    Accessible.name: server.serverName + ", " + server.serverIP + ":" + server.serverPort
    Material.foreground: current ? themeColor : "white"
    background: Rectangle {
        color: tile.current ? Qt.rgba(tile.themeColor.r, tile.themeColor.g, tile.themeColor.b, 0.18)
             : tile.visualFocus ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
    }
    // The menu holds the row's actions; the row itself opens it from the keyboard.
    onClicked: if (menuShown) actions.open()

    contentItem: RowLayout {
        spacing: 16
        Image {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            Layout.maximumWidth: 64
            Layout.maximumHeight: 64
            source: "qrc:/assets/images/logo.png"
            sourceSize.width: 128
            sourceSize.height: 128
            fillMode: Image.PreserveAspectFit
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "serverName"
                Layout.fillWidth: true
                text: tile.server.serverName
                color: tile.current ? tile.themeColor : "white"
                font.pixelSize: 16
                elide: Text.ElideRight
            }
            Label {
                objectName: "serverAddress"
                Layout.fillWidth: true
                text: tile.server.serverIP + ":" + tile.server.serverPort
                color: tile.current ? tile.themeColor : "#BDBDBD"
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
                MenuItem {
                    objectName: "serverHeader_" + tile.index
                    contentItem: Label {
                        text: "  " + tile.server.serverName + "  "
                        color: "white"
                        font.pixelSize: 12
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        background: Rectangle { color: "#2196F3"; radius: 6 }
                    }
                }
                MenuItem {
                    objectName: "serverConnect_" + tile.index
                    text: "Connect"
                    onTriggered: {
                        WebsocketController.selectServer(tile.index)
                        WebsocketController.wsConnect()
                    }
                }
                MenuItem {
                    objectName: "serverEdit_" + tile.index
                    text: "Edit"
                    onTriggered: {
                        TabletMainController.setEditServerFields(tile.server.serverID, tile.server.serverName,
                                                                 tile.server.serverIP, tile.server.serverPort)
                        TabletMainController.selectedMenuIndex = 102
                    }
                }
                MenuItem {
                    objectName: "serverDelete_" + tile.index
                    text: "Delete"
                    onTriggered: MyStorageController.deleteServer(tile.server.serverID)
                }
            }
        }
    }
}
