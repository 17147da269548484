import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core

// Why the link to the server was lost, and the tries to get it back. It takes its own room
// at the top of the list (none while hidden), so it never covers a row.
Rectangle {
    id: notice
    objectName: "linkNotice"
    visible: ReconnectController.shown
    height: visible ? content.implicitHeight + 2 * Theme.spacing : 0
    color: Theme.barShade

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacingSmall

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            MaterialIcon {
                name: "link_off"
                size: 20
                color: Theme.dangerColor
            }
            PlainLabel {
                objectName: "linkLossText"
                Layout.fillWidth: true
                text: ReconnectController.lossText
                wrapMode: Text.Wrap
                color: Theme.textColor
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            IconButton {
                objectName: "linkNoticeDismiss"
                visible: !ReconnectController.retrying
                iconName: "close"
                color: Theme.secondaryTextColor
                accessibleName: qsTr("Dismiss")
                onClicked: ReconnectController.dismiss()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: ReconnectController.retrying
            spacing: Theme.spacing
            PlainLabel {
                objectName: "linkRetryText"
                Layout.fillWidth: true
                text: ReconnectController.retryText
                elide: Text.ElideRight
                color: Theme.secondaryTextColor
            }
            Button {
                objectName: "linkRetryCancel"
                flat: true
                text: qsTr("Cancel")
                activeFocusOnTab: true
                Accessible.name: qsTr("Cancel reconnecting")
                onClicked: ReconnectController.cancel()
            }
        }
        PlainLabel {
            objectName: "linkLastTryText"
            Layout.fillWidth: true
            visible: text !== ""
            text: ReconnectController.lastTryText === "" ? "" : qsTr("Last try: %1").arg(ReconnectController.lastTryText)
            wrapMode: Text.Wrap
            font.pixelSize: Theme.captionFontSize
            color: Theme.hintTextColor
        }
    }
}
