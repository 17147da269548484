pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Library

// One tab of the library list: a card per library, or the tab's empty text. Tab gives the
// list the focus: the arrows move the ring, Enter or Space open the library.
Item {
    id: tab
    property RecordListModel model
    property string glyph
    property string emptyText
    // What a screen reader calls the list.
    property string listName

    function openCurrent() {
        const card = list.currentItem as LibraryEntryCard
        if (card)
            card.clicked()
    }

    ListView {
        id: list
        objectName: tab.objectName + "_list"
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing
        clip: true
        visible: count > 0
        model: tab.model
        ScrollBar.vertical: ScrollBar {}
        activeFocusOnTab: true
        FocusRing {
            parent: list.contentItem
            target: list.currentItem
            shown: list.activeFocus
        }
        Keys.onReturnPressed: tab.openCurrent()
        Keys.onEnterPressed: tab.openCurrent()
        Keys.onSpacePressed: tab.openCurrent()
        Accessible.role: Accessible.List
        Accessible.name: tab.listName
        delegate: LibraryEntryCard {
            id: card
            required property int index
            required property var libraryId
            required property var name
            required property var type
            objectName: tab.objectName + "_" + index
            width: list.width
            glyph: tab.glyph
            text: String(card.name)
            onClicked: LibraryDetailController.openLibrary(card.libraryId, card.name, card.type)
        }
    }

    Column {
        objectName: tab.objectName + "_empty"
        anchors.centerIn: parent
        visible: list.count === 0
        spacing: Theme.spacing
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "error"
            size: 64
            color: Theme.primary
        }
        Label {
            objectName: "emptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: tab.model && tab.model.loading ? qsTr("Loading…") : tab.emptyText
            color: Theme.textColor
            font.pixelSize: Theme.titleFontSize
            font.bold: true
        }
    }
}
