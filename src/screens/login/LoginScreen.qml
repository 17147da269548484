import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft

// The stored player servers: connect to one, edit or delete it, add one, or scan one.
Page {
    id: screen
    objectName: "loginScreen"
    background: ScreenBackground {}

    // Make sure the connection and the player state exist while the list is shown.

    header: MobileLoginAppbar { screenWidth: screen.width }

    ListView {
        id: list
        objectName: "serverList"
        anchors.fill: parent
        clip: true
        model: MyStorageController.servers
        activeFocusOnTab: true
        keyNavigationEnabled: true
        ScrollIndicator.vertical: ScrollIndicator {}
        delegate: PlayerserverListtile {
            required property var modelData
            server: modelData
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
        Label { text: "  tuneloft remote "; color: Theme.brand }
        Label {
            objectName: "loginVersion"
            text: "version " + AppInfo.version + " "
            color: Theme.mutedColor
        }
        Item { Layout.fillWidth: true }
    }
}
