pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Files

// One folder the player listed, as its browser has it: the way up, its folders and files, a
// menu per file, and a notice with Retry when the player leaves a request unanswered. Going up
// and asking again are the browser's; what a tap or a menu entry does is the screen's business
// (through the signals).
Item {
    id: listing

    property FolderBrowser browser
    // Where the no-answer notice and its parts get their names: <noticeName>NoAnswer,
    // <noticeName>NoAnswerText and <noticeName>Retry.
    property string noticeName
    readonly property FolderEntryModel model: browser ? browser.entries : null
    // The model says whether a folder request is still on its way.
    readonly property bool loading: model ? model.loading : false
    readonly property bool unanswered: browser ? browser.unanswered : false
    property string emptyText
    property real contentMargins: 10
    property color folderColor: Theme.primary
    property bool localOffered: false
    property string upLeadingGlyph: "arrow_upward"
    property string upTrailingGlyph: "arrow_upward"

    signal activated(int row)
    signal playLocal(int row)
    signal addToPlaylist(int row)
    signal addToNext(int row)
    signal playNow(int row)

    // A request left unanswered meanwhile is asked anew, so an old "no answer" is not shown.
    Component.onCompleted: if (browser) browser.screenShown()

    NoAnswerNotice {
        id: noAnswer
        objectName: listing.noticeName + "NoAnswer"
        textObjectName: listing.noticeName + "NoAnswerText"
        retryObjectName: listing.noticeName + "Retry"
        retryDescription: qsTr("Asks the player for this folder again")
        width: parent.width
        visible: listing.unanswered
        height: visible ? implicitHeight : 0
        onRetryClicked: listing.browser.retry()
    }

    // The listing itself sits inside the margins; the notice spans the whole width.
    Item {
        id: content
        anchors.top: noAnswer.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: listing.contentMargins

        FolderUpRow {
            id: upRow
            objectName: "folderUpRow"
            width: parent.width
            visible: listing.browser ? listing.browser.upShown : false
            height: visible ? implicitHeight : 0
            folder: listing.browser ? listing.browser.root : ""
            leadingGlyph: listing.upLeadingGlyph
            trailingGlyph: listing.upTrailingGlyph
            onClicked: listing.browser.goUp()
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
            anchors.topMargin: upRow.visible ? Theme.spacing : 0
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
            // Without an answer an empty listing says nothing about the player's folder.
            visible: list.count === 0 && !listing.loading && !listing.unanswered
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: listing.emptyText
            color: Theme.brand
            font.pixelSize: 24
        }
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
