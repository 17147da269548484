import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core

// The video screens' black app bar: back arrow, the source tag over the title, and the
// screen's actions on the right. Escape, Alt+Left and the platform's Back do what the arrow
// does, unless the video is full screen (then Escape leaves that first).
ToolBar {
    id: bar
    objectName: "videoAppBar"

    property string tag
    property color tagColor: Theme.infoColor
    property string title
    property bool titleLoading: false
    property bool keysEnabled: true
    default property alias actions: actionRow.data

    signal back()

    implicitHeight: Math.max(Theme.toolBarHeight, titleColumn.implicitHeight + Theme.spacing)
    background: Rectangle { color: Theme.shadow }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spacingSmall
        IconButton {
            objectName: "videoBackButton"
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            color: Theme.textColor
            onClicked: bar.back()
        }
        ColumnLayout {
            id: titleColumn
            Layout.fillWidth: true
            spacing: 0
            PlainLabel {
                objectName: "videoSourceTag"
                Layout.fillWidth: true
                text: bar.tag
                color: bar.tagColor
                font.pixelSize: 14
                font.bold: true
                elide: Text.ElideRight
            }
            PlainLabel {
                objectName: "videoTitle"
                Layout.fillWidth: true
                text: bar.title
                color: Theme.textColor
                font.pixelSize: 16
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            RowLayout {
                visible: bar.titleLoading
                spacing: Theme.spacingSmall
                BusyIndicator {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    running: bar.titleLoading
                }
                PlainLabel {
                    text: qsTr("Loading title...")
                    color: Theme.secondaryTextColor
                    font.pixelSize: Theme.captionFontSize
                }
            }
        }
        RowLayout {
            id: actionRow
            spacing: 0
        }
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        enabled: bar.keysEnabled
        onActivated: bar.back()
        onActivatedAmbiguously: bar.back()
    }
}
