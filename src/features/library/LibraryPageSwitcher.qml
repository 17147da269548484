import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// Back, "Page N/M", next. An arrow with nowhere to go is grey and does nothing.
Row {
    id: switcher
    property PagedListModel page
    // Emitted before a page is asked for, so a search box can give up the focus first.
    signal leaving()
    signal previousRequested()
    signal nextRequested()

    spacing: 0

    IconButton {
        objectName: "pagePrevious"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_back"
        accessibleName: qsTr("Previous page")
        enabled: switcher.page && switcher.page.hasPreviousPage
        color: enabled ? Theme.primary : Theme.mutedColor
        onClicked: {
            switcher.leaving()
            switcher.previousRequested()
        }
    }
    Label {
        objectName: "pageText"
        anchors.verticalCenter: parent.verticalCenter
        rightPadding: 10
        // A page count of none says nothing here: the list says it is empty, in words.
        visible: text !== ""
        text: switcher.page && switcher.page.totalPages > 0
              ? qsTr("Page %1/%2").arg(switcher.page.currentPage).arg(switcher.page.totalPages) : ""
        color: Theme.textColor
        font.bold: true
    }
    IconButton {
        objectName: "pageNext"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_forward"
        accessibleName: qsTr("Next page")
        enabled: switcher.page && switcher.page.hasNextPage
        color: enabled ? Theme.primary : Theme.mutedColor
        onClicked: {
            switcher.leaving()
            switcher.nextRequested()
        }
    }
}
