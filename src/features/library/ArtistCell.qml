import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tuneloft.Core
import Tuneloft.Library

// One artist: the round picture (or the default one on the theme colour), a check badge while
// the artist filters the open library, and the name.
ItemDelegate {
    id: cell
    objectName: "artistCell_" + index

    required property int index
    required property var artist_id
    required property var artist_name
    required property var artist_photo
    property int gap: 4

    signal toggled

    // Redrawn when the selection or the open library changes.
    readonly property bool picked: {
        const picks = ArtistsController.selectedArtists.count
        const library = LibraryDetailController.libraryId
        return picks > 0 && library !== "" && ArtistsController.isSelectedHere(cell.artist_id)
    }
    readonly property int pictureSide: Math.max(0, Math.min(width, height) - gap - name.implicitHeight - Theme.spacingSmall)

    padding: 0
    background: null
    // The grid holds the focus and draws the ring; a cell is no tab stop of its own.
    focusPolicy: Qt.NoFocus
    Accessible.name: String(cell.artist_name)
    Accessible.checkable: true
    Accessible.checked: picked
    onClicked: {
        cell.toggled()
        ArtistsController.toggleArtist(cell.index)
    }

    // The badge is placed on the picture by id, so this content is built at once.
    contentItem: Item { // qmllint disable deferred-property-id
        Rectangle {
            id: disk
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: cell.gap
            width: cell.pictureSide
            height: width
            radius: width / 2
            color: Theme.primary
            visible: photo.showsFallback

            // The default picture, cut round inside a ring of the theme colour.
            Base64Picture {
                anchors.fill: parent
                anchors.margins: Math.round(parent.width * 0.05)
                round: true
                pictureKey: disk.visible ? Base64Images.assetKey("qrc:/assets/images/nosingerphoto.png") : ""
                fallbackSource: ""
            }
        }
        Base64Picture {
            id: photo
            objectName: "artistPhoto"
            anchors.fill: disk
            round: true
            base64: typeof cell.artist_photo === "string" ? cell.artist_photo : ""
            fallbackSource: ""
        }
        Rectangle {
            objectName: "artistBadge"
            visible: cell.picked
            width: Math.max(20, disk.width * 0.22)
            height: width
            radius: width / 2
            x: disk.x + disk.width * 0.85 - width / 2
            y: disk.y + disk.height * 0.15 - height / 2
            color: Material.color(Material.Green)
            MaterialIcon {
                anchors.centerIn: parent
                name: "check"
                size: parent.width * 0.75
                color: Theme.textColor
            }
        }
        Label {
            id: name
            anchors.top: disk.bottom
            anchors.topMargin: Theme.spacingSmall
            anchors.left: parent.left
            anchors.right: parent.right
            horizontalAlignment: Text.AlignHCenter
            text: " " + String(cell.artist_name)
            font.bold: true
            color: Theme.textColor
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
