import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tuneloft
import "MenuTable.js" as MenuTable

// The collapsible menu of the tablet and desktop layouts: a card with a scrolling list of rows.
Pane {
    id: menu
    objectName: "tabletMenu"
    padding: 0
    Material.elevation: 2
    width: TabletMainController.menuCollapsed ? 54 : 160

    readonly property color themeColor: MyStorageController.settings.themeColor
    // The feature map and the admin flag change without notifying; the menu is rebuilt when the
    // navigation controller refreshes its dependants.
    readonly property var rows: TabletMainController.revision,
                                MenuTable.visibleRows(ServerDataController.featureMap,
                                                      MyStorageController.settings.chkadmin)

    ListView {
        id: list
        objectName: "menuList"
        anchors.fill: parent
        clip: true
        model: menu.rows
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: Column {
            id: entry
            required property var modelData
            width: list.width

            Rectangle {
                visible: entry.modelData.dividerBefore
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.15)
            }
            MenuRow {
                label: entry.modelData.label
                indices: entry.modelData.indices
                glyph: entry.modelData.glyph
                glyphColor: entry.modelData.color
                picture: entry.modelData.picture
                expanded: !TabletMainController.menuCollapsed
                selectedIndex: TabletMainController.selectedMenuIndex
                themeColor: menu.themeColor
                onClicked: {
                    if (entry.modelData.logout)
                        WebsocketController.wsLogout()
                    else
                        TabletMainController.selectedMenuIndex = entry.modelData.indices[0]
                }
            }
        }
    }
}
