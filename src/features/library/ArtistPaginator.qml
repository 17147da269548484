import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Library

// "Page N/M" between the arrows of the artist page; an arrow is lit only when it leads
// somewhere.
Row {
    id: paginator
    readonly property PagedListModel page: ArtistsController.artistPage

    spacing: 0

    IconButton {
        objectName: "artistPreviousPage"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_back"
        iconSize: Theme.transportIconSize
        accessibleName: qsTr("Previous page")
        enabled: paginator.page.hasPreviousPage
        color: enabled ? Theme.primary : Theme.mutedColor
        onClicked: {
            forceActiveFocus()
            ArtistsController.previousPage()
        }
    }
    Label {
        objectName: "artistPageText"
        anchors.verticalCenter: parent.verticalCenter
        rightPadding: 10
        // A page count of none says nothing here: the grid says it is empty, in words.
        visible: text !== ""
        text: paginator.page.totalPages > 0 ? qsTr("Page %1/%2").arg(paginator.page.currentPage).arg(paginator.page.totalPages) : ""
        font.bold: true
        color: Theme.textColor
        textFormat: Text.PlainText
    }
    IconButton {
        objectName: "artistNextPage"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_forward"
        iconSize: Theme.transportIconSize
        accessibleName: qsTr("Next page")
        enabled: paginator.page.hasNextPage
        color: enabled ? Theme.primary : Theme.mutedColor
        onClicked: {
            forceActiveFocus()
            ArtistsController.nextPage()
        }
    }
}
