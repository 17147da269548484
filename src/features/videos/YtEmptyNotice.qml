import QtQuick
import Tuneloft.Core
import Tuneloft.Videos

// No results yet: "Loading…" while a search is out, else the search's empty notice.
Item {
    id: notice
    // Untyped: the tools do not see the list's loading flag through its derived type.
    readonly property var results: YtController.results

    implicitWidth: Math.max(loading.implicitWidth, empty.implicitWidth)
    implicitHeight: Math.max(loading.implicitHeight, empty.implicitHeight)

    PlainLabel {
        id: loading
        objectName: "ytLoading"
        anchors.centerIn: parent
        visible: notice.results.loading
        text: qsTr("Loading…")
        color: Theme.textColor
    }
    BrandedEmpty {
        id: empty
        objectName: "ytEmpty"
        anchors.centerIn: parent
        visible: !notice.results.loading
        first: qsTr("vidHub")
        second: qsTr(" Video")
        caption: qsTr("Video Search")
    }
}
