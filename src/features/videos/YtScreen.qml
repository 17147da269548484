pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Videos

// Online video search through the player: a search box, the results as a list and as a grid,
// and the way to the player's download queue.
Item {
    id: screen
    objectName: "ytScreen"

    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)
    readonly property PagedListModel results: YtController.results
    readonly property color indicatorColor: "#18FFFF"
    readonly property color downloadColor: "#4CAF50"

    function leaveFields() {
        screen.forceActiveFocus()
    }
    function askMore() {
        screen.leaveFields()
        YtController.more()
    }
    // A queue action of a result's menu: the notice says whether it went out.
    function queue(send, doneTitle, resultTitle) {
        screen.leaveFields()
        notice.report(send, doneTitle, resultTitle)
    }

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
                TextField {
                    id: searchBox
                    objectName: "ytSearchBox"
                    Layout.fillWidth: true
                    color: Theme.textColor
                    placeholderText: qsTr("vidHub Video Search...")
                    placeholderTextColor: Theme.hintTextColor
                    font.pixelSize: 14
                    rightPadding: searchButton.width + 4
                    Accessible.name: placeholderText
                    text: YtController.searchText
                    onTextEdited: YtController.searchText = text
                    onAccepted: YtController.search()

                    IconButton {
                        id: searchButton
                        objectName: "ytSearchButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "search"
                        accessibleName: qsTr("Search")
                        onClicked: {
                            screen.leaveFields()
                            YtController.search()
                        }
                    }
                }
                IconButton {
                    objectName: "openDownloads"
                    iconName: "cloud_download"
                    color: screen.downloadColor
                    accessibleName: qsTr("Download queue")
                    onClicked: YtController.openDownloads()
                }
            }
        }

        TabBar {
            id: tabs
            objectName: "ytTabs"
            Layout.alignment: Qt.AlignHCenter
            Material.accent: screen.indicatorColor
            background: Rectangle { color: Theme.barShade }
            LibraryTabButton {
                objectName: "ytTabList"
                width: implicitWidth
                glyph: "list"
                accessibleName: qsTr("List")
            }
            LibraryTabButton {
                objectName: "ytTabGrid"
                width: implicitWidth
                glyph: "grid_view"
                accessibleName: qsTr("Grid")
            }
        }

        NoAnswerNotice {
            objectName: "ytNoAnswer"
            textObjectName: "ytNoAnswerText"
            retryObjectName: "ytRetry"
            retryName: qsTr("Retry the search")
            Layout.fillWidth: true
            visible: YtController.noAnswer
            // A text the connection refused is reported by the main area already.
            onRetryClicked: {
                if (!YtController.retrySearch() && !WebsocketController.connected)
                    notice.show(qsTr("Not sent"), qsTr("Not connected to the player."))
            }
        }

        SwipeView {
            id: pages
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            currentIndex: tabs.currentIndex
            onCurrentIndexChanged: tabs.currentIndex = currentIndex

            Item {
                ListView {
                    id: list
                    objectName: "ytResultList"
                    anchors.fill: parent
                    anchors.margins: Theme.spacingSmall
                    anchors.bottomMargin: moreList.visible ? moreList.height : Theme.spacingSmall
                    visible: count > 0
                    clip: true
                    spacing: Theme.spacingSmall
                    activeFocusOnTab: true
                    bottomMargin: 50
                    model: screen.results
                    ScrollBar.vertical: ScrollBar {}
                    delegate: YtResultRow {
                        id: row
                        objectName: "resultRow_" + index
                        width: list.width
                        phone: screen.phone
                        onMenuRequested: anchor => listMenu.openFor(row.index, row.titleText, row.urlText,
                                                                    row.downloadOffered, anchor)
                    }
                }
                MoreResultsButton {
                    id: moreList
                    objectName: "ytMoreList"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    visible: YtController.hasMore && list.count > 0
                    onClicked: YtController.more()
                }
                YtEmptyNotice {
                    anchors.centerIn: parent
                    visible: list.count === 0
                }
            }
            Item {
                GridView {
                    id: grid
                    objectName: "ytResultGrid"
                    readonly property int columns: Math.max(1, Math.ceil(width / 304))
                    anchors.fill: parent
                    anchors.bottomMargin: moreGrid.visible ? moreGrid.height : 0
                    visible: count > 0
                    clip: true
                    activeFocusOnTab: true
                    // Whole pixels, so that the cards' pictures fall on the pixel grid; the band
                    // under the picture holds two lines.
                    cellWidth: Math.floor(width / columns)
                    cellHeight: Math.floor((cellWidth - 4) * 9 / 16) + 48
                    bottomMargin: 60
                    model: screen.results
                    ScrollBar.vertical: ScrollBar {}
                    delegate: YtResultCard {
                        id: card
                        objectName: "resultCard_" + index
                        width: grid.cellWidth
                        height: grid.cellHeight
                        onTapped: {
                            screen.leaveFields()
                            YtController.playLocal(card.index)
                        }
                        onMenuRequested: anchor => gridMenu.openFor(card.index, card.titleText, card.urlText,
                                                                    card.downloadOffered, anchor)
                    }
                }
                MoreResultsButton {
                    id: moreGrid
                    objectName: "ytMoreGrid"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    visible: YtController.hasMore && grid.count > 0
                    onClicked: screen.askMore()
                }
                YtEmptyNotice {
                    anchors.centerIn: parent
                    visible: grid.count === 0
                }
            }
        }
    }

    YtResultMenu {
        id: listMenu
        objectName: "ytListMenu"
        parent: screen
        onLeaving: screen.leaveFields()
        onAddToList: row => screen.queue(() => YtController.queue(row, QueueAction.AddToPlaylist), qsTr("Added to the playlist"),
                                         listMenu.resultTitle)
        onAddToNext: row => screen.queue(() => YtController.queue(row, QueueAction.AddToNext), qsTr("Plays next"), listMenu.resultTitle)
        onPlayNow: row => screen.queue(() => YtController.queue(row, QueueAction.PlayNow), qsTr("Playing now"), listMenu.resultTitle)
    }
    YtResultMenu {
        id: gridMenu
        objectName: "ytGridMenu"
        parent: screen
        onLeaving: screen.leaveFields()
        onAddToList: row => screen.queue(() => YtController.queue(row, QueueAction.AddToPlaylist), qsTr("Added to the playlist"),
                                         gridMenu.resultTitle)
        onAddToNext: row => screen.queue(() => YtController.queue(row, QueueAction.AddToNext), qsTr("Plays next"), gridMenu.resultTitle)
        onPlayNow: row => screen.queue(() => YtController.queue(row, QueueAction.PlayNow), qsTr("Playing now"), gridMenu.resultTitle)
    }
    SendNotice {
        id: notice
    }
}
