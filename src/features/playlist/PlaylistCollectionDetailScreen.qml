pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Playlist

// The items of the collection chosen last. Until the player answers, the items of the
// collection opened before stay on screen. Tab gives the list the focus: the arrows move the
// ring, Enter, Space or Menu open the item's menu.
Item {
    id: screen
    objectName: "playlistCollectionDetailScreen"

    property real layoutWidth: Window.width
    readonly property RecordListModel items: LibraryContentController.collectionItems

    Component.onCompleted: CollectionDetailController.screenBuilt()

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    BackTitleBar {
        id: appBar
        width: parent.width
        title: CollectionDetailController.selectedCollectionName
    }

    ListView {
        id: list
        objectName: "collectionItemList"
        anchors.top: appBar.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        clip: true
        visible: count > 0
        model: screen.items
        ScrollBar.vertical: ScrollBar {}
        activeFocusOnTab: true
        FocusRing {
            parent: list.contentItem
            target: list.currentItem
            shown: list.activeFocus
        }
        Keys.onReturnPressed: list.openCurrent()
        Keys.onEnterPressed: list.openCurrent()
        Keys.onSpacePressed: list.openCurrent()
        Keys.onMenuPressed: list.openCurrent()
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Collection items")

        function openCurrent() {
            const card = list.currentItem as CollectionCard
            if (card)
                card.keyOpened()
        }
        delegate: CollectionCard {
            id: card
            required property int index
            required property var title
            objectName: "collectionItem_" + index
            width: list.width
            onKeyOpened: itemMenu.openFor(card.index, String(card.title), menuButton)
            text: String(card.title)
            picture: Theme.logo
            CardMenuButton {
                id: menuButton
                objectName: "itemMenu_" + card.index
                itemName: String(card.title)
                onActivated: itemMenu.openFor(card.index, String(card.title), menuButton)
            }
        }
    }

    EmptyNotice {
        objectName: "emptyCollectionItems"
        visible: list.count === 0
        text: screen.items.loading ? qsTr("Loading…") : qsTr("No Playlist Collection Items DATA!")
    }

    CollectionBottomBar {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        notice: sendNotice
    }

    CollectionItemMenu {
        id: itemMenu
        parent: screen
        notice: sendNotice
    }
    SendNotice {
        id: sendNotice
    }
}
