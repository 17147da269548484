import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Servers

// The stored player servers: connect to one, edit or delete it, add one, or scan one.
Page {
    id: screen
    objectName: "loginScreen"
    background: ScreenBackground {}

    // Make sure the connection and the player state exist while the list is shown.

    header: ServerListAppBar { screenWidth: screen.width }

    // While an attempt runs, say which server it is for; the list stays usable.
    Rectangle {
        id: connectingBar
        objectName: "connectingBar"
        visible: WebsocketController.connecting
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: visible ? connectingRow.implicitHeight + 2 * Theme.spacing : 0
        color: Theme.barShade
        RowLayout {
            id: connectingRow
            anchors.fill: parent
            anchors.margins: Theme.spacing
            spacing: Theme.spacing
            BusyIndicator {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                running: connectingBar.visible
            }
            Label {
                objectName: "connectingText"
                Layout.fillWidth: true
                text: qsTr("Connecting to %1\u2026").arg(WebsocketController.connectingName)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textColor
            }
        }
    }

    LinkNotice { id: linkNotice; anchors.left: parent.left; anchors.right: parent.right; anchors.top: connectingBar.bottom }

    ListView {
        id: list
        objectName: "serverList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: linkNotice.bottom
        clip: true
        model: ServerListModel
        // An empty list is no stop: the hint under it says how to fill it.
        activeFocusOnTab: count > 0
        keyNavigationEnabled: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Servers")
        ScrollIndicator.vertical: ScrollIndicator {}
        delegate: ServerListTile {
            width: ListView.view.width
        }
    }

    // A first start shows an empty list; say how to fill it.
    Label {
        objectName: "emptyServerHint"
        visible: list.count === 0
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.hintTextColor
        textFormat: Text.PlainText
        text: qsTr("No player servers yet. Add one with the + button, or scan the QR code that another remote shares.")
    }

    footer: RowLayout {
        objectName: "loginFooter"
        height: 36
        spacing: 0
        Item { Layout.fillWidth: true }
        Image {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            source: Theme.logo
            sourceSize.width: 40
            sourceSize.height: 40
        }
        Label { text: qsTr("  tuneloft remote "); textFormat: Text.PlainText; color: Theme.brand }
        Label {
            objectName: "loginVersion"
            text: qsTr("version %1 ").arg(AppInfo.version)
            textFormat: Text.PlainText
            color: Theme.mutedColor
        }
        Item { Layout.fillWidth: true }
    }

    // A failed attempt says which server and why, in plain words.
    SnackBar {
        id: failureBar
        objectName: "connectFailedBar"
        timeout: 5000
    }
    Connections {
        target: WebsocketController
        function onConnectFailed(serverName, reason) { failureBar.show(qsTr("Could not connect to %1").arg(serverName), reason) }
    }
}
