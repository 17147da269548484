import QtQuick
import QtQuick.Controls
import Tuneloft.Core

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
        id: toggle
        objectName: secret.objectName + "Toggle"
        anchors.verticalCenter: parent.verticalCenter
        padding: Theme.spacingSmall
        // A finger-sized target, however short the word.
        implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, Theme.touchTarget)
        implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, Theme.touchTarget)
        focusPolicy: Qt.StrongFocus
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: (secret.hidden ? qsTr("Show %1") : qsTr("Hide %1")).arg(secret.name)
        onClicked: secret.toggleHidden()
        Keys.onReturnPressed: secret.toggleHidden()
        Keys.onEnterPressed: secret.toggleHidden()
        contentItem: PlainLabel {
            text: secret.hidden ? qsTr("Show") : qsTr("Hide")
            color: Theme.accent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: Theme.radius
            color: toggle.down ? Theme.pressTint : toggle.visualFocus || toggle.hovered ? Theme.hoverTint : "transparent"
            border.width: toggle.visualFocus ? 1 : 0
            border.color: Theme.accent
        }
    }
    TextField {
        objectName: secret.objectName + "Field"
        // 100 wide, growing with a longer key rather than scrolling it, so no dot or letter is
        // cut at the left edge; a key longer still scrolls as typed.
        width: Math.min(Math.max(100, contentWidth + leftPadding + rightPadding + cursorRectangle.width), 220)
        horizontalAlignment: TextInput.AlignRight
        echoMode: secret.hidden ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        Accessible.name: secret.name
        text: secret.text
        onTextEdited: secret.edited(text)
    }
}
