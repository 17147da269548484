import QtQuick
import Tuneloft.Core
import Tuneloft.Remote

// Volume down, the volume ring and volume up; wider layouts add the QR and ratio
// controls on either side.
Row {
    id: row
    property bool phone
    spacing: 8

    TransportButton {
        visible: !row.phone
        objectName: "remote_toggleqr"
        anchors.verticalCenter: parent.verticalCenter
        playerAction: PlayerController.ToggleQr
        iconName: "qr_code"
        label: qsTr("TV")
        accessibleName: qsTr("QR code on the player")
    }
    TransportButton {
        objectName: "remote_vol_minus"
        anchors.verticalCenter: parent.verticalCenter
        playerAction: PlayerController.VolumeDown
        iconName: "volume_down"
        iconSize: Theme.transportIconSize
        accessibleName: qsTr("Volume down")
    }
    VolumeRing {
        buttonName: "remote_mute"
        anchors.verticalCenter: parent.verticalCenter
    }
    TransportButton {
        objectName: "remote_vol_plus"
        anchors.verticalCenter: parent.verticalCenter
        playerAction: PlayerController.VolumeUp
        iconName: "volume_up"
        iconSize: Theme.transportIconSize
        accessibleName: qsTr("Volume up")
    }
    TransportButton {
        visible: !row.phone
        objectName: "remote_vratio"
        anchors.verticalCenter: parent.verticalCenter
        playerAction: PlayerController.Ratio
        iconName: "aspect_ratio"
        label: RemoteControlViewModel.ratioTarget
        accessibleName: qsTr("Switch ratio to %1").arg(RemoteControlViewModel.ratioTarget)
    }
}
