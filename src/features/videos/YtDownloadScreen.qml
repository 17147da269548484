pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Videos

// The player's download queue on four tabs. Its list is asked for once a second while this
// screen shows (the connection's side does that); admins start and cancel entries here.
Item {
    id: screen
    objectName: "ytDownloadScreen"

    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)
    readonly property color indicatorColor: "#18FFFF"
    readonly property color doneColor: "#4CAF50"
    // The address the confirmation is about: captured when it opens, as the poll may move rows.
    property string confirmUrl

    function leaveFields() {
        screen.forceActiveFocus()
    }
    function ask(dialog, url) {
        screen.confirmUrl = url
        dialog.open()
    }
    function start(url) {
        if (YtController.startDownload(url))
            snackBar.show(qsTr("Add"), qsTr("Added to download list"))
        else
            snackBar.show(qsTr("Add"), qsTr("Not sent: the player is not connected"))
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
                spacing: Theme.spacingSmall
                IconButton {
                    objectName: "backButton"
                    iconName: "arrow_back"
                    accessibleName: qsTr("Back")
                    onClicked: ShellController.back()
                }
                BackShortcut {}
                MaterialIcon {
                    name: "cloud_download"
                    size: 32
                    color: screen.doneColor
                }
                PlainLabel {
                    objectName: "screenTitle"
                    Layout.fillWidth: true
                    text: qsTr("vidHub Video")
                    color: Theme.primary
                    font.pixelSize: Theme.titleFontSize
                    font.bold: true
                    elide: Text.ElideRight
                }
            }
        }

        TabBar {
            id: tabs
            objectName: "downloadTabs"
            Layout.fillWidth: true
            Material.accent: screen.indicatorColor
            background: Rectangle { color: Theme.barShade }
            Repeater {
                model: [
                    { name: "pending", glyph: "download", color: Theme.textColor, label: qsTr("Pending") },
                    { name: "downloading", glyph: "downloading", color: "#00BCD4", label: qsTr("Downloading") },
                    { name: "downloaded", glyph: "download_done", color: "#4CAF50", label: qsTr("Downloaded") },
                    { name: "failed", glyph: "file_download_off", color: "#F44336", label: qsTr("Failed") }
                ]
                delegate: TabButton {
                    id: tab
                    required property var modelData
                    objectName: "downloadTab_" + tab.modelData.name
                    Accessible.name: tab.modelData.label
                    contentItem: Row {
                        spacing: 4
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: tab.modelData.glyph
                            color: tab.modelData.color
                        }
                        PlainLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !screen.phone
                            text: tab.modelData.label
                            color: tab.checked ? Theme.primary : Theme.secondaryTextColor
                        }
                    }
                }
            }
        }

        SwipeView {
            id: pages
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            currentIndex: tabs.currentIndex
            onCurrentIndexChanged: tabs.currentIndex = currentIndex

            Repeater {
                model: [
                    { name: "pending", list: YtController.pending, empty: qsTr("Pending: 0") },
                    { name: "downloading", list: YtController.downloading, empty: qsTr("Downloading: 0") },
                    { name: "downloaded", list: YtController.downloaded, empty: qsTr("Downloaded: 0") },
                    { name: "failed", list: YtController.failed, empty: qsTr("Failed: 0") }
                ]
                delegate: Item {
                    id: page
                    required property var modelData
                    ListView {
                        id: list
                        objectName: "downloadList_" + page.modelData.name
                        anchors.fill: parent
                        anchors.margins: 10
                        visible: count > 0
                        clip: true
                        spacing: Theme.spacingSmall
                        bottomMargin: 50
                        activeFocusOnTab: true
                        model: page.modelData.list
                        ScrollBar.vertical: ScrollBar {}
                        delegate: DownloadRow {
                            objectName: "downloadRow_" + page.modelData.name + "_" + index
                            width: list.width
                            status: page.modelData.name
                            phone: screen.phone
                            onStartRequested: url => screen.start(url)
                            onCancelRequested: url => screen.ask(confirmCancel, url)
                            onMenuRequested: (url, title, filePath, anchor) => menu.openFor(url, title, filePath,
                                                                                            anchor)
                        }
                    }
                    BrandedEmpty {
                        objectName: "downloadEmpty_" + page.modelData.name
                        anchors.centerIn: parent
                        visible: list.count === 0
                        first: qsTr("vid")
                        second: qsTr("Hub")
                        caption: page.modelData.empty
                        captionColor: screen.doneColor
                    }
                }
            }
        }
    }

    DownloadedMenu {
        id: menu
        parent: screen
        onLeaving: screen.leaveFields()
        onDeleteRequested: url => screen.ask(confirmDelete, url)
    }
    ConfirmDialog {
        id: confirmCancel
        objectName: "confirmCancelDownload"
        title: qsTr("Cancel")
        message: qsTr("Are you usre you want to cancel?")
        onConfirmed: YtController.cancelDownload(screen.confirmUrl)
    }
    ConfirmDialog {
        id: confirmDelete
        objectName: "confirmDeleteFile"
        title: qsTr("Delete File")
        message: qsTr("Are you usre you want to delete file?")
        onConfirmed: YtController.cancelDownload(screen.confirmUrl)
    }
    SnackBar {
        id: snackBar
    }
}
