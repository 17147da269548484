import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Videos

// The menu of one search result: its title, then what can be done with it.
Menu {
    id: menu
    objectName: "ytResultMenu"

    property int row: -1
    property string resultTitle
    property string url
    property bool downloadOffered: false
    readonly property color titleBoxColor: "#1E88E5"
    readonly property color checkColor: "#4CAF50"
    readonly property bool watched: LibraryItemText.isWatched(WatchedItems.paths, menu.url)

    // The entries that act take the focus from the search box first.
    signal leaving()
    // The queue entries; the screen sends them and says whether they went out.
    signal addToList(int row)
    signal addToNext(int row)
    signal playNow(int row)

    background: Rectangle {
        implicitWidth: 240
        radius: Theme.radius
        color: Theme.snackBarColor
        border.width: 1
        border.color: Theme.dividerColor
    }

    function openFor(row, title, url, offered, anchor) {
        menu.row = row
        menu.resultTitle = title
        menu.url = url
        menu.downloadOffered = offered
        const p = anchor.mapToItem(menu.parent, 0, anchor.height)
        menu.x = Math.max(0, Math.min(p.x + anchor.width - menu.width, menu.parent.width - menu.width))
        menu.y = Math.max(0, Math.min(p.y, menu.parent.height - menu.implicitHeight))
        menu.open()
    }

    MenuItem {
        enabled: false
        contentItem: PlainLabel {
            padding: 4
            text: "  " + menu.resultTitle + "  "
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
        objectName: "ytPlayLocal"
        visible: YtController.localPlayAllowed
        glyph: "tablet"
        text: qsTr("Play Local")
        onTriggered: YtController.playLocal(menu.row)
    }
    LibraryMenuEntry {
        objectName: "ytAddToList"
        text: qsTr("Add to Playlist")
        onTriggered: {
            menu.leaving()
            menu.addToList(menu.row)
        }
    }
    LibraryMenuEntry {
        objectName: "ytAddToNext"
        text: qsTr("Add to Next")
        onTriggered: {
            menu.leaving()
            menu.addToNext(menu.row)
        }
    }
    LibraryMenuEntry {
        objectName: "ytPlayNow"
        text: qsTr("Play Now")
        onTriggered: {
            menu.leaving()
            menu.playNow(menu.row)
        }
    }
    LibraryMenuEntry {
        objectName: "ytWatched"
        glyph: menu.watched ? "check_box" : "check_box_outline_blank"
        glyphColor: menu.checkColor
        text: qsTr("Mark as %1").arg(WatchedItems.shownMarker)
        onTriggered: WatchedItems.toggle(menu.url)
    }
    LibraryMenuEntry {
        objectName: "ytDownload"
        visible: menu.downloadOffered
        glyph: "download"
        text: qsTr("Download")
        onTriggered: {
            menu.leaving()
            YtController.download(menu.row)
        }
    }
}
