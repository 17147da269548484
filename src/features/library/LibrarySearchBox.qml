import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Library

// The browser's search box: "clear" at its start; the search method and a close icon at its
// end, inside the field, so that the text keeps its room on a phone. Each change is filtered
// and searched for at once. Opening the box puts the cursor in it; Escape closes it.
TextField {
    id: box
    objectName: "librarySearchBox"

    signal closeRequested()

    // A hidden item keeps the keyboard focus: it lets go first, so the next Escape goes back.
    function close() {
        box.focus = false
        box.closeRequested()
    }

    function showStored() {
        if (box.text !== LibraryDetailController.searchText)
            box.text = LibraryDetailController.searchText
    }

    color: Theme.textColor
    placeholderText: qsTr("Search [%1]").arg(method.shownText)
    placeholderTextColor: Theme.hintTextColor
    font.pixelSize: Theme.captionFontSize + 2
    leftPadding: clearButton.width + 4
    rightPadding: method.width + closeButton.width + 4
    // Never narrower than its buttons and a few letters.
    Layout.minimumWidth: leftPadding + rightPadding + 60
    Accessible.name: placeholderText

    Component.onCompleted: showStored()
    onTextEdited: {
        LibraryDetailController.searchTyped(box.text)
        showStored()
        box.cursorPosition = box.text.length
    }

    // Escape is the box's own while it has the focus: it closes the box, not the screen.
    Keys.onShortcutOverride: event => { event.accepted = event.key === Qt.Key_Escape }
    Keys.onEscapePressed: box.close()

    // The keyboard panel types into the same text.
    Connections {
        target: LibraryDetailController
        function onSearchTextEdited() { box.showStored() }
        function onSearchShownChanged() {
            if (LibraryDetailController.searchShown)
                box.forceActiveFocus()
        }
    }

    Button {
        id: clearButton
        objectName: "librarySearchClear"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        flat: true
        // Only as wide as the word (the style's minimum is 64).
        implicitWidth: Math.max(implicitContentWidth + 2 * Theme.spacing, Theme.touchTarget)
        text: qsTr("clear")
        font.capitalization: Font.MixedCase
        Material.foreground: Theme.dangerColor
        onClicked: {
            box.text = ""
            LibraryDetailController.clearSearch()
        }
    }
    ArtistMethodBox {
        id: method
        objectName: "librarySearchMethod"
        anchors.right: closeButton.left
        anchors.verticalCenter: parent.verticalCenter
        onChosen: choice => LibraryDetailController.changeSearchMethod(
                      choice, ShellController.selectedMenuIndex === ScreenTable.LibraryDetail)
    }
    IconButton {
        id: closeButton
        objectName: "librarySearchClose"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: "close"
        color: Theme.dangerColor
        accessibleName: qsTr("Close search")
        onClicked: box.close()
    }
}
