import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core

// The player let a request go unanswered: say so, and offer to send it again. Opaque, so it
// reads the same over any background.
Rectangle {
    id: band

    // What a screen reader says Retry does, and the names tests find the parts by.
    property string retryName: qsTr("Retry")
    property string retryDescription
    property string textObjectName
    property string retryObjectName

    signal retryClicked()

    implicitHeight: row.implicitHeight + 2 * Theme.spacing
    color: Theme.surfaceColor

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingLarge
        anchors.rightMargin: Theme.spacing
        spacing: Theme.spacing
        PlainLabel {
            objectName: band.textObjectName
            Layout.fillWidth: true
            text: qsTr("The player did not answer.")
            wrapMode: Text.Wrap
            color: Theme.textColor
        }
        Button {
            id: retry
            objectName: band.retryObjectName
            text: qsTr("Retry")
            activeFocusOnTab: true
            Accessible.name: band.retryName
            Accessible.description: band.retryDescription
            onClicked: band.retryClicked()
            background: Rectangle {
                implicitWidth: 88
                implicitHeight: Theme.touchTarget
                radius: Theme.radius
                color: retry.down ? Theme.pressTint : retry.hovered || retry.visualFocus ? Theme.hoverTint
                                                                                        : "transparent"
                border.width: retry.visualFocus ? 2 : 1
                border.color: retry.visualFocus ? Theme.primary : Theme.dividerColor
            }
            contentItem: PlainLabel {
                text: retry.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.bold: true
                color: Theme.textColor
            }
        }
    }
}
