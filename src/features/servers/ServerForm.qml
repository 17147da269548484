pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tuneloft.Core

// The server form: three labelled fields bound to texts the caller keeps, and a Save button.
// The caller writes the edited texts back through `edited` and saves on `saved`. On a wide
// window the card keeps a readable width in the middle; a short window scrolls it.
Page {
    id: form
    property string name
    property string ip
    property string port
    signal edited(string name, string ip, string port)
    signal saved()
    // The form opens with the cursor in its first field.
    readonly property Item initialFocus: nameField

    background: ScreenBackground {}
    header: BackTitleBar { title: form.title }

    FitFlickable {
        id: view
        anchors.fill: parent

        Item {
            width: view.width
            height: Math.max(view.height, card.implicitHeight + 2 * Theme.spacing)

            RaisedPane {
                id: card
                objectName: "serverFormCard"
                x: (parent.width - width) / 2
                y: Theme.spacing
                width: Math.min(Theme.formMaxWidth, parent.width - 2 * Theme.spacing)

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: Theme.spacingSmall

                    FieldLabel { text: qsTr("Server Name"); field: nameField }
                    TextField {
                        id: nameField
                        objectName: "serverNameField"
                        Layout.fillWidth: true
                        Layout.bottomMargin: Theme.spacing
                        Accessible.name: qsTr("Server Name")
                        text: form.name
                        onTextEdited: form.edited(text, ipField.text, portField.text)
                    }
                    FieldLabel { text: qsTr("Server IP Address"); field: ipField }
                    TextField {
                        id: ipField
                        objectName: "serverIpField"
                        Layout.fillWidth: true
                        Layout.bottomMargin: Theme.spacing
                        Accessible.name: qsTr("Server IP Address")
                        placeholderText: qsTr("As the player shows it")
                        inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        text: form.ip
                        onTextEdited: form.edited(nameField.text, text, portField.text)
                    }
                    FieldLabel { text: qsTr("Server Port Number"); field: portField }
                    TextField {
                        id: portField
                        objectName: "serverPortField"
                        Layout.fillWidth: true
                        Layout.bottomMargin: Theme.spacing
                        Accessible.name: qsTr("Server Port Number")
                        placeholderText: "8091"
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: form.port
                        onTextEdited: form.edited(nameField.text, ipField.text, text)
                        onAccepted: form.saved()
                    }
                    Button {
                        id: saveButton
                        objectName: "serverSaveButton"
                        Layout.alignment: Qt.AlignHCenter
                        highlighted: true
                        Accessible.name: qsTr("Save")
                        onClicked: form.saved()
                        // Drawn plainly: the style's raised fill is a shader effect that not every
                        // renderer shows, and the text on it is chosen for the accent.
                        background: Rectangle {
                            implicitWidth: 88
                            implicitHeight: 40
                            radius: Theme.radius
                            color: saveButton.down ? Qt.darker(Theme.accent, 1.2) : Theme.accent
                            border.width: saveButton.visualFocus ? 2 : 0
                            border.color: Theme.textColor
                        }
                        contentItem: Row {
                            spacing: 0
                            MaterialIcon { name: "save"; size: 18; color: Theme.onAccent }
                            PlainLabel { text: qsTr(" Save"); font.pixelSize: 18; color: Theme.onAccent }
                        }
                    }
                }
            }
        }
    }

    // A field's label stays above it whatever the field holds; a tap on it focuses the field.
    component FieldLabel: PlainLabel {
        id: fieldLabel
        property Item field
        color: Theme.secondaryTextColor
        font.pixelSize: 13
        MouseArea {
            anchors.fill: parent
            onClicked: if (fieldLabel.field) fieldLabel.field.forceActiveFocus()
        }
    }
}
