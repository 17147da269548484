import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Qr

// The current server's WebSocket address as a QR code, for another device to pick up, with
// the address written under it for typing by hand.
Page {
    id: screen
    objectName: "shareQRScreen"
    background: Rectangle {
        color: Theme.pageColor
        ScreenBackground { anchors.fill: parent }
    }
    header: BackTitleBar {
        title: qsTr("Share QR")
        showBack: Responsive.isMobile(screen.width)
    }

    FitFlickable {
        id: view
        anchors.fill: parent

        Item {
            width: view.width
            height: Math.max(view.height, card.height + 2 * Theme.spacingLarge)

            Pane {
                id: card
                anchors.centerIn: parent
                padding: 12
                background: Rectangle { color: Theme.cardColor; radius: 4 }
                Column {
                    spacing: Theme.spacing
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
                    // Dark on the white card; selectable so it can be copied.
                    TextEdit {
                        objectName: "shareQrAddress"
                        width: code.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAnywhere
                        readOnly: true
                        selectByMouse: true
                        textFormat: Text.PlainText
                        text: code.text
                        color: Theme.shadow
                        font.pixelSize: 16
                    }
                }
            }
        }
    }
}
