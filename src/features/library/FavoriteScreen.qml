pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Remote

// The player's favourites over all libraries, as a list and as a grid. A removed favourite
// stays until the player sends the new list.
Item {
    id: screen
    objectName: "favoriteScreen"

    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)
    readonly property PagedListModel items: LibraryContentController.favorites
    // The tab indicator is cyan, which the theme does not have.
    readonly property color indicatorColor: "#18FFFF"

    function leaveFields() {
        screen.forceActiveFocus()
    }

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BackTitleBar {
            Layout.fillWidth: true
            title: qsTr("Favorite")
            showBack: screen.phone
        }

        TabBar {
            id: tabs
            objectName: "favoriteTabs"
            Layout.alignment: Qt.AlignHCenter
            Material.accent: screen.indicatorColor
            background: Rectangle { color: Theme.barShade }
            LibraryTabButton {
                objectName: "favoriteTabList"
                width: implicitWidth
                glyph: "list"
                accessibleName: qsTr("List")
            }
            LibraryTabButton {
                objectName: "favoriteTabGrid"
                width: implicitWidth
                glyph: "grid_view"
                accessibleName: qsTr("Grid")
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            StackLayout {
                anchors.fill: parent
                currentIndex: tabs.currentIndex

                LibraryItemList {
                    objectName: "favoriteList"
                    favorites: true
                    model: screen.items
                    onTapped: screen.leaveFields()
                    onMenuRequested: (row, title, path, favorite, anchor) => listMenu.openFor(row, title, path, favorite, anchor)
                }
                LibraryItemGrid {
                    objectName: "favoriteGrid"
                    favorites: true
                    model: screen.items
                    onTapped: screen.leaveFields()
                    onMenuRequested: (row, title, path, favorite, anchor) => gridMenu.openFor(row, title, path, favorite, anchor)
                }
            }
            ListStatus {
                objectName: "favoriteStatus"
                anchors.fill: parent
                model: screen.items
                emptyText: qsTr("No favourites yet")
            }
        }

        MiniMobileRemoteBar {
            Layout.alignment: Qt.AlignHCenter
            visible: screen.phone && PlayerStateController.playlistCount > 0
        }
    }

    LibraryItemMenu {
        id: listMenu
        objectName: "favoriteListMenu"
        parent: screen
        listStyle: true
        heartTexts: false
        onAddToList: row => notice.report(() => LibraryContentController.queueFavorite(row, QueueAction.AddToPlaylist),
                                          qsTr("Added to the playlist"), listMenu.itemTitle)
        onAddToNext: row => notice.report(() => LibraryContentController.queueFavorite(row, QueueAction.AddToNext), qsTr("Plays next"),
                                          listMenu.itemTitle)
        onPlayNow: row => notice.report(() => LibraryContentController.queueFavorite(row, QueueAction.PlayNow), qsTr("Playing now"),
                                        listMenu.itemTitle)
        onToggleFavorite: row => LibraryContentController.toggleFavoriteItem(row)
    }
    LibraryItemMenu {
        id: gridMenu
        objectName: "favoriteGridMenu"
        parent: screen
        listStyle: false
        heartTexts: false
        onAddToList: row => notice.report(() => LibraryContentController.queueFavorite(row, QueueAction.AddToPlaylist),
                                          qsTr("Added to the playlist"), gridMenu.itemTitle)
        onAddToNext: row => notice.report(() => LibraryContentController.queueFavorite(row, QueueAction.AddToNext), qsTr("Plays next"),
                                          gridMenu.itemTitle)
        onPlayNow: row => notice.report(() => LibraryContentController.queueFavorite(row, QueueAction.PlayNow), qsTr("Playing now"),
                                        gridMenu.itemTitle)
        onToggleFavorite: row => LibraryContentController.toggleFavoriteItem(row)
    }
    SendNotice {
        id: notice
    }
}
