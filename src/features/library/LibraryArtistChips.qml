pragma ComponentBehavior: Bound
import QtQuick
import Tuneloft.Core
import Tuneloft.Library

// The artists filtering the open library, as round chips (the default picture on the theme
// colour when an artist has no photo). A double tap or long press on a picture, or the red
// badge, removes that artist and searches again.
ListView {
    id: chips
    objectName: "libraryArtistChips"

    implicitHeight: 88
    orientation: ListView.Horizontal
    spacing: Theme.spacingSmall
    clip: true
    model: LibraryDetailController.libraryArtists
    delegate: Item {
        id: chip
        required property int index
        required property var artist_id
        required property var artist_name
        required property var artist_photo

        function remove() {
            LibraryDetailController.removeLibraryArtist(chip.artist_id)
        }

        objectName: "artistChip_" + index
        width: 84
        height: 88

        Rectangle {
            id: round
            x: 12
            y: 10
            width: 60
            height: 60
            radius: 30
            color: Theme.primary
            Base64Picture {
                anchors.fill: parent
                anchors.margins: typeof chip.artist_photo === "string" ? 0 : 3
                round: true
                pictureKey: typeof chip.artist_photo === "string" ? Base64Images.keyFor(chip.artist_photo)
                                                                   : Base64Images.assetKey("qrc:/assets/images/nosingerphoto.png")
                fallbackSource: ""
            }
            MouseArea {
                anchors.fill: parent
                onDoubleClicked: chip.remove()
                onPressAndHold: chip.remove()
            }
        }
        // A finger-sized target around the small badge on the picture's corner.
        IconButton {
            id: removeButton
            objectName: "artistChipRemove_" + chip.index
            x: chip.width - width
            y: 0
            padding: 0
            iconName: "remove"
            iconSize: 16
            color: Theme.textColor
            accessibleName: qsTr("Remove %1").arg(String(chip.artist_name))
            background: Item {
                implicitWidth: Theme.touchTarget
                implicitHeight: Theme.touchTarget
                Rectangle {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    radius: 12
                    color: Theme.dangerColor
                    border.width: removeButton.visualFocus ? 2 : 0
                    border.color: Theme.textColor
                }
            }
            onClicked: chip.remove()
            onPressAndHold: chip.remove()
        }
        PlainLabel {
            anchors.top: round.bottom
            anchors.topMargin: 2
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: String(chip.artist_name)
            elide: Text.ElideRight
            color: Theme.textColor
            font.pixelSize: Theme.captionFontSize
        }
    }
}
