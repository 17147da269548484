import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core

// A failed load: the error, Retry, and optionally Go Back.
Item {
    id: view
    objectName: "videoErrorView"
    property string message
    property color messageColor: Theme.dangerColor
    property bool showGoBack: false

    signal retry()
    signal goBack()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 520)
        spacing: Theme.spacing
        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "error"
            size: 50
            color: Theme.dangerColor
        }
        PlainLabel {
            objectName: "videoErrorMessage"
            Layout.fillWidth: true
            text: view.message
            color: view.messageColor
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "videoRetry"
            Layout.alignment: Qt.AlignHCenter
            id: retryButton
            text: qsTr("Retry")
            // Drawn here: the style's raised panel needs effects the software renderer lacks.
            background: Rectangle {
                implicitWidth: 96
                implicitHeight: 40
                radius: Theme.radius
                color: retryButton.down ? Qt.darker(Theme.infoColor, 1.2) : Theme.infoColor
                border.width: retryButton.visualFocus ? 2 : 0
                border.color: Theme.textColor
            }
            contentItem: PlainLabel {
                text: retryButton.text
                color: Theme.textColor
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            activeFocusOnTab: true
            Accessible.name: text
            onClicked: view.retry()
        }
        Button {
            objectName: "videoGoBack"
            Layout.alignment: Qt.AlignHCenter
            visible: view.showGoBack
            flat: true
            text: qsTr("Go Back")
            activeFocusOnTab: true
            Accessible.name: text
            onClicked: view.goBack()
        }
    }
}
