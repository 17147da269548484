import QtQuick
import Tuneloft.Core

// Says in the window what became of the stored data: at start, when it was damaged or part of
// it could not be read (until the user has read it), and when something could not be saved,
// and why. One is enough for the whole window: every store problem comes through StoreStatus.
Item {
    SnackBar {
        id: notice
        objectName: "storeNotice"
        timeout: 6000
    }
    StoreStartNotice {}

    Connections {
        target: StoreStatus
        function onSaveFailed(message) { notice.show(qsTr("Not saved"), message) }
    }
}
