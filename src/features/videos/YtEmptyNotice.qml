import QtQuick
import QtQuick.Controls
import Tuneloft

// No results yet: "Loading…" while a search is out, else the search's empty notice.
Item {
    implicitWidth: Math.max(loading.implicitWidth, empty.implicitWidth)
    implicitHeight: Math.max(loading.implicitHeight, empty.implicitHeight)

    PlainLabel {
        id: loading
        objectName: "ytLoading"
        anchors.centerIn: parent
        visible: YtController.results.loading
        text: qsTr("Loading…")
        color: Theme.textColor
    }
    BrandedEmpty {
        id: empty
        objectName: "ytEmpty"
        anchors.centerIn: parent
        visible: !YtController.results.loading
        first: qsTr("vidHub")
        second: qsTr(" Video")
        caption: qsTr("Video Search")
    }
}
