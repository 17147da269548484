import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft

// The home screen of the main area: what the player is doing, and its transport and
// sound controls. On a phone two rails lead to the other screens.
Item {
    id: screen
    objectName: "remoteControlScreen"

    // Width classes follow the window, not the main area; tests pass their own.
    property real layoutWidth: Window.width
    property real layoutHeight: Window.height
    readonly property bool phone: Responsive.isMobile(layoutWidth)
    readonly property bool desktop: Responsive.isDesktop(layoutWidth)

    function railActivated(result) {
        if (result === NavigationModel.LogoutRequested)
            WebsocketController.wsLogout()
        else if (result === NavigationModel.NotAdmin)
            snackBar.show("Permission Denied!", "Sorry! You are not a Admin User.")
    }

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        RemoteTopRow {
            Layout.fillWidth: true
            layoutWidth: screen.layoutWidth
            onPowerRequested: powerOff.confirmPoerOff()
        }

        PlayPauseRing {
            visible: RemoteControlViewModel.showsPositionRing(screen.layoutWidth, screen.layoutHeight)
            Layout.alignment: Qt.AlignHCenter
            buttonName: "remote_play"
            radius: RemoteControlViewModel.positionRingRadius(screen.layoutWidth, screen.layoutHeight)
            lineWidth: 30
            fill: RemoteControlViewModel.positionFill
            trackColor: Theme.ringTrackColor
            progressColor: Theme.primary
            iconColor: Theme.primary
            iconSize: Math.max(24, radius * 0.7)
        }
        Label {
            objectName: "positionText"
            visible: RemoteControlViewModel.showsPositionRing(screen.layoutWidth, screen.layoutHeight)
            Layout.alignment: Qt.AlignHCenter
            text: RemoteControlViewModel.positionText
            color: Theme.primary
            font.pixelSize: 18
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RemoteRail {
                visible: screen.phone
                Layout.alignment: Qt.AlignVCenter
                placement: NavigationModel.LeftRail
                onActivated: (result) => screen.railActivated(result)
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true

                // Lets the column take the whole width, so its rows centre on the screen.
                Item { Layout.fillHeight: true; Layout.fillWidth: true }
                RemoteStatusBox {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: screen.width / 2
                }
                Item { Layout.fillHeight: true }
                RemoteVolumeRow {
                    Layout.alignment: Qt.AlignHCenter
                    phone: screen.phone
                }
                Item { Layout.fillHeight: true }
                RemotePhoneControls {
                    visible: screen.phone
                    Layout.alignment: Qt.AlignHCenter
                }
                Item { Layout.fillHeight: true }
            }

            RemoteRail {
                visible: screen.phone
                Layout.alignment: Qt.AlignVCenter
                placement: NavigationModel.RightRail
                onActivated: (result) => screen.railActivated(result)
            }
        }

        TransportRow {
            visible: !screen.desktop
            Layout.alignment: Qt.AlignHCenter
            iconSize: Theme.transportIconSize
            spacing: 12
            entries: [
                { action: PlayerController.Previous, objectName: "remote_prev", icon: "skip_previous", name: "Previous" },
                { action: PlayerController.StepBackward, objectName: "remote_fb", icon: "fast_rewind", name: "Step backward" },
                { action: PlayerController.Stop, objectName: "remote_stop", icon: "stop", name: "Stop", color: Theme.dangerColor },
                { action: PlayerController.StepForward, objectName: "remote_ff", icon: "fast_forward", name: "Step forward" },
                { action: PlayerController.Next, objectName: "remote_nxt", icon: "skip_next", name: "Next" }
            ]
        }
    }

    ConfirmPoerOff {
        id: powerOff
    }
    SnackBar {
        id: snackBar
    }
}
