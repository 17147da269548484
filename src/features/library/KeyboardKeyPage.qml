pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Library

// One key layout: its rows top to bottom, each centred and spanning the row width.
ListView {
    id: page

    required property int index
    required property var keys
    property int rowWidth: 300
    property int keyHeight: 35

    objectName: "keyboardPage_" + index
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: Array.isArray(keys) ? keys : []

    delegate: Row {
        id: keyRow
        required property int index
        required property var modelData
        readonly property var rowKeys: Array.isArray(modelData) ? modelData : []

        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        objectName: "keyboardRow_" + index

        Repeater {
            model: keyRow.rowKeys
            Button {
                id: key
                required property int index
                required property var modelData
                objectName: "keyboardKey_" + keyRow.index + "_" + index
                width: page.rowWidth / keyRow.rowKeys.length
                height: page.keyHeight
                topInset: 0
                bottomInset: 0
                padding: 0
                flat: true
                focusPolicy: Qt.NoFocus
                text: String(modelData)
                // A blank key would be an empty box: it reads "space", on screen and aloud.
                readonly property bool blank: text.trim() === ""
                Accessible.name: blank ? qsTr("space") : text
                contentItem: Label {
                    text: key.blank ? qsTr("space") : key.text
                    font.italic: key.blank
                    color: Theme.textColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                onClicked: KeyboardController.pressKey(text)
            }
        }
    }
}
