import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Remote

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
    // The screen opens with the keyboard on play/pause.
    readonly property Item initialFocus: playRing.visible ? playRing.button : null

    function railActivated(result) {
        if (result === NavigationModel.LogoutRequested)
            WebsocketController.wsLogout()
        else if (result === NavigationModel.NotAdmin)
            snackBar.show(qsTr("Permission Denied!"), qsTr("Sorry! You are not a Admin User."))
    }

    // No background of its own: the main screen's shows through.

    // At least as wide as the scroll bar, which lies in the right one.
    readonly property real sideMargin: Math.max(8, middle.barWidth)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        RemoteTopRow {
            Layout.fillWidth: true
            layoutWidth: screen.layoutWidth
            onPowerRequested: powerOff.confirmPoerOff()
        }

        // Between the pinned top and transport rows the rest scrolls when the window is short.
        // It spans the screen's side margins, where its bar shows without covering a control.
        FitFlickable {
            id: middle
            objectName: "remoteMiddle"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: -screen.sideMargin
            Layout.rightMargin: -screen.sideMargin

            ColumnLayout {
                x: screen.sideMargin
                width: middle.width - 2 * screen.sideMargin
                height: Math.max(implicitHeight, middle.height)
                spacing: 6

                PlayPauseRing {
                    id: playRing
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
                PlainLabel {
                    objectName: "positionText"
                    visible: RemoteControlViewModel.showsPositionRing(screen.layoutWidth, screen.layoutHeight)
                    Layout.alignment: Qt.AlignHCenter
                    text: RemoteControlViewModel.positionText
                    color: Theme.primary
                    font.pixelSize: 18
                }

                // The rails keep to the edges; the centre column gets exactly the width between them.
                Item {
                    id: body
                    readonly property real railWidth: screen.phone ? leftRail.implicitWidth + 6 : 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    implicitHeight: Math.max(screen.phone ? Math.max(leftRail.implicitHeight, rightRail.implicitHeight) : 0,
                                             centre.implicitHeight)

                    RemoteRail {
                        id: leftRail
                        objectName: "leftRail"
                        visible: screen.phone
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        placement: NavigationModel.LeftRail
                        onActivated: (result) => screen.railActivated(result)
                    }

                    ColumnLayout {
                        id: centre
                        x: body.railWidth
                        width: body.width - 2 * body.railWidth
                        height: body.height

                        Item { Layout.fillHeight: true; Layout.fillWidth: true }
                        RemoteStatusBox {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: Math.min(centre.width, Math.max(screen.width / 2, implicitWidth))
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
                            availableWidth: centre.width
                        }
                        Item { Layout.fillHeight: true }
                    }

                    RemoteRail {
                        id: rightRail
                        objectName: "rightRail"
                        visible: screen.phone
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        placement: NavigationModel.RightRail
                        onActivated: (result) => screen.railActivated(result)
                    }
                }
            }
        }

        TransportRow {
            objectName: "remoteTransportRow"
            visible: !screen.desktop
            Layout.alignment: Qt.AlignHCenter
            iconSize: Theme.transportIconSize
            spacing: 12
            entries: [
                { action: PlayerController.Previous, objectName: "remote_prev", icon: "skip_previous", name: qsTr("Previous") },
                { action: PlayerController.StepBackward, objectName: "remote_fb", icon: "fast_rewind", name: qsTr("Step backward") },
                { action: PlayerController.Stop, objectName: "remote_stop", icon: "stop", name: qsTr("Stop"), color: Theme.dangerColor },
                { action: PlayerController.StepForward, objectName: "remote_ff", icon: "fast_forward", name: qsTr("Step forward") },
                { action: PlayerController.Next, objectName: "remote_nxt", icon: "skip_next", name: qsTr("Next") }
            ]
        }
    }

    // Made on first use: most sessions never ask.
    Loader {
        id: powerOff
        active: false
        source: ShellParts.powerOffDialog
        function confirmPoerOff() {
            active = true
            item.confirmPoerOff() // qmllint disable type
        }
    }
    SnackBar {
        id: snackBar
    }
}
