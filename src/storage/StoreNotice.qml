import QtQuick
import Tuneloft.Core

// Says in the window when something could not be saved, and why. One is enough for the whole
// window: every store write that fails comes through StoreStatus.
SnackBar {
    id: notice
    objectName: "storeNotice"
    timeout: 6000

    Connections {
        target: StoreStatus
        function onSaveFailed(message) { notice.show(qsTr("Not saved"), message) }
    }
}
