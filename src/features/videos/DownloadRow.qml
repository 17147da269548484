import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Videos

// One entry of the download queue: picture, title, length, status (with the progress while
// downloading), the admin's start and cancel buttons, or the downloaded file's menu.
ItemDelegate {
    id: row

    required property int index
    required property var url
    required property var title
    required property var thumbnail
    required property var durationtxt
    required property var percent_value
    required property var file_path
    property string status
    property bool phone: false

    readonly property string titleText: row.title === undefined || row.title === null ? "" : String(row.title)
    readonly property string urlText: row.url === undefined || row.url === null ? "" : String(row.url)
    readonly property bool admin: YtController.isAdmin
    // The player's progress as a whole percent within 0..100; -1 while it sends no number.
    readonly property int percent: {
        const v = row.percent_value
        const n = typeof v === "number" ? v
                : typeof v === "string" && v.trim() !== "" ? Number(v) : NaN
        return isNaN(n) ? -1 : Math.round(Math.min(100, Math.max(0, n)))
    }
    readonly property string percentText: row.percent < 0 ? "" : row.percent + "%"

    signal startRequested(string url)
    signal cancelRequested(string url, string title)
    signal menuRequested(string url, string title, string filePath, Item anchor)

    activeFocusOnTab: true
    Accessible.name: row.titleText
    background: Rectangle {
        // Opaque: the texts on it read the same over any background.
        color: Theme.pageColor
        radius: Theme.radius
        border.width: row.visualFocus ? 2 : 0
        border.color: Theme.primary
    }

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: Theme.spacing
        NetworkPicture {
            Layout.preferredWidth: row.phone ? 100 : 120
            Layout.preferredHeight: row.phone ? 60 : 80
            address: row.thumbnail === undefined || row.thumbnail === null ? "" : String(row.thumbnail)
            placeholderSource: "qrc:/assets/images/tuneloft.jpg"
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            PlainLabel {
                Layout.fillWidth: true
                text: row.titleText
                elide: Text.ElideRight
                font.bold: true
                font.pixelSize: 13
                color: Theme.textColor
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                PlainLabel {
                    text: row.durationtxt === undefined || row.durationtxt === null ? "" : String(row.durationtxt)
                    font.pixelSize: Theme.captionFontSize
                    font.bold: true
                    color: Theme.textColor
                }
                PlainLabel {
                    objectName: "downloadStatus"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    font.pixelSize: Theme.captionFontSize
                    color: Theme.secondaryTextColor
                    text: "  " + row.status.toUpperCase()
                          + (row.status === "downloading" && row.percentText !== "" ? "  " + row.percentText : "")
                }
                IconButton {
                    objectName: "startDownload_" + row.index
                    visible: row.admin && (row.status === "pending" || row.status === "failed")
                    iconName: "download"
                    iconSize: 18
                    color: Theme.textColor
                    accessibleName: qsTr("Start downloading %1").arg(row.titleText)
                    onClicked: row.startRequested(row.urlText)
                }
            }
            ProgressBar {
                objectName: "downloadProgress"
                Layout.fillWidth: true
                visible: row.status === "downloading"
                from: 0
                to: 100
                value: Math.max(0, row.percent)
                Accessible.name: row.percent < 0 ? qsTr("Progress not known")
                                                 : qsTr("%1 percent").arg(row.percent)
            }
        }
        IconButton {
            id: menuButton
            objectName: "downloadedMenu_" + row.index
            visible: row.status === "downloaded"
            iconName: "more_vert"
            color: Theme.textColor
            accessibleName: qsTr("More for %1").arg(row.titleText)
            onClicked: row.menuRequested(row.urlText, row.titleText,
                                         row.file_path === undefined || row.file_path === null
                                         ? "" : String(row.file_path), menuButton)
        }
        IconButton {
            objectName: "cancelDownload_" + row.index
            visible: row.status !== "downloaded" && row.admin
            iconName: "cancel"
            color: Theme.mutedColor
            accessibleName: qsTr("Cancel %1").arg(row.titleText)
            onClicked: row.cancelRequested(row.urlText, row.titleText)
        }
    }
}
