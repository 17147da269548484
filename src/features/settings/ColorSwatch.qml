import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// A round colour to pick, with a check mark while it is the current choice.
AbstractButton {
    id: swatch
    property color swatchColor
    property bool current
    property int diameter: 40

    implicitWidth: diameter
    implicitHeight: diameter
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: swatch.clicked()
    Keys.onEnterPressed: swatch.clicked()

    background: Rectangle {
        radius: width / 2
        color: swatch.swatchColor
        border.width: swatch.visualFocus ? 3 : swatch.current ? 2 : 0
        border.color: Theme.textColor
    }
    contentItem: MaterialIcon {
        visible: swatch.current
        name: "check"
        size: swatch.diameter / 2
        // Dark marks on light shades, light marks on dark ones.
        color: swatch.swatchColor.hslLightness > 0.6 ? Theme.shadow : Theme.textColor
    }
}
