pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Files

// One folder the player listed: the way up, its folders and files, and a menu per file.
// What a tap or a menu entry does is the screen's business (through the signals).
Item {
    id: listing

    property FolderEntryModel model
    property string root
    property bool upShown: false
    // The model says whether a folder request is unanswered.
    readonly property bool loading: model ? model.loading : false
    property string emptyText
    property color folderColor: Theme.primary
    property bool localOffered: false
    property string upLeadingGlyph: "arrow_upward"
    property string upTrailingGlyph: "arrow_upward"

    signal upClicked()
    signal activated(int row)
    signal playLocal(int row)
    signal addToPlaylist(int row)
    signal addToNext(int row)
    signal playNow(int row)

    FolderUpRow {
        id: upRow
        objectName: "folderUpRow"
        visible: listing.upShown
        width: parent.width
        height: visible ? implicitHeight : 0
        folder: listing.root
        leadingGlyph: listing.upLeadingGlyph
        trailingGlyph: listing.upTrailingGlyph
        onClicked: listing.upClicked()
    }

    Item {
        id: loadingText
        anchors.top: upRow.bottom
        width: parent.width
        visible: listing.loading
        height: visible ? loadingLabel.implicitHeight + Theme.spacing : 0
        PlainLabel {
            id: loadingLabel
            objectName: "folderLoading"
            anchors.centerIn: parent
            text: qsTr("Loading…")
            color: Theme.secondaryTextColor
        }
    }

    ListView {
        id: list
        objectName: "folderEntryList"
        anchors.top: loadingText.bottom
        anchors.topMargin: listing.upShown ? Theme.spacing : 0
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: listing.model
        ScrollBar.vertical: ScrollBar {}
        delegate: FolderEntryRow {
            id: entry
            required property int index
            required property string name
            required property bool folder
            required property string icon
            objectName: "folderEntry_" + index
            width: list.width
            text: entry.name
            glyph: entry.folder ? "folder" : ""
            glyphColor: listing.folderColor
            picture: entry.folder ? "" : entry.icon
            onClicked: listing.activated(entry.index)
            MaterialIcon {
                visible: entry.folder
                name: "arrow_forward_ios"
                color: Theme.textColor
            }
            IconButton {
                id: menuButton
                objectName: "fileMenu_" + entry.index
                visible: !entry.folder
                iconName: "more_vert"
                color: Theme.textColor
                accessibleName: qsTr("More for %1").arg(entry.name)
                onClicked: menu.openFor(entry.index, menuButton)
            }
        }
    }

    PlainLabel {
        objectName: "folderEmpty"
        anchors.centerIn: list
        width: list.width
        visible: list.count === 0 && !listing.loading
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: listing.emptyText
        color: Theme.brand
        font.pixelSize: 24
    }

    FileEntryMenu {
        id: menu
        localOffered: listing.localOffered
        onPlayLocal: row => listing.playLocal(row)
        onAddToPlaylist: row => listing.addToPlaylist(row)
        onAddToNext: row => listing.addToNext(row)
        onPlayNow: row => listing.playNow(row)
    }
}
