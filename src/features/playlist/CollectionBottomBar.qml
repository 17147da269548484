import QtQuick
import QtQuick.Layouts
import Tuneloft

// Under a collection's items: add the whole collection to the playlist, or replace the
// playlist with it.
Rectangle {
    id: bar
    implicitHeight: 50
    radius: 16
    color: Theme.shadow

    // Square bottom corners under the rounded top.
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: bar.radius
        color: Theme.shadow
    }

    RowLayout {
        anchors.fill: parent
        Item { Layout.fillWidth: true }
        IconButton {
            objectName: "collectionAddAll"
            iconName: "playlist_add"
            label: qsTr("Add To Playlist")
            labelSize: 11
            onClicked: CollectionDetailController.addAll(CollectionDetailController.AddToPlaylist)
        }
        Item { Layout.fillWidth: true }
        IconButton {
            objectName: "collectionSwitchAll"
            iconName: "swap_horiz"
            label: qsTr("Switch To Playlist")
            labelSize: 11
            onClicked: CollectionDetailController.addAll(CollectionDetailController.SwitchToPlaylist)
        }
        Item { Layout.fillWidth: true }
    }
}
