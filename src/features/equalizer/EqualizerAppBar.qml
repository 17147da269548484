import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Equalizer

// The equalizer's app bar: back (phone), title, and the Karaoke and Reset presets.
ToolBar {
    id: bar
    property bool showBack: true
    // On a phone the presets put their captions under the icons, so the title keeps its room.
    readonly property bool compact: width < 560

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
            color: Theme.accent
            onClicked: ShellController.back()
        }
        PlainLabel {
            objectName: "screenTitle"
            Layout.fillWidth: true
            text: qsTr("Equalizer, Tempo & Key")
            color: Theme.accent
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            // Two lines rather than a cut title on the narrowest windows.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        PresetButton {
            objectName: "eqKaraoke"
            glyph: "mic"
            text: qsTr("Karaoke")
            stacked: bar.compact
            accessibleName: qsTr("Karaoke: ask the player for its karaoke settings")
            onClicked: EqualizerController.karaoke()
        }
        PresetButton {
            objectName: "eqReset"
            glyph: "restart_alt"
            text: qsTr("Reset")
            stacked: bar.compact
            accessibleName: qsTr("Reset: ask the player for its default settings")
            onClicked: EqualizerController.reset()
        }
    }

    BackShortcut {
        enabled: bar.showBack && bar.visible
    }
}
