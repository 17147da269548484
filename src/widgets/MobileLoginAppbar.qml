import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft

// The server list's app bar. The back arrow and the QR button follow the connected flag as it
// was when the bar was built, not as it changes.
ToolBar {
    id: bar
    objectName: "mobileLoginAppbar"
    property real screenWidth: width
    readonly property color themeColor: MyStorageController.settings.themeColor
    readonly property bool connectedAtBuild: d.connected

    implicitHeight: 60
    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }

    QtObject {
        id: d
        property bool connected
        Component.onCompleted: connected = WebsocketController.connected
    }

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 4
        spacing: 4
        IconButton {
            objectName: "loginBackButton"
            visible: Responsive.isMobile(bar.screenWidth) && bar.connectedAtBuild
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            color: bar.themeColor
            onClicked: TabletMainController.selectedMenuIndex = 0
        }
        Item { implicitWidth: 12; visible: !(Responsive.isMobile(bar.screenWidth) && bar.connectedAtBuild) }
        MaterialIcon {
            name: "laptop"
            size: 16
            color: bar.themeColor
        }
        Label {
            Layout.fillWidth: true
            text: " tuneloft servers"
            color: bar.themeColor
            font.pixelSize: 16
            font.bold: true
            elide: Text.ElideRight
        }
        IconButton {
            objectName: "addServerButton"
            iconName: "add_circle"
            accessibleName: qsTr("New Server")
            color: "#00BCD4"
            onClicked: TabletMainController.selectedMenuIndex = 101
        }
        IconButton {
            objectName: "qrScanButton"
            visible: !bar.connectedAtBuild
            iconName: "qr_code_scanner"
            accessibleName: qsTr("QR Scan")
            color: "#00BCD4"
            onClicked: TabletMainController.selectedMenuIndex = 103
        }
    }
}
