import QtQuick
import Tuneloft.Core
import Tuneloft.Settings

// Shown while the player server has ended the session; the remote leaves it when the server
// resumes the session.
Item {
    id: screen
    objectName: "sessionEndScreen"

    ScreenBackground { anchors.fill: parent }

    PlainLabel {
        objectName: "sessionEndText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacingLarge
        width: parent.width * 0.9
        // A long message shrinks to stay above the footer instead of running under it.
        height: poweredBy.y - 2 * Theme.spacingLarge
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        textFormat: Text.PlainText
        text: SettingsFormController.sessionMessageField
        color: Theme.accent
        font.pixelSize: 40
        font.bold: true
    }

    PoweredBy {
        id: poweredBy
        objectName: "poweredBy"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingLarge
        anchors.horizontalCenter: parent.horizontalCenter
        logoSourceSize.width: 2 * Theme.poweredByLogoSize
        logoSourceSize.height: 2 * Theme.poweredByLogoSize
    }
}
