pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Channels

// The channels marked as favourites on this device, as the channel browser's grid. It needs
// nothing from the player: each entry carries all a card shows.
Item {
    id: screen
    objectName: "homeTvShowFavoriteScreen"

    property real layoutWidth: Window.width
    readonly property var favourites: FavouriteChannels.records

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true
            implicitHeight: Theme.toolBarHeight
            background: Rectangle { color: Theme.barShade }

            RowLayout {
                anchors.fill: parent
                anchors.rightMargin: Theme.spacing
                spacing: Theme.spacingSmall
                IconButton {
                    objectName: "backButton"
                    iconName: "arrow_back"
                    accessibleName: qsTr("Back")
                    onClicked: ShellController.back()
                }
                BackShortcut {}
                PlainLabel {
                    objectName: "screenTitle"
                    Layout.fillWidth: true
                    text: qsTr("Favorite")
                    color: Theme.primary
                    font.pixelSize: 16
                    font.bold: true
                }
                Button {
                    id: clearButton
                    objectName: "clearFavouriteChannels"
                    visible: grid.count > 0
                    flat: true
                    activeFocusOnTab: true
                    Accessible.name: qsTr("Clear")
                    onClicked: confirm.open()
                    background: Rectangle {
                        color: "transparent"
                        radius: 4
                        border.width: clearButton.visualFocus ? 2 : 1
                        border.color: clearButton.visualFocus ? Theme.primary : Theme.dividerColor
                    }
                    contentItem: Row {
                        spacing: 4
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "clear_all"
                            color: Theme.dangerColor
                        }
                        PlainLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Clear")
                            color: Theme.textColor
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ChannelGrid {
                id: grid
                objectName: "favouriteChannelGrid"
                anchors.fill: parent
                visible: count > 0
                model: screen.favourites
                onTapped: (stream, name) => HomeTvShowController.playLocal(stream, name,
                                                                           ScreenTable.HomeTvShowFavorite)
                // Every card here is a favourite: the heart removes the entry it was made from.
                onHeartPressed: row => FavouriteChannels.removeRecord(row)
                onMenuRequested: (name, stream, anchor) => menu.openFor(name, stream, anchor)
            }
            BrandedEmpty {
                objectName: "noFavouriteChannels"
                anchors.centerIn: parent
                visible: grid.count === 0
                first: qsTr("TV")
                second: qsTr(" Show")
                caption: qsTr("No Favorite TV Channel")
            }
        }
    }

    ChannelMenu {
        id: menu
        parent: screen
        returnIndex: ScreenTable.HomeTvShowFavorite
        notice: queueNotice
    }
    SendNotice {
        id: queueNotice
    }
    ConfirmDialog {
        id: confirm
        objectName: "confirmClearFavourites"
        title: qsTr("Clear")
        message: qsTr("Remove every favourite channel?")
        onConfirmed: FavouriteChannels.clear()
    }
}
