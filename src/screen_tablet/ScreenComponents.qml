import QtQuick
import Tuneloft

// Screen name -> component for the main area. Screens without an entry show the placeholder.
QtObject {
    readonly property Component placeholder: Component { PlaceholderScreen {} }

    readonly property var byName: ({
        "RemoteControlScreen": remote,
        "LoginScreen": login,
        "NewServerScreen": newServer,
        "EditServerScreen": editServer,
        "ShareQRScreen": shareQr,
        "QRscanScreen": qrScan
    })

    readonly property Component remote: Component { RemoteControlScreen {} }
    readonly property Component login: Component { LoginScreen {} }
    readonly property Component newServer: Component { NewServerScreen {} }
    readonly property Component editServer: Component { EditServerScreen {} }
    readonly property Component shareQr: Component { ShareQRScreen {} }
    readonly property Component qrScan: Component { QRscanScreen {} }
}
