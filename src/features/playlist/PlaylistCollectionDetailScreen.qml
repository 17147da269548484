pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tuneloft

// The items of the collection chosen last. Until the player answers, the items of the
// collection opened before stay on screen.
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
        delegate: CollectionCard {
            id: card
            required property int index
            required property var title
            objectName: "collectionItem_" + index
            width: list.width
            text: String(card.title)
            picture: Theme.logo
            IconButton {
                id: menuButton
                objectName: "itemMenu_" + card.index
                iconName: "more_vert"
                color: Theme.textColor
                accessibleName: qsTr("More")
                onClicked: itemMenu.openFor(card.index, String(card.title), menuButton)
            }
        }
    }

    EmptyNotice {
        objectName: "emptyCollectionItems"
        visible: list.count === 0
        text: qsTr("No Playlist Collection Items DATA!")
    }

    CollectionBottomBar {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
    }

    CollectionItemMenu {
        id: itemMenu
        parent: screen
    }
}
