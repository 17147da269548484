pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Shapes
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Remote

// The on-screen keyboard: one tab per key layout the player sent, the text it edits (the
// library browser's search box at 1102, the artist search at 1103), and the keys. Every key
// searches at once. It sits to the right of the screen's content.
Item {
    id: panel
    objectName: "keyboardPanel"

    // Rows of keys span this width.
    readonly property int rowWidth: 300
    readonly property int keyHeight: 35

    implicitWidth: 310
    clip: true

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: panel.width
                y2: panel.height
                GradientStop { position: 0; color: Theme.shadow }
                GradientStop { position: 1; color: Theme.primary }
            }
            startX: 0
            startY: 0
            PathLine { x: panel.width; y: 0 }
            PathLine { x: panel.width; y: panel.height }
            PathLine { x: 0; y: panel.height }
            PathLine { x: 0; y: 0 }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabs
            objectName: "keyboardTabs"
            Layout.fillWidth: true
            Material.accent: Theme.accent
            background: Rectangle { color: Theme.barShade }

            Repeater {
                model: PlayerStateController.keyboardLayouts
                TabButton {
                    id: tab
                    required property int index
                    required property var name
                    objectName: "keyboardTab_" + index
                    width: implicitWidth
                    text: String(name)
                    contentItem: Label {
                        text: tab.text
                        color: Theme.accent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingSmall
            spacing: Theme.spacingSmall

            ArtistMethodBox {
                objectName: "keyboardMethod"
                onChosen: method => KeyboardController.chooseSearchMethod(method)
            }
            TextField {
                objectName: "keyboardText"
                Layout.fillWidth: true
                // Shown, never typed into: the device keyboard stays closed.
                readOnly: true
                activeFocusOnPress: false
                activeFocusOnTab: false
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textColor
                text: KeyboardController.targetText
                leftPadding: clearButton.width + Theme.spacingSmall
                rightPadding: backspaceButton.width

                Button {
                    id: clearButton
                    objectName: "keyboardClear"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    focusPolicy: Qt.NoFocus
                    text: qsTr("clear")
                    font.capitalization: Font.MixedCase
                    Material.foreground: Theme.dangerColor
                    onClicked: KeyboardController.clear()
                }
                IconButton {
                    id: backspaceButton
                    objectName: "keyboardBackspace"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.NoFocus
                    iconName: "backspace"
                    accessibleName: qsTr("Backspace")
                    color: Theme.dangerColor
                    onClicked: KeyboardController.backspace()
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            Repeater {
                model: PlayerStateController.keyboardLayouts
                KeyboardKeyPage {
                    rowWidth: panel.rowWidth
                    keyHeight: panel.keyHeight
                }
            }
        }
    }
}
