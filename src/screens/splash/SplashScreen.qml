import QtQuick
import QtQuick.Controls
import Tuneloft

// Fades the logo in and out every 2 s and leads to the main screen after 5 s.
Item {
    id: splash
    objectName: "splashScreen"
    property real logoOpacity: 1

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: Responsive.isMobile(splash.width) ? "qrc:/assets/images/bgp.jpg" : "qrc:/assets/images/bgl.jpg"
    }

    Column {
        anchors.centerIn: parent
        spacing: 8
        Item {
            width: 200
            height: 200
            anchors.horizontalCenter: parent.horizontalCenter
            Image {
                anchors.centerIn: parent
                width: 200
                fillMode: Image.PreserveAspectFit
                source: "qrc:/assets/images/logo.png"
                opacity: splash.logoOpacity
                Behavior on opacity { NumberAnimation { duration: 2000 } }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "tuneloft nova remote"
            color: "#00BCD4"
            font.pixelSize: 16
            font.bold: true
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "version: 2.8.0"
            color: Qt.rgba(1, 1, 1, 0.54)
            font.pixelSize: 10
            font.bold: true
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0
        Label { text: "Powered by "; anchors.verticalCenter: parent.verticalCenter }
        Image { width: 24; height: 24; source: "qrc:/assets/images/logo.png"; fillMode: Image.PreserveAspectFit }
        Label { text: " tuneloft "; color: "#00BCD4"; anchors.verticalCenter: parent.verticalCenter }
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
