import QtQuick
import Tuneloft.Core
import Tuneloft.Library

// A row of the item lists: picture, title, an optional extra line, duration and info, the
// file name, and the menu button. The texts keep at least minTextWidth: on a narrow row the
// picture shrinks, and goes when it would be smaller than a thumb.
Item {
    id: row

    required property int index
    required property var title
    required property var duration
    required property var path
    required property var thumbnail
    required property var info
    required property var favorite
    required property var videoWidth
    required property var videoHeight
    required property var extra

    property string infoText
    // The extra field, shown only by the browser.
    property string extraLine
    readonly property bool watched: LibraryItemText.isWatched(WatchedItems.paths, String(row.path))
    readonly property alias menuAnchor: menuButton

    readonly property int minTextWidth: 140
    readonly property int pictureWidth: {
        const room = row.width - row.minTextWidth - menuButton.width - Theme.spacingSmall - Theme.spacing
        const w = Math.floor(Math.min(120, room))
        return w >= 48 ? w : 0
    }

    signal tapped()
    signal menuRequested(Item anchor)

    implicitHeight: 90
    Accessible.role: Accessible.ListItem
    // Read with its length and whether it was watched, as the row shows them.
    readonly property string spokenDuration: LibraryItemText.durationText(row.duration).trim()
    Accessible.name: String(row.title) + (row.spokenDuration !== "" ? ", " + row.spokenDuration : "")
                     + (row.watched ? ", " + WatchedItems.marker : "")

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 3
        radius: Theme.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.shadow }
            // Darkened so that white text stays readable over any theme colour.
            GradientStop { position: 1.0; color: Qt.darker(Theme.primary, 2) }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }

    LibraryThumbnail {
        id: picture
        objectName: "rowPicture"
        visible: row.pictureWidth > 0
        x: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        width: row.pictureWidth
        height: Math.floor(row.pictureWidth * 9 / 16)
        thumbnail: row.thumbnail
        watched: row.watched
    }

    Column {
        id: texts
        x: picture.visible ? picture.x + picture.width + Theme.spacing : Theme.spacing
        width: Math.max(0, menuButton.x - x)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        PlainText {
            objectName: "rowTitle"
            width: parent.width
            text: String(row.title)
            elide: Text.ElideRight
            color: Theme.textColor
            font.bold: true
            font.pixelSize: 14
        }
        PlainText {
            objectName: "rowExtra"
            visible: row.extraLine !== ""
            width: parent.width
            text: row.extraLine
            elide: Text.ElideRight
            color: Theme.secondaryTextColor
            font.pixelSize: 12
        }
        PlainText {
            objectName: "rowInfo"
            width: parent.width
            text: LibraryItemText.durationText(row.duration) + row.infoText
            elide: Text.ElideRight
            color: Theme.secondaryTextColor
            font.pixelSize: 12
        }
        PlainText {
            objectName: "rowFileName"
            width: parent.width
            text: LibraryItemText.fileName(String(row.path), LibraryDetailController.fullPath)
            elide: Text.ElideMiddle
            color: Theme.secondaryTextColor
            font.pixelSize: 11
            font.bold: true
        }
    }

    CardMenuButton {
        id: menuButton
        objectName: "rowMenu_" + row.index
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        itemName: String(row.title)
        onActivated: row.menuRequested(menuButton)
    }
}
