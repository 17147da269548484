import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Admin
import Tuneloft.Settings

// The session timer: start or end the session, the timer switch, the time left, whether the
// player shows the end time, and the message shown when the session ends.
Item {
    id: tab
    objectName: "sessionTab"

    // Theme has no colour for "on"; the panel's state labels use Material green.
    readonly property color onColor: "#4CAF50"

    Flickable {
        anchors.fill: parent
        contentHeight: block.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        Pane {
            id: block
            x: Theme.spacingLarge
            y: Theme.spacingLarge
            width: parent.width - 2 * Theme.spacingLarge
            Material.elevation: 2
            background: Rectangle { radius: Theme.radius; color: Theme.panelShade }

            ColumnLayout {
                width: parent.width
                spacing: Theme.spacingMedium

                PlainLabel {
                    text: qsTr("Session Timer")
                    color: Theme.accent
                    font.pixelSize: Theme.titleFontSize
                    font.bold: true
                }

                RowLayout {
                    Layout.fillWidth: true
                    AdminOutlineButton {
                        objectName: "sessionOnButton"
                        text: qsTr(" ON ")
                        color: AdminController.sessionEnded ? Theme.mutedColor : tab.onColor
                        onClicked: AdminController.switchSessionOn()
                    }
                    Item { Layout.fillWidth: true }
                    PlainLabel {
                        objectName: "sessionEndLabel"
                        text: qsTr("Session end:\n%1").arg(AdminController.sessionEndText)
                        color: Theme.textColor
                        horizontalAlignment: Text.AlignRight
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    AdminOutlineButton {
                        objectName: "sessionEndButton"
                        text: qsTr("END")
                        color: AdminController.sessionEnded ? Theme.dangerColor : Theme.mutedColor
                        fontSize: AdminController.sessionEnded ? 14 : 11
                        onClicked: AdminController.endSession()
                    }
                    Item { Layout.fillWidth: true }
                    Switch {
                        id: timerSwitch
                        objectName: "sessionTimerSwitch"
                        Material.accent: Theme.accent
                        checked: AdminController.sessionOn
                        Accessible.name: qsTr("Session timer")
                        onToggled: {
                            AdminController.setSessionTimer(checked)
                            // Unsent, the switch goes back to what the controller holds.
                            checked = Qt.binding(() => AdminController.sessionOn)
                        }
                    }
                }

                AdminOutlineButton {
                    objectName: "sessionPlusButton"
                    Layout.alignment: Qt.AlignRight
                    text: qsTr("Now + Choose Hours")
                    color: Theme.accent
                    onClicked: timeDialog.open()
                }

                CheckBox {
                    id: showTime
                    objectName: "showSessionTimeBox"
                    Material.accent: Theme.accent
                    text: qsTr("Show Session Time [TV]")
                    checked: AdminController.sessionTimeShown
                    onToggled: {
                        AdminController.toggleSessionTimeShown()
                        checked = Qt.binding(() => AdminController.sessionTimeShown)
                    }
                }

                TextField {
                    objectName: "sessionMessageField"
                    Layout.fillWidth: true
                    color: Theme.textColor
                    placeholderText: qsTr("Message in end session")
                    Accessible.name: qsTr("Message in end session")
                    text: SettingsFormController.sessionMessageField
                    onTextEdited: SettingsFormController.editSessionMessage(text)
                }
            }
        }
    }

    SessionTimeDialog {
        id: timeDialog
        hour: AdminController.sessionPickHour
        minute: AdminController.sessionPickMinute
        onPicked: (hour, minute) => AdminController.sessionPlus(hour, minute)
    }
}
