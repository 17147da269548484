pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft

// The artists filtering the open library. A double tap or long press on a picture, or the
// red badge, removes that artist and searches again.
ListView {
    id: chips
    objectName: "libraryArtistChips"

    implicitHeight: 80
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
        width: 80
        height: 80

        Rectangle {
            id: round
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            width: 60
            height: 60
            radius: 30
            color: Theme.primary
            Base64Picture {
                anchors.fill: parent
                round: true
                base64: typeof chip.artist_photo === "string" ? chip.artist_photo : ""
                fallbackSource: "qrc:/assets/images/nosingerphoto.png"
            }
            MouseArea {
                anchors.fill: parent
                onDoubleClicked: chip.remove()
                onPressAndHold: chip.remove()
            }
        }
        IconButton {
            objectName: "artistChipRemove_" + chip.index
            anchors.right: round.right
            anchors.top: round.top
            anchors.rightMargin: -8
            anchors.topMargin: -4
            implicitWidth: 24
            implicitHeight: 24
            padding: 0
            iconName: "remove"
            iconSize: 16
            color: Theme.textColor
            accessibleName: qsTr("Remove %1").arg(String(chip.artist_name))
            background: Rectangle {
                radius: 12
                color: Theme.dangerColor
            }
            onClicked: chip.remove()
            onPressAndHold: chip.remove()
        }
        Label {
            anchors.top: round.bottom
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: String(chip.artist_name)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textColor
            font.pixelSize: Theme.captionFontSize
        }
    }
}
