pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft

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
            Layout.preferredHeight: 80
            visible: count > 0
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            SwipeView {
                id: views
                objectName: "libraryViews"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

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
        onAddToList: row => { screen.leaveSearch(); screen.actions.addToList(row) }
        onAddToNext: row => { screen.leaveSearch(); screen.actions.addToNext(row) }
        onPlayNow: row => { screen.leaveSearch(); screen.actions.playNow(row) }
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
        onAddToList: row => { screen.leaveSearch(); screen.actions.addToList(row) }
        onAddToNext: row => { screen.leaveSearch(); screen.actions.addToNext(row) }
        onPlayNow: row => { screen.leaveSearch(); screen.actions.playNow(row) }
        onToggleFavorite: row => { screen.leaveSearch(); screen.actions.toggleFavorite(row) }
    }
}
