import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Library

// The artist search box: each edit is filtered and searched at once; the icon searches the
// first page again and closes the device keyboard.
RowLayout {
    id: box
    spacing: 0

    function release() {
        field.focus = false
    }

    TextField {
        id: field
        objectName: "artistSearchField"
        Layout.fillWidth: true
        color: Theme.textColor
        placeholderText: qsTr("Filter [Artists, Categories]")
        placeholderTextColor: Theme.secondaryTextColor
        text: ArtistsController.artistSearchText
        Accessible.name: placeholderText
        // Escape while typing leaves the box, not the screen; a second one goes back.
        Keys.onShortcutOverride: event => { event.accepted = event.key === Qt.Key_Escape }
        Keys.onEscapePressed: box.release()
        onTextEdited: {
            const kept = ArtistsController.searchTyped(text)
            if (text !== kept) {
                text = kept
                // Keep following the stored text, which the keyboard panel also edits.
                text = Qt.binding(() => ArtistsController.artistSearchText)
            }
            cursorPosition = text.length
        }
    }
    IconButton {
        objectName: "artistSearchIcon"
        iconName: "search"
        accessibleName: qsTr("Search artists")
        color: Theme.accent
        onClicked: {
            box.release()
            ArtistsController.searchArtists()
        }
    }
}
