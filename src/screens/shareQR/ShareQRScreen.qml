import QtQuick
import QtQuick.Controls
import Tuneloft

// The current server's WebSocket address as a QR code, for another device to pick up.
Page {
    id: screen
    objectName: "shareQRScreen"
    background: Rectangle {
        color: Theme.pageColor
        ScreenBackground { anchors.fill: parent }
    }
    header: BackTitleBar {
        title: "Share QR"
        showBack: Responsive.isMobile(screen.width)
        backIndex: ScreenTable.RemoteControl
    }

    Pane {
        anchors.centerIn: parent
        padding: 12
        background: Rectangle { color: Theme.cardColor; radius: 4 }
        QrCode {
            id: code
            objectName: "shareQrCode"
            implicitWidth: 250
            implicitHeight: 250
            margin: 10
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("QR code of %1").arg(text)
            // The server of the moment the screen is built; later changes don't redraw it.
            Component.onCompleted: text = WebsocketController.currentUrl
        }
    }
}
