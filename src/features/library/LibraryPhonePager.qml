import QtQuick
import Tuneloft.Core
import Tuneloft.Library

// The page switcher at the bottom of a phone: a black bar with rounded top corners and a
// glow in the theme colour.
Item {
    id: pager
    property PagedListModel page
    signal leaving()

    implicitHeight: 50

    Rectangle {
        anchors.fill: body
        anchors.margins: -3
        radius: body.radius + 3
        color: Theme.primary
        opacity: 0.35
    }
    Rectangle {
        id: body
        anchors.fill: parent
        radius: 16
        color: Theme.shadow
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: Theme.shadow
        }
    }
    LibraryPageSwitcher {
        objectName: "libraryPageSwitcherPhone"
        anchors.centerIn: parent
        page: pager.page
        onLeaving: pager.leaving()
        onPreviousRequested: LibraryDetailController.previousPage()
        onNextRequested: LibraryDetailController.nextPage()
    }
}
