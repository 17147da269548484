import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tuneloft

// The browser's search box: "clear" at its start, a close icon at its end. Each change is
// filtered and searched for at once.
TextField {
    id: box
    objectName: "librarySearchBox"

    signal closeRequested()

    function showStored() {
        if (box.text !== LibraryDetailController.searchText)
            box.text = LibraryDetailController.searchText
    }

    color: Theme.textColor
    placeholderText: qsTr("Search [%1]").arg(AppSettings.settings.searchmethod)
    placeholderTextColor: Theme.hintTextColor
    font.pixelSize: Theme.captionFontSize + 2
    leftPadding: clearButton.width + 4
    rightPadding: closeButton.width + 4
    Accessible.name: placeholderText

    Component.onCompleted: showStored()
    onTextEdited: {
        LibraryDetailController.searchTyped(box.text)
        showStored()
        box.cursorPosition = box.text.length
    }

    // The keyboard panel types into the same text.
    Connections {
        target: LibraryDetailController
        function onSearchTextEdited() { box.showStored() }
    }

    Button {
        id: clearButton
        objectName: "librarySearchClear"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        flat: true
        text: qsTr("clear")
        font.capitalization: Font.MixedCase
        Material.foreground: Theme.dangerColor
        onClicked: {
            box.text = ""
            LibraryDetailController.clearSearch()
        }
    }
    IconButton {
        id: closeButton
        objectName: "librarySearchClose"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: "close"
        color: Theme.dangerColor
        accessibleName: qsTr("Close search")
        onClicked: box.closeRequested()
    }
}
