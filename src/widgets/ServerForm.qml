import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tuneloft

// The server form: three fields bound to texts the caller keeps, and a Save button.
// The caller writes the edited texts back through `edited` and saves on `saved`.
Page {
    id: form
    property string name
    property string ip
    property string port
    signal edited(string name, string ip, string port)
    signal saved()

    background: ScreenBackground {}
    header: BackTitleBar { title: form.title; backIndex: ScreenTable.Login }

    Pane {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        Material.elevation: 2

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spacingMedium
            TextField {
                id: nameField
                objectName: "serverNameField"
                Layout.fillWidth: true
                placeholderText: "Server Name"
                Accessible.name: "Server Name"
                text: form.name
                onTextEdited: form.edited(text, ipField.text, portField.text)
            }
            TextField {
                id: ipField
                objectName: "serverIpField"
                Layout.fillWidth: true
                placeholderText: "Server IP Address"
                Accessible.name: "Server IP Address"
                text: form.ip
                onTextEdited: form.edited(nameField.text, text, portField.text)
            }
            TextField {
                id: portField
                objectName: "serverPortField"
                Layout.fillWidth: true
                placeholderText: "Server Port Number"
                Accessible.name: "Server Port Number"
                text: form.port
                onTextEdited: form.edited(nameField.text, ipField.text, text)
                onAccepted: form.saved()
            }
            Button {
                objectName: "serverSaveButton"
                Layout.alignment: Qt.AlignHCenter
                highlighted: true
                Accessible.name: "Save"
                onClicked: form.saved()
                contentItem: Row {
                    spacing: 0
                    MaterialIcon { name: "save"; size: 18; color: Theme.textColor }
                    Label { text: " Save"; font.pixelSize: 18; color: Theme.textColor }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
