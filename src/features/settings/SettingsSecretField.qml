import QtQuick
import QtQuick.Controls
import Tuneloft

// A masked field with its Show / Hide switch. The caller keeps the text and the flag.
Row {
    id: secret
    property string text
    property bool hidden: true
    property string name
    signal edited(string text)
    signal toggleHidden()

    spacing: Theme.spacing

    AbstractButton {
        objectName: secret.objectName + "Toggle"
        anchors.verticalCenter: parent.verticalCenter
        padding: Theme.spacingSmall
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: (secret.hidden ? qsTr("Show %1") : qsTr("Hide %1")).arg(secret.name)
        onClicked: secret.toggleHidden()
        contentItem: PlainLabel {
            text: secret.hidden ? qsTr("Show") : qsTr("Hide")
            color: Theme.primary
        }
    }
    TextField {
        objectName: secret.objectName + "Field"
        width: 100
        horizontalAlignment: TextInput.AlignRight
        echoMode: secret.hidden ? TextInput.Password : TextInput.Normal
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        Accessible.name: secret.name
        text: secret.text
        onTextEdited: secret.edited(text)
    }
}
