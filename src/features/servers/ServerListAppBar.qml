import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core

// The server list's app bar. The back arrow and the QR button follow the connected flag as it
// was when the bar was built, not as it changes.
ToolBar {
    id: bar
    objectName: "mobileLoginAppbar"
    property real screenWidth: width
    readonly property bool connectedAtBuild: d.connected
    // Escape, Alt+Left and the mouse's back button act like the back arrow while it shows.
    readonly property bool backEnabled: visible && Responsive.isMobile(screenWidth) && connectedAtBuild

    implicitHeight: Theme.barHeight
    background: Rectangle { color: Theme.barShade }

    QtObject {
        id: d
        property bool connected
        Component.onCompleted: connected = WebsocketController.connected
    }

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: Theme.spacingSmall
        spacing: Theme.spacingSmall
        IconButton {
            objectName: "loginBackButton"
            visible: Responsive.isMobile(bar.screenWidth) && bar.connectedAtBuild
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            color: Theme.accent
            onClicked: ShellController.back()
        }
        Item { implicitWidth: Theme.spacingMedium; visible: !(Responsive.isMobile(bar.screenWidth) && bar.connectedAtBuild) }
        MaterialIcon {
            name: "laptop"
            size: Theme.titleFontSize
            color: Theme.accent
        }
        PlainLabel {
            Layout.fillWidth: true
            text: qsTr(" tuneloft servers")
            color: Theme.accent
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            elide: Text.ElideRight
        }
        IconButton {
            objectName: "addServerButton"
            iconName: "add_circle"
            accessibleName: qsTr("New Server")
            color: Theme.brand
            onClicked: ShellController.show(ScreenTable.NewServer)
        }
        IconButton {
            objectName: "qrScanButton"
            visible: !bar.connectedAtBuild
            iconName: "qr_code_scanner"
            accessibleName: qsTr("QR Scan")
            color: Theme.brand
            onClicked: ShellController.show(ScreenTable.QRscan)
        }
    }

    BackShortcut {
        enabled: bar.backEnabled
    }
}
