import QtQuick
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Playlist
import Tuneloft.Remote

// The player's current playlist: a screen of its own on a phone, the side panel elsewhere.
// Nothing changes here locally; every action is a command and the player sends the new list.
Item {
    id: screen
    objectName: "playlistScreen"

    // Width classes follow the window, not the panel; tests pass their own.
    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)
    readonly property bool empty: PlaylistController.playlist.count === 0
    // Room under the list for the mini bar on a phone.
    readonly property int phoneBottomPadding: 100
    readonly property int bottomPadding: 5

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
        visible: !screen.empty
    }

    PlaylistAppBar {
        id: appBar
        width: parent.width
        phone: screen.phone
        onClearRequested: confirmClear.open()
        onSaved: snackBar.show(qsTr("Playlist"), qsTr("Saved!"))
    }

    PlaylistList {
        id: list
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !screen.empty
        bottomMargin: screen.phone ? screen.phoneBottomPadding : screen.bottomPadding
        rowMenu: rowMenu
    }

    MiniMobileRemoteBar {
        visible: screen.phone && !screen.empty
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
    }

    Item {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: screen.empty
        EmptyNotice {
            objectName: "emptyPlaylist"
            text: qsTr("Empty Playlist!")
        }
    }

    PlaylistRowMenu {
        id: rowMenu
        parent: screen
    }
    ConfirmClearPlaylist {
        id: confirmClear
    }
    SnackBar {
        id: snackBar
    }
}
