pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Channels

// The player's TV channels: step through its channel files, open a group, act on a channel.
// The search asks the player for the files whose channels match.
Item {
    id: screen
    objectName: "homeTvShowScreen"

    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)
    readonly property var tv: HomeTvShowController
    readonly property color arrowColor: "#FF9800"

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
                anchors.leftMargin: screen.phone ? 0 : Theme.spacingLarge
                anchors.rightMargin: Theme.spacing
                spacing: Theme.spacingSmall

                IconButton {
                    objectName: "backButton"
                    visible: screen.phone
                    iconName: "arrow_back"
                    accessibleName: qsTr("Back")
                    onClicked: ShellController.back()
                }
                BackShortcut {
                    enabled: screen.phone
                }
                PlainLabel {
                    objectName: "screenTitle"
                    visible: !screen.tv.searchShown
                    text: qsTr("TV Show")
                    color: Theme.primary
                    font.pixelSize: Theme.titleFontSize
                    font.bold: true
                }
                IconButton {
                    objectName: "channelSearchOpen"
                    visible: !screen.tv.searchShown
                    iconName: "search"
                    accessibleName: qsTr("Search channels")
                    onClicked: {
                        screen.tv.searchShown = true
                        searchBox.forceActiveFocus()
                    }
                }
                Item {
                    visible: !screen.tv.searchShown
                    Layout.fillWidth: true
                }
                TextField {
                    id: searchBox
                    objectName: "channelSearchBox"
                    visible: screen.tv.searchShown
                    Layout.fillWidth: true
                    color: Theme.textColor
                    placeholderText: qsTr("search")
                    placeholderTextColor: Theme.hintTextColor
                    rightPadding: closeSearch.width + 4
                    Accessible.name: qsTr("Search channels")
                    text: screen.tv.channelSearchText
                    onTextEdited: screen.tv.channelSearchText = text
                    onAccepted: screen.tv.submitSearch()

                    IconButton {
                        id: closeSearch
                        objectName: "channelSearchClose"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "close"
                        color: Theme.textColor
                        accessibleName: qsTr("Close search")
                        onClicked: screen.tv.closeSearch()
                    }
                }
                Button {
                    id: favouriteButton
                    objectName: "favouriteChannelsButton"
                    flat: true
                    activeFocusOnTab: true
                    Accessible.name: qsTr("Favorite")
                    onClicked: ShellController.show(ScreenTable.HomeTvShowFavorite)
                    background: Rectangle {
                        color: "transparent"
                        radius: 4
                        border.width: favouriteButton.visualFocus ? 2 : 1
                        border.color: favouriteButton.visualFocus ? Theme.primary : Theme.dividerColor
                    }
                    contentItem: Row {
                        spacing: 4
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "favorite_border"
                            color: Theme.dangerColor
                        }
                        PlainLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !screen.phone
                            text: qsTr("Favorite")
                            color: Theme.textColor
                        }
                    }
                }
            }
        }

        PlainLabel {
            objectName: "noChannelFiles"
            visible: screen.tv.channelFiles.length === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("No TV Channels DATA!")
            color: Theme.textColor
        }

        RowLayout {
            visible: screen.tv.channelFiles.length > 0
            Layout.fillWidth: true
            spacing: 0
            IconButton {
                objectName: "previousFile"
                iconName: "arrow_back_ios"
                enabled: screen.tv.canStepBack
                color: enabled ? screen.arrowColor : Theme.mutedColor
                accessibleName: qsTr("Previous channel file")
                onClicked: screen.tv.stepFile(-1)
            }
            Button {
                objectName: "fileTitle"
                Layout.fillWidth: true
                flat: true
                activeFocusOnTab: true
                Accessible.name: screen.tv.fileTitle
                onClicked: screen.tv.toggleGroupList()
                contentItem: PlainLabel {
                    text: screen.tv.fileTitle
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    font.bold: true
                    color: Theme.textColor
                }
            }
            IconButton {
                objectName: "nextFile"
                iconName: "arrow_forward_ios"
                enabled: screen.tv.canStepForward
                color: enabled ? screen.arrowColor : Theme.mutedColor
                accessibleName: qsTr("Next channel file")
                onClicked: screen.tv.stepFile(1)
            }
        }

        // The groups of the current file.
        Item {
            visible: screen.tv.channelFiles.length > 0 && screen.tv.groupListShown
            Layout.fillWidth: true
            Layout.fillHeight: true

            ChannelGroupList {
                anchors.fill: parent
                anchors.margins: Theme.spacingSmall
                visible: count > 0
                model: screen.tv.groups
                onGroupChosen: row => screen.tv.openGroup(row)
            }
            Column {
                objectName: "noGroups"
                anchors.centerIn: parent
                visible: screen.tv.groups.count === 0
                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "error"
                    size: 64
                    color: Theme.textColor
                }
                PlainLabel {
                    text: qsTr("NO TV SHOW DATA!")
                    font.bold: true
                    color: Theme.textColor
                }
            }
        }

        // The strip of groups over the channels of the opened one.
        ChannelGroupStrip {
            visible: screen.tv.channelFiles.length > 0 && !screen.tv.groupListShown
            Layout.fillWidth: true
            Layout.preferredHeight: 35
            Layout.bottomMargin: 5
            model: screen.tv.groups
            selectedIndex: screen.tv.selectedGroupIndex
            onGroupChosen: row => screen.tv.openGroup(row)
        }
        Item {
            visible: screen.tv.channelFiles.length > 0 && !screen.tv.groupListShown
            Layout.fillWidth: true
            Layout.fillHeight: true

            ChannelGrid {
                id: grid
                objectName: "channelGrid"
                anchors.fill: parent
                visible: count > 0
                model: screen.tv.channels
                onTapped: (stream, name) => screen.tv.playLocal(stream, name, ScreenTable.HomeTvShow)
                onHeartPressed: (row, logo, name, stream) => FavouriteChannels.toggle(logo, name, stream)
                onMenuRequested: (name, stream, anchor) => menu.openFor(name, stream, anchor)
            }
            PlainLabel {
                objectName: "channelsLoading"
                anchors.centerIn: parent
                visible: grid.count === 0 && screen.tv.channels.loading
                text: qsTr("Loading…")
                color: Theme.textColor
            }
            BrandedEmpty {
                objectName: "noChannels"
                anchors.centerIn: parent
                visible: grid.count === 0 && !screen.tv.channels.loading
                first: qsTr("homeTV")
                second: qsTr(" Show")
                caption: qsTr("No TV Channel")
            }
        }
    }

    ChannelMenu {
        id: menu
        parent: screen
        returnIndex: ScreenTable.HomeTvShow
        notice: queueNotice
    }
    SendNotice {
        id: queueNotice
    }
}
