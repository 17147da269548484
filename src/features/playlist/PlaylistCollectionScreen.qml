pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Playlist
import Tuneloft.Remote

// The playlist collections the player keeps; a tap opens one.
Item {
    id: screen
    objectName: "playlistCollectionScreen"

    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)
    readonly property RecordListModel collections: LibraryContentController.playlistCollections

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    BackTitleBar {
        id: appBar
        width: parent.width
        title: qsTr("Playlist Collection")
        showBack: screen.phone
    }

    ListView {
        id: list
        objectName: "collectionList"
        anchors.top: appBar.bottom
        anchors.bottom: miniBar.visible ? miniBar.top : parent.bottom
        width: parent.width
        clip: true
        visible: count > 0
        model: screen.collections
        ScrollBar.vertical: ScrollBar {}
        // Tab gives the list the focus: the arrows move the ring, Enter or Space open.
        activeFocusOnTab: true
        FocusRing {
            parent: list.contentItem
            target: list.currentItem
            shown: list.activeFocus
        }
        Keys.onReturnPressed: list.openCurrent()
        Keys.onEnterPressed: list.openCurrent()
        Keys.onSpacePressed: list.openCurrent()
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Collections")

        function openCurrent() {
            const card = list.currentItem as CollectionCard
            if (card)
                card.clicked()
        }
        delegate: CollectionCard {
            id: card
            required property int index
            required property var filename
            objectName: "collection_" + index
            width: list.width
            text: String(card.filename)
            glyph: "playlist_play"
            onClicked: CollectionDetailController.openCollection(card.filename)
            MaterialIcon {
                name: "arrow_forward"
                color: Theme.textColor
            }
        }
    }

    EmptyNotice {
        objectName: "emptyCollections"
        visible: list.count === 0
        text: screen.collections.loading ? qsTr("Loading…") : qsTr("No Playlist Collection DATA!")
    }

    MiniMobileRemoteBar {
        id: miniBar
        visible: screen.phone && PlaylistController.playlist.count > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
    }
}
