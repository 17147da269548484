import QtQuick
import QtQuick.Controls
import Tuneloft

// Shown while the player server has ended the session of a user who is not an administrator.
Item {
    id: screen
    objectName: "sessionEndScreen"

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: Responsive.isMobile(screen.width) ? "qrc:/assets/images/bgp.jpg" : "qrc:/assets/images/bgl.jpg"
    }

    Label {
        objectName: "sessionEndText"
        anchors.centerIn: parent
        width: parent.width * 0.8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: MyStorageController.sessionMessageField
        color: MyStorageController.settings.themeColor
        font.pixelSize: 28
        font.bold: true
    }

    // The route builder looks these up so that they exist while the screen is shown.
    readonly property var admin: AdminController
}
