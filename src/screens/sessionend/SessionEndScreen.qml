import QtQuick
import QtQuick.Controls
import Tuneloft

// Shown while the player server has ended the session; the remote leaves it when the server
// resumes the session.
Item {
    id: screen
    objectName: "sessionEndScreen"
    readonly property color themeColor: MyStorageController.settings.themeColor

    ScreenBackground { anchors.fill: parent }

    Label {
        objectName: "sessionEndText"
        anchors.centerIn: parent
        width: parent.width * 0.9
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: MyStorageController.sessionMessageField
        color: screen.themeColor
        font.pixelSize: 40
        font.bold: true
    }

    Row {
        objectName: "poweredBy"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        Label { text: "Powered by "; anchors.verticalCenter: parent.verticalCenter }
        Image {
            width: 24
            height: 24
            source: "qrc:/assets/images/logo.png"
            sourceSize.width: 48
            sourceSize.height: 48
            anchors.verticalCenter: parent.verticalCenter
        }
        Label { text: " tuneloft "; color: screen.themeColor; anchors.verticalCenter: parent.verticalCenter }
    }
}
