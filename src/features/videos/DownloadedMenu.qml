import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Videos

// The menu of a downloaded file: queue it on the player, or delete it (asks first).
Menu {
    id: menu
    objectName: "downloadedMenu"

    property string url
    property string fileTitle
    property string filePath
    readonly property color titleBoxColor: "#1E88E5"

    signal leaving()
    signal deleteRequested(string url)

    background: Rectangle {
        implicitWidth: 240
        radius: Theme.radius
        color: Theme.snackBarColor
        border.width: 1
        border.color: Theme.dividerColor
    }

    function openFor(url, title, filePath, anchor) {
        menu.url = url
        menu.fileTitle = title
        menu.filePath = filePath
        const p = anchor.mapToItem(menu.parent, 0, anchor.height)
        menu.x = Math.max(0, Math.min(p.x + anchor.width - menu.width, menu.parent.width - menu.width))
        menu.y = Math.max(0, Math.min(p.y, menu.parent.height - menu.implicitHeight))
        menu.open()
    }

    MenuItem {
        enabled: false
        contentItem: PlainLabel {
            padding: 4
            text: "  " + menu.fileTitle + "  "
            elide: Text.ElideRight
            font.bold: true
            color: Theme.textColor
            background: Rectangle {
                radius: 6
                color: menu.titleBoxColor
            }
        }
    }
    LibraryMenuEntry {
        objectName: "downloadedAddToList"
        text: qsTr("Add to Playlist")
        onTriggered: {
            menu.leaving()
            YtController.queueDownloaded(menu.filePath, menu.fileTitle, QueueAction.AddToPlaylist)
        }
    }
    LibraryMenuEntry {
        objectName: "downloadedAddToNext"
        text: qsTr("Add to Next")
        onTriggered: {
            menu.leaving()
            YtController.queueDownloaded(menu.filePath, menu.fileTitle, QueueAction.AddToNext)
        }
    }
    LibraryMenuEntry {
        objectName: "downloadedPlayNow"
        glyph: "play_arrow"
        text: qsTr("Play Now")
        onTriggered: {
            menu.leaving()
            YtController.queueDownloaded(menu.filePath, menu.fileTitle, QueueAction.PlayNow)
        }
    }
    LibraryMenuEntry {
        objectName: "downloadedDelete"
        glyph: "delete"
        glyphColor: Theme.dangerColor
        text: qsTr("Delete File")
        onTriggered: {
            menu.leaving()
            menu.deleteRequested(menu.url)
        }
    }
}
