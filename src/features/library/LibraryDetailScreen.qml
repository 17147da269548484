pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Remote

// One library, page by page, as a list and as a grid (swipe between them). Until the player
// answers, the page asked for before stays on screen.
Item {
    id: screen
    objectName: "libraryDetailScreen"

    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)
    readonly property PagedListModel page: LibraryContentController.libraryPage
    readonly property LibraryItemActions actions: LibraryDetailController.itemActions
    readonly property bool keyboardShown: Responsive.isDesktop(layoutWidth) && LibraryDetailController.keyboardShown
                                          && PlayerStateController.keyboardLayouts.count > 0

    function leaveSearch() {
        appBar.searchBox.focus = false
        screen.forceActiveFocus()
    }

    // A queue action: the search box gives up the focus, and the notice says whether it went out.
    function queue(send, doneTitle, itemTitle) {
        leaveSearch()
        notice.report(send, doneTitle, itemTitle)
    }

    function playLocal(row) {
        leaveSearch()
        screen.actions.playLocal(row)
    }

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LibraryDetailAppBar {
            id: appBar
            Layout.fillWidth: true
            phone: screen.phone
            onLeaving: screen.leaveSearch()
        }

        LibraryArtistChips {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            visible: count > 0
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                SwipeView {
                    id: views
                    objectName: "libraryViews"
                    anchors.fill: parent
                    clip: true
                    // The list and the grid are the stops, not the pages around them.
                    focusPolicy: Qt.NoFocus
                    activeFocusOnTab: false

                    // The page beside the shown one is hidden unless a swipe is under way: the
                    // software renderer lets its cards draw past the view's clip.
                    LibraryItemList {
                        objectName: "libraryList"
                        visible: SwipeView.isCurrentItem || (views.contentItem as ListView).moving
                        model: screen.page
                        onTapped: row => screen.playLocal(row)
                        onMenuRequested: (row, title, path, favorite, anchor) => itemMenu.openFor(row, title, path, favorite, anchor)
                    }
                    LibraryItemGrid {
                        objectName: "libraryGrid"
                        visible: SwipeView.isCurrentItem || (views.contentItem as ListView).moving
                        model: screen.page
                        onTapped: row => screen.playLocal(row)
                        onMenuRequested: (row, title, path, favorite, anchor) => gridMenu.openFor(row, title, path, favorite, anchor)
                    }
                }
                ListStatus {
                    objectName: "libraryStatus"
                    anchors.fill: parent
                    model: screen.page
                    emptyText: LibraryDetailController.searchText !== ""
                               ? qsTr("No items match “%1”").arg(LibraryDetailController.searchText)
                               : qsTr("No items in this library")
                }
            }

            KeyboardScreen {
                visible: screen.keyboardShown
                Layout.preferredWidth: 310
                Layout.fillHeight: true
            }
        }

        PageIndicator {
            Layout.alignment: Qt.AlignHCenter
            count: views.count
            currentIndex: views.currentIndex
        }

        LibraryPhonePager {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            visible: !appBar.pagerInBar
            page: screen.page
            onLeaving: screen.leaveSearch()
        }
    }

    LibraryItemMenu {
        id: itemMenu
        objectName: "libraryListMenu"
        parent: screen
        listStyle: true
        showPlayLocal: screen.actions.localPlayAllowed(PlayerStateController.featureMap)
        onPlayLocal: row => screen.actions.playLocal(row)
        onAddToList: row => screen.queue(() => screen.actions.queue(row, QueueAction.AddToPlaylist), qsTr("Added to the playlist"), itemMenu.itemTitle)
        onAddToNext: row => screen.queue(() => screen.actions.queue(row, QueueAction.AddToNext), qsTr("Plays next"), itemMenu.itemTitle)
        onPlayNow: row => screen.queue(() => screen.actions.queue(row, QueueAction.PlayNow), qsTr("Playing now"), itemMenu.itemTitle)
        onToggleFavorite: row => { screen.leaveSearch(); screen.actions.toggleFavorite(row) }
    }
    LibraryItemMenu {
        id: gridMenu
        objectName: "libraryGridMenu"
        parent: screen
        listStyle: false
        queueIcons: true
        showPlayLocal: screen.actions.localPlayAllowed(PlayerStateController.featureMap)
        onPlayLocal: row => screen.actions.playLocal(row)
        onAddToList: row => screen.queue(() => screen.actions.queue(row, QueueAction.AddToPlaylist), qsTr("Added to the playlist"), gridMenu.itemTitle)
        onAddToNext: row => screen.queue(() => screen.actions.queue(row, QueueAction.AddToNext), qsTr("Plays next"), gridMenu.itemTitle)
        onPlayNow: row => screen.queue(() => screen.actions.queue(row, QueueAction.PlayNow), qsTr("Playing now"), gridMenu.itemTitle)
        onToggleFavorite: row => { screen.leaveSearch(); screen.actions.toggleFavorite(row) }
    }
    SendNotice {
        id: notice
    }
}
