import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft

// The equalizer's app bar: back (phone), title, and the Karaoke and Reset presets.
ToolBar {
    id: bar
    property bool showBack: true

    implicitHeight: Theme.toolBarHeight
    background: Rectangle { color: Theme.barShade }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: bar.showBack ? 0 : Theme.spacingLarge
        anchors.rightMargin: Theme.spacing
        spacing: Theme.spacingSmall
        IconButton {
            objectName: "backButton"
            visible: bar.showBack
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            color: Theme.primary
            onClicked: ShellController.back()
        }
        PlainLabel {
            objectName: "screenTitle"
            Layout.fillWidth: true
            text: qsTr("Equalizer, Tempo & Key")
            color: Theme.primary
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            elide: Text.ElideRight
        }
        PresetButton {
            objectName: "eqKaraoke"
            glyph: "mic"
            text: qsTr("Karaoke")
            onClicked: EqualizerController.karaoke()
        }
        PresetButton {
            objectName: "eqReset"
            glyph: "restart_alt"
            text: qsTr("Reset")
            onClicked: EqualizerController.reset()
        }
    }
}
