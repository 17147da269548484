import QtQuick
import QtQuick.Controls
import Tuneloft

// Shown while the player server has ended the session; the remote leaves it when the server
// resumes the session.
Item {
    id: screen
    objectName: "sessionEndScreen"

    ScreenBackground { anchors.fill: parent }

    Label {
        objectName: "sessionEndText"
        anchors.centerIn: parent
        width: parent.width * 0.9
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: MyStorageController.sessionMessageField
        color: Theme.primary
        font.pixelSize: 40
        font.bold: true
    }

    PoweredBy {
        objectName: "poweredBy"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingLarge
        anchors.horizontalCenter: parent.horizontalCenter
        logoSourceSize.width: 2 * Theme.poweredByLogoSize
        logoSourceSize.height: 2 * Theme.poweredByLogoSize
    }
}
