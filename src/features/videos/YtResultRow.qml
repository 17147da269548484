import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Videos

// A search result in the list: its picture with the watched badge, the title, the length (or
// LIVE), views and age, the channel, a download button when one is offered, and the menu.
ItemDelegate {
    id: row

    required property int index
    required property var url
    required property var title
    required property var thumbnail
    required property var durationtxt
    required property var viewstxt
    required property var publishedtxt
    required property var channel
    required property var btn_ws_download
    property bool phone: false

    readonly property string titleText: row.title === undefined || row.title === null ? "" : String(row.title)
    readonly property string urlText: row.url === undefined || row.url === null ? "" : String(row.url)
    readonly property bool live: row.durationtxt === undefined || row.durationtxt === null
    readonly property bool downloadOffered: YtController.offersDownload(row.btn_ws_download, row.durationtxt)
    readonly property var channelMap: row.channel !== null && typeof row.channel === "object" ? row.channel : ({})

    signal menuRequested(Item anchor)

    activeFocusOnTab: true
    Accessible.name: row.titleText
    onClicked: YtController.playLocal(row.index)
    background: Rectangle {
        // Opaque: the texts on it read the same over any background.
        color: Theme.pageColor
        radius: Theme.radius
        border.width: row.visualFocus ? 2 : 0
        border.color: Theme.primary
    }

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: Theme.spacing
        Item {
            Layout.preferredWidth: row.phone ? 80 : 120
            Layout.preferredHeight: row.phone ? 50 : 80
            NetworkPicture {
                anchors.fill: parent
                address: row.thumbnail === undefined || row.thumbnail === null ? "" : String(row.thumbnail)
                placeholderSource: "qrc:/assets/images/tuneloft.jpg"
            }
            WatchedBadge {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                visible: LibraryItemText.isWatched(WatchedItems.paths, row.urlText)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            PlainLabel {
                objectName: "resultTitle"
                Layout.fillWidth: true
                text: row.titleText
                elide: Text.ElideRight
                font.bold: true
                font.pixelSize: 13
                color: Theme.textColor
            }
            PlainLabel {
                objectName: "resultInfo"
                Layout.fillWidth: true
                elide: Text.ElideRight
                font.pixelSize: Theme.captionFontSize
                font.bold: true
                color: row.live ? Theme.dangerColor : Theme.textColor
                text: (row.live ? qsTr("LIVE") : String(row.durationtxt))
                      + (row.viewstxt !== undefined && row.viewstxt !== null ? "  " + String(row.viewstxt) + " " : "")
                      + (row.publishedtxt !== undefined && row.publishedtxt !== null
                         ? "  " + String(row.publishedtxt) + " " : "")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                NetworkPicture {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    address: row.channelMap.thumbnail === undefined ? "" : String(row.channelMap.thumbnail)
                    placeholderSource: "qrc:/assets/images/logo.png"
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: "  " + (row.channelMap.name === undefined ? "" : String(row.channelMap.name)) + " "
                    elide: Text.ElideRight
                    font.pixelSize: Theme.captionFontSize
                    font.bold: true
                    color: Theme.secondaryTextColor
                }
                IconButton {
                    objectName: "rowDownload_" + row.index
                    visible: row.downloadOffered
                    iconName: "download"
                    iconSize: 18
                    color: Theme.textColor
                    accessibleName: qsTr("Download %1").arg(row.titleText)
                    onClicked: YtController.download(row.index)
                }
            }
        }
        IconButton {
            id: menuButton
            objectName: "rowMenu_" + row.index
            iconName: "more_vert"
            color: Theme.textColor
            accessibleName: qsTr("More for %1").arg(row.titleText)
            onClicked: row.menuRequested(menuButton)
        }
    }
}
