import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Remote

// The browser's bar: back to the library list; the library's name or the search; then the
// page switcher (wide windows), the artist filter and the keyboard button.
ToolBar {
    id: bar
    objectName: "libraryDetailAppBar"

    property bool phone: true
    // An open search in a narrow bar needs the page switcher's room; the pages move below.
    readonly property bool pagerInBar: !phone && !(LibraryDetailController.searchShown && width < 640)
    readonly property alias searchBox: searchBox

    signal leaving()

    implicitHeight: Theme.toolBarHeight
    background: Rectangle { color: Theme.barShade }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spacingSmall

        IconButton {
            objectName: "backButton"
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            onClicked: ShellController.back()
        }

        // Title, or the search.
        Label {
            objectName: "libraryTitle"
            visible: !LibraryDetailController.searchShown
            Layout.fillWidth: true
            Layout.maximumWidth: bar.phone ? 200 : -1
            text: LibraryDetailController.libraryName
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.textColor
            font.bold: true
            font.pixelSize: Theme.titleFontSize
        }
        Item {
            visible: !LibraryDetailController.searchShown && bar.phone
            Layout.fillWidth: true
        }
        IconButton {
            objectName: "librarySearchOpen"
            visible: !LibraryDetailController.searchShown
            iconName: "search"
            iconSize: 32
            accessibleName: qsTr("Search")
            onClicked: LibraryDetailController.searchShown = true
        }
        LibrarySearchBox {
            id: searchBox
            visible: LibraryDetailController.searchShown
            Layout.fillWidth: true
            onCloseRequested: LibraryDetailController.searchShown = false
        }

        LibraryPageSwitcher {
            objectName: "libraryPageSwitcherBar"
            visible: bar.pagerInBar
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            page: LibraryContentController.libraryPage
            onLeaving: bar.leaving()
            onPreviousRequested: LibraryDetailController.previousPage()
            onNextRequested: LibraryDetailController.nextPage()
        }
        IconButton {
            objectName: "libraryFilter"
            visible: LibraryDetailController.artistFilterAllowed(PlayerStateController.featureMap)
            iconName: "filter_alt"
            iconSize: 32
            accessibleName: qsTr("Filter by artist")
            onClicked: ShellController.show(ScreenTable.Artist)
        }
        KeyboardToggleButton {
            visible: !bar.phone && PlayerStateController.keyboardLayouts.count > 0
            iconSize: 32
        }
    }

    BackShortcut {
        enabled: bar.visible
    }
}
