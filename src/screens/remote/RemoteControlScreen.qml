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

    function railTriggered(entry) {
        if (entry.id === "logout") {
            WebsocketController.wsLogout()
        } else if (entry.id === "admin") {
            if (MyStorageController.settings.chkadmin)
                TabletMainController.selectedMenuIndex = 999
            else
                snackBar.show("Permission Denied!", "Sorry! You are not a Admin User.")
        } else {
            RemoteControlViewModel.openScreen(entry.index, entry.gate || "")
        }
    }

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: screen.phone ? "qrc:/assets/images/bgp.jpg" : "qrc:/assets/images/bgl.jpg"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        RemoteTopRow {
            Layout.fillWidth: true
            layoutWidth: screen.layoutWidth
            onPowerRequested: powerOff.confirmPoerOff(MyStorageController.settings.adminkey)
        }

        PlayPauseRing {
            visible: RemoteControlViewModel.showsPositionRing(screen.layoutWidth, screen.layoutHeight)
            Layout.alignment: Qt.AlignHCenter
            buttonName: "remote_play"
            radius: RemoteControlViewModel.positionRingRadius(screen.layoutWidth, screen.layoutHeight)
            lineWidth: 30
            fill: RemoteControlViewModel.positionFill
            trackColor: Qt.rgba(0, 0, 0, 0.54)
            progressColor: MyStorageController.settings.themeColor
            iconColor: MyStorageController.settings.themeColor
            iconSize: Math.max(24, radius * 0.7)
        }
        Label {
            objectName: "positionText"
            visible: RemoteControlViewModel.showsPositionRing(screen.layoutWidth, screen.layoutHeight)
            Layout.alignment: Qt.AlignHCenter
            text: RemoteControlViewModel.positionText
            color: MyStorageController.settings.themeColor
            font.pixelSize: 18
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RemoteRail {
                visible: screen.phone
                Layout.alignment: Qt.AlignVCenter
                onTriggered: (entry) => screen.railTriggered(entry)
                entries: [
                    { id: "collections", icon: "bookmarks", name: "Collections", gate: "cs", index: 1 },
                    { divider: true },
                    { id: "favorites", icon: "favorite_border", name: "Favorites", index: 3 },
                    { id: "equalizer", icon: "equalizer", name: "Equalizer", index: 2 },
                    { id: "emoji", icon: "emoji_emotions", name: "Emoji & Text", index: 4 },
                    { id: "fileUpload", icon: "drive_folder_upload", name: "File Upload", gate: "fs", index: 5 },
                    { divider: true },
                    { id: "logout", icon: "logout", name: "Logout" }
                ]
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
                onTriggered: (entry) => screen.railTriggered(entry)
                entries: [
                    { id: "admin", icon: "verified_user", name: "Admin" },
                    { divider: true },
                    { id: "networkDrive", icon: "add_to_drive", name: "Network Drive", gate: "ns", index: 6 },
                    { id: "tvShow", icon: "tv", name: "TV Show", gate: "ts", index: 7 },
                    { id: "vidHub", icon: "live_tv", name: "vidHub", gate: "ms", index: 8 },
                    { id: "shareQr", icon: "qr_code", name: "Share QR", index: 9 },
                    { divider: true },
                    { id: "settings", icon: "settings", name: "Settings", index: 111 }
                ]
            }
        }

        TransportRow {
            visible: !screen.desktop
            Layout.alignment: Qt.AlignHCenter
            namePrefix: "remote_"
            iconSize: 32
            spacing: 12
            entries: [
                { command: "prev", icon: "skip_previous", name: "Previous" },
                { command: "fb", icon: "fast_rewind", name: "Step backward" },
                { command: "stop", icon: "stop", name: "Stop", color: "red" },
                { command: "ff", icon: "fast_forward", name: "Step forward" },
                { command: "nxt", icon: "skip_next", name: "Next" }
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
