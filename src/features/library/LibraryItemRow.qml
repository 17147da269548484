import QtQuick
import QtQuick.Controls
import Tuneloft

// A row of the item lists: picture, title, an optional extra line, duration and info, the
// file name, and the menu button.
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

    signal tapped()
    signal menuRequested(Item anchor)

    implicitHeight: 90

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 3
        radius: Theme.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.shadow }
            GradientStop { position: 1.0; color: Theme.primary }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }

    LibraryThumbnail {
        id: picture
        objectName: "rowPicture"
        x: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 80
        thumbnail: row.thumbnail
        watched: row.watched
    }

    Column {
        anchors.left: picture.right
        anchors.leftMargin: Theme.spacing
        anchors.right: menuButton.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Label {
            objectName: "rowTitle"
            width: parent.width
            text: String(row.title)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textColor
            font.bold: true
        }
        Label {
            objectName: "rowExtra"
            visible: row.extraLine !== ""
            width: parent.width
            text: row.extraLine
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.secondaryTextColor
            font.pixelSize: Theme.captionFontSize
        }
        Label {
            objectName: "rowInfo"
            width: parent.width
            text: LibraryItemText.durationText(row.duration) + row.infoText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.secondaryTextColor
            font.pixelSize: Theme.captionFontSize
        }
        Label {
            objectName: "rowFileName"
            width: parent.width
            text: LibraryItemText.fileName(String(row.path), LibraryDetailController.fullPath)
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: Theme.secondaryTextColor
            font.pixelSize: 9
            font.bold: true
        }
    }

    IconButton {
        id: menuButton
        objectName: "rowMenu_" + row.index
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: "more_vert"
        color: Theme.textColor
        accessibleName: qsTr("More")
        onClicked: row.menuRequested(menuButton)
    }
}
