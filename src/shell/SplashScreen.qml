import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// Fades the logo in and out every 2 s and leads to the main screen after 5 s.
Item {
    id: splash
    objectName: "splashScreen"
    property real logoOpacity: 1

    ScreenBackground { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacing
        Item {
            width: 200
            height: 200
            anchors.horizontalCenter: parent.horizontalCenter
            Image {
                anchors.centerIn: parent
                width: 200
                fillMode: Image.PreserveAspectFit
                // The picture is square: decoded at the size shown, not its full 512 px.
                sourceSize.width: 200
                sourceSize.height: 200
                source: Theme.logo
                opacity: splash.logoOpacity
                Behavior on opacity { NumberAnimation { duration: 2000 } }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("tuneloft nova remote")
            color: Theme.brand
            font.pixelSize: Theme.titleFontSize
            font.bold: true
        }
        Label {
            objectName: "splashVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("version: %1").arg(AppInfo.version)
            color: Theme.faintTextColor
            font.pixelSize: 10
            font.bold: true
        }
    }

    PoweredBy {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingMedium
        anchors.horizontalCenter: parent.horizontalCenter
        nameColor: Theme.brand
    }

    // Timers die with the screen, so nothing fires after it has been replaced.
    Timer {
        interval: 2000
        running: true
        repeat: true
        onTriggered: splash.logoOpacity = splash.logoOpacity === 0 ? 1 : 0
    }
    Timer {
        interval: 5000
        running: true
        onTriggered: Navigator.replace("/tuneloft")
    }
}
