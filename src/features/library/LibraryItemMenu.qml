import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Library

// The menu of one item: its title, then what can be done with it. The owner decides which
// entries show and what each does with `row`.
Menu {
    id: menu
    objectName: "libraryItemMenu"

    property int row: -1
    // The item's title, path and favourite flag, as its row's roles held them.
    property string itemTitle
    property string itemPath
    property var favorite
    // The list's entries carry icons and the hearted favourite texts.
    property bool listStyle: true
    property bool heartTexts: listStyle
    // The favourites' grid lists "Add to Next" and "Play Now" without icons.
    property bool queueIcons: listStyle
    property bool showPlayLocal: false
    property bool showFullPath: listStyle
    // The title's frame; the theme has no such blue.
    readonly property color titleBoxColor: "#1E88E5"
    // The check marks are green, which the theme does not have either.
    readonly property color checkColor: "#4CAF50"
    readonly property bool watched: LibraryItemText.isWatched(WatchedItems.paths, menu.itemPath)

    signal playLocal(int row)
    signal addToList(int row)
    signal addToNext(int row)
    signal playNow(int row)
    signal toggleFavorite(int row)

    // A plain panel: the style's shadowed one needs shader effects that not every renderer has.
    background: Rectangle {
        implicitWidth: 240
        radius: Theme.radius
        color: Theme.snackBarColor
        border.width: 1
        border.color: Theme.dividerColor
    }

    function openFor(row, title, path, favorite, anchor) {
        menu.row = row
        menu.itemTitle = String(title ?? "")
        menu.itemPath = String(path ?? "")
        menu.favorite = favorite
        const p = anchor.mapToItem(menu.parent, 0, anchor.height)
        menu.x = Math.max(0, Math.min(p.x + anchor.width - menu.width, menu.parent.width - menu.width))
        menu.y = Math.max(0, Math.min(p.y, menu.parent.height - menu.implicitHeight))
        menu.open()
    }

    // The title heads the menu; it is read as the menu's name, not as an entry.
    title: menu.itemTitle
    MenuItem {
        enabled: false
        Accessible.ignored: true
        contentItem: Label {
            padding: 4
            text: "  " + menu.itemTitle + "  "
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textColor
            background: Rectangle {
                radius: 6
                color: menu.titleBoxColor
            }
        }
    }
    LibraryMenuEntry {
        objectName: "itemPlayLocal"
        visible: menu.showPlayLocal
        // The arrow keys skip what is hidden only when it is disabled too.
        enabled: menu.showPlayLocal
        glyph: "tablet"
        text: qsTr("Play Local")
        onTriggered: menu.playLocal(menu.row)
    }
    LibraryMenuEntry {
        objectName: "itemAddToList"
        glyph: "playlist_add"
        text: qsTr("Add to Playlist")
        onTriggered: menu.addToList(menu.row)
    }
    LibraryMenuEntry {
        objectName: "itemAddToNext"
        glyph: menu.queueIcons ? "queue_play_next" : ""
        text: qsTr("Add to Next")
        onTriggered: menu.addToNext(menu.row)
    }
    LibraryMenuEntry {
        objectName: "itemPlayNow"
        glyph: menu.queueIcons ? "play_arrow" : ""
        text: qsTr("Play Now")
        onTriggered: menu.playNow(menu.row)
    }
    LibraryMenuEntry {
        objectName: "itemFavorite"
        text: LibraryItemText.favoriteText(menu.favorite, menu.heartTexts)
        // Without the heart the list shows before it.
        Accessible.name: LibraryItemText.favoriteText(menu.favorite, false)
        onTriggered: menu.toggleFavorite(menu.row)
    }
    LibraryMenuEntry {
        objectName: "itemWatched"
        tickable: true
        ticked: menu.watched
        glyph: menu.watched ? "check_box" : "check_box_outline_blank"
        glyphColor: menu.checkColor
        text: qsTr("Mark as %1").arg(WatchedItems.shownMarker)
        onTriggered: WatchedItems.toggle(menu.itemPath)
    }
    LibraryMenuEntry {
        objectName: "itemFullPath"
        visible: menu.showFullPath
        enabled: menu.showFullPath
        tickable: true
        ticked: LibraryDetailController.fullPath
        glyph: LibraryDetailController.fullPath ? "check_box" : "check_box_outline_blank"
        glyphColor: menu.checkColor
        text: qsTr("Show Full Path")
        onTriggered: LibraryDetailController.fullPath = !LibraryDetailController.fullPath
    }
}
