import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Settings

// The remote's own settings. Edits change the settings in memory at once and light the save
// control; only Save stores them. The watched marker is the exception: it is stored at once.
Page {
    id: screen
    objectName: "settingsScreen"

    // Width classes follow the window, not the main area; tests pass their own.
    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)
    readonly property var settings: AppSettings.settings
    // The ring around the theme colour's disc.
    readonly property color ringColor: "#2196F3"
    readonly property int fieldWidth: 100

    background: ScreenBackground { layoutWidth: screen.layoutWidth }

    header: BackTitleBar {
        title: qsTr("Settings")
        showBack: screen.phone

        AbstractButton {
            id: saveControl
            objectName: "settingsSaveButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            enabled: SettingsFormController.unsavedChanges
            padding: Theme.spacing
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Save")
            Accessible.description: saveControl.enabled ? "" : qsTr("Not available")
            Keys.onReturnPressed: saveControl.clicked()
            onClicked: {
                SettingsFormController.save()
                // Saved, the button goes dim and takes no focus: the focus goes on, not nowhere.
                if (!saveControl.enabled)
                    saveControl.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            }
            contentItem: Row {
                spacing: Theme.spacingSmall
                MaterialIcon {
                    name: "save"
                    color: saveControl.enabled ? Theme.accent : Theme.mutedColor
                }
                PlainLabel {
                    visible: saveControl.enabled
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Save")
                    color: Theme.accent
                    font.bold: true
                }
            }
            background: Rectangle {
                radius: Theme.radius
                color: saveControl.down ? Theme.pressTint : saveControl.visualFocus ? Theme.hoverTint : "transparent"
            }
        }
    }

    Connections {
        target: SettingsFormController
        function onSaved(ok) {
            if (!ok)
                snackBar.show(qsTr("Settings"), qsTr("The settings could not be saved: %1.").arg(SettingsFormController.saveProblem))
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: rows.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        // A centred column of readable width: on a wide window a label stays near its control.
        ColumnLayout {
            id: rows
            objectName: "settingsColumn"
            width: Math.min(Theme.formMaxWidth, flick.width - 2 * Theme.spacingLarge)
            x: (flick.width - width) / 2
            y: Theme.spacingLarge
            spacing: Theme.spacingSmall

            SettingsRow {
                Layout.fillWidth: true
                label: qsTr("Theme Color ")
                Button {
                    objectName: "chooseColorButton"
                    text: qsTr("Choose Color")
                    flat: true
                    font.capitalization: Font.MixedCase
                    Material.foreground: Theme.accent
                    onClicked: colorDialog.open()
                }
                Rectangle {
                    objectName: "themeColorDisc"
                    implicitWidth: 28
                    implicitHeight: 28
                    radius: 14
                    color: Theme.primary
                    border.width: 3
                    border.color: screen.ringColor
                }
            }

            SettingsRow {
                Layout.fillWidth: true
                label: qsTr("Glow Tablet CtrlBar")
                Switch {
                    objectName: "glowSwitch"
                    Material.accent: Theme.accent
                    checked: screen.settings.tabletctrlbarglow
                    Accessible.name: qsTr("Glow Tablet CtrlBar")
                    onToggled: SettingsFormController.setTabletCtrlBarGlow(checked)
                }
            }

            SettingsRow {
                Layout.fillWidth: true
                label: qsTr("Stay connected while minimised")
                Switch {
                    objectName: "stayConnectedSwitch"
                    Material.accent: Theme.accent
                    checked: AppSettings.stayConnectedMinimised
                    Accessible.name: qsTr("Stay connected while minimised")
                    onToggled: SettingsFormController.setStayConnectedMinimised(checked)
                }
            }

            SettingsChoiceRow {
                label: qsTr("Search Method")
                name: "searchMethod"
                choices: ["start", "contain", "end"]
                shownChoices: [qsTr("start"), qsTr("contain"), qsTr("end")]
                value: screen.settings.searchmethod
                onChosen: (value) => SettingsFormController.setSearchMethod(value)
            }

            SettingsChoiceRow {
                label: qsTr("Number Of Items")
                name: "pageSize"
                choices: ["5", "6", "7", "8", "9", "10", "20", "30", "40", "50", "100", "200"]
                value: screen.settings.pagesize
                onChosen: (value) => SettingsFormController.setPageSize(value)
            }

            SettingsChoiceRow {
                label: qsTr("Sorting")
                name: "sorting"
                choices: ["AZ", "ZA"]
                shownChoices: [qsTr("AZ", "sorting: A to Z"), qsTr("ZA", "sorting: Z to A")]
                value: screen.settings.sorting
                onChosen: (value) => SettingsFormController.setSorting(value)
            }

            SettingsRow {
                Layout.fillWidth: true
                label: qsTr("Mark as Text or Symbol")
                TextField {
                    objectName: "watchedMarkerField"
                    // The marker shows whole (the default in a longer language), up to twice the
                    // usual width.
                    implicitWidth: Math.min(2 * screen.fieldWidth,
                                            Math.max(screen.fieldWidth, contentWidth + leftPadding + rightPadding))
                    horizontalAlignment: TextInput.AlignRight
                    Accessible.name: qsTr("Mark as Text or Symbol")
                    Accessible.description: WatchedItems.markerSaved ? "" : qsTr("Not saved")
                    color: WatchedItems.markerSaved ? Theme.textColor : Theme.dangerColor
                    text: WatchedItems.shownMarker
                    onTextEdited: WatchedItems.setMarker(text)
                }
            }

            SettingsRow {
                Layout.fillWidth: true
                label: qsTr("User Key")
                problem: SettingsFormController.userKeyProblem
                SettingsSecretField {
                    objectName: "userKey"
                    name: qsTr("User Key")
                    text: SettingsFormController.userKeyField
                    hidden: SettingsFormController.hideUserKey
                    onToggleHidden: SettingsFormController.hideUserKey = !SettingsFormController.hideUserKey
                    onEdited: (text) => SettingsFormController.editUserKey(text)
                }
            }

            SettingsRow {
                Layout.fillWidth: true
                label: qsTr("Admin Key")
                problem: SettingsFormController.adminKeyProblem
                SettingsSecretField {
                    objectName: "adminKey"
                    name: qsTr("Admin Key")
                    text: SettingsFormController.adminKeyField
                    hidden: SettingsFormController.hideAdminKey
                    onToggleHidden: SettingsFormController.hideAdminKey = !SettingsFormController.hideAdminKey
                    onEdited: (text) => SettingsFormController.editAdminKey(text)
                }
            }

            SettingsRow {
                Layout.fillWidth: true
                label: qsTr("TV Mode Password")
                SettingsSecretField {
                    objectName: "tvPassword"
                    name: qsTr("TV Mode Password")
                    text: SettingsFormController.tvModePasswordField
                    hidden: SettingsFormController.hideTvPassword
                    onToggleHidden: SettingsFormController.hideTvPassword = !SettingsFormController.hideTvPassword
                    onEdited: (text) => SettingsFormController.editTvModePassword(text)
                }
            }

            SettingsRow {
                Layout.fillWidth: true
                objectName: "tvPortRow"
                label: qsTr("TV Mode Port")
                problem: SettingsFormController.tvModePortProblem
                Column {
                    PlainLabel {
                        text: qsTr("Enter a number")
                        color: Theme.hintTextColor
                        font.pixelSize: 11
                    }
                    TextField {
                        objectName: "tvPortField"
                        width: screen.fieldWidth
                        horizontalAlignment: TextInput.AlignRight
                        placeholderText: qsTr("e.g., 5000")
                        Accessible.name: qsTr("TV Mode Port")
                        Accessible.description: qsTr("Enter a number")
                        inputMethodHints: Qt.ImhDigitsOnly
                        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,5}/ }
                        text: SettingsFormController.tvModePortField
                        onTextEdited: SettingsFormController.editTvModePort(text)
                    }
                }
            }
        }
    }

    ColorPickerDialog { id: colorDialog }
    SnackBar { id: snackBar }
}
