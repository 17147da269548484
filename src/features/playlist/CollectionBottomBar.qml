import QtQuick
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Playlist

// Under a collection's items: add the whole collection to the playlist, or replace the
// playlist with it.
Rectangle {
    id: bar
    // Says whether each action went out.
    required property SendNotice notice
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
            onClicked: bar.notice.report(() => CollectionDetailController.addAll(CollectionDetailController.AddToPlaylist),
                                     qsTr("Added to the playlist"), CollectionDetailController.selectedCollectionName)
        }
        Item { Layout.fillWidth: true }
        IconButton {
            objectName: "collectionSwitchAll"
            iconName: "swap_horiz"
            label: qsTr("Switch To Playlist")
            labelSize: 11
            onClicked: bar.notice.report(() => CollectionDetailController.addAll(CollectionDetailController.SwitchToPlaylist),
                                     qsTr("The playlist is now this collection"),
                                     CollectionDetailController.selectedCollectionName)
        }
        Item { Layout.fillWidth: true }
    }
}
