pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Admin

// The flying text: the three switches of the player's ticker, the templates in rotation, and
// saving them on the player.
Item {
    id: tab
    objectName: "flyingTextTab"

    // Theme has no colour for "on"; the panel's state labels use Material green.
    readonly property color onColor: "#4CAF50"
    readonly property var flyingText: AdminController.flyingText

    signal saved()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            AdminOutlineButton {
                objectName: "randomColorButton"
                text: qsTr("Random Color")
                color: tab.flyingText.random_color ? tab.onColor : Theme.mutedColor
                onClicked: AdminController.toggleRandomColor()
            }
            Item { Layout.fillWidth: true }
            AdminOutlineButton {
                objectName: "animationButton"
                text: tab.flyingText.animation ? qsTr("Resume") : qsTr("Pause")
                color: tab.onColor
                onClicked: AdminController.toggleAnimation()
            }
            Item { Layout.fillWidth: true }
            AdminOutlineButton {
                objectName: "liveButton"
                text: qsTr("LIVE")
                color: tab.flyingText.isShow ? tab.onColor : Theme.mutedColor
                onClicked: AdminController.toggleLive()
            }
            Item { Layout.fillWidth: true }
        }

        ListView {
            objectName: "templateList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.spacingSmall
            model: AdminController.templates
            ScrollIndicator.vertical: ScrollIndicator {}
            delegate: AdminTemplateCard {
                width: ListView.view.width
            }
        }

        Button {
            id: saveButton
            objectName: "flyingTextSaveButton"
            Layout.alignment: Qt.AlignHCenter
            highlighted: true
            Accessible.name: qsTr("Save")
            onClicked: {
                if (AdminController.saveFlyingText())
                    tab.saved()
            }
            // Drawn plainly: the style's raised fill is a shader effect that not every renderer shows,
            // and the text on it is chosen for the accent.
            background: Rectangle {
                implicitWidth: 88
                implicitHeight: 40
                radius: Theme.radius
                color: saveButton.down ? Qt.darker(Theme.accent, 1.2) : Theme.accent
                border.width: saveButton.visualFocus ? 2 : 0
                border.color: Theme.textColor
            }
            contentItem: Row {
                spacing: Theme.spacingSmall
                MaterialIcon { name: "save"; size: 18; color: Theme.onAccent }
                PlainLabel { text: qsTr("Save"); font.pixelSize: 16; color: Theme.onAccent }
            }
        }
    }
}
