pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tuneloft.Core

// The Material main colours and, under them, the shades of the one chosen. A tap on a main
// colour picks its 500 shade; a tap on a shade picks that shade.
ColumnLayout {
    id: picker
    property color current
    signal picked(color colour)

    readonly property var mains: [
        Material.Red, Material.Pink, Material.Purple, Material.DeepPurple, Material.Indigo,
        Material.Blue, Material.LightBlue, Material.Cyan, Material.Teal, Material.Green,
        Material.LightGreen, Material.Lime, Material.Yellow, Material.Amber, Material.Orange,
        Material.DeepOrange, Material.Brown, Material.Grey, Material.BlueGrey
    ]
    // What a screen reader calls each main colour, in the order above.
    readonly property var mainNames: [
        qsTr("Red"), qsTr("Pink"), qsTr("Purple"), qsTr("Deep purple"), qsTr("Indigo"),
        qsTr("Blue"), qsTr("Light blue"), qsTr("Cyan"), qsTr("Teal"), qsTr("Green"),
        qsTr("Light green"), qsTr("Lime"), qsTr("Yellow"), qsTr("Amber"), qsTr("Orange"),
        qsTr("Deep orange"), qsTr("Brown"), qsTr("Grey"), qsTr("Blue grey")
    ]
    // The shades by their usual numbers, lightest first.
    readonly property var shadeNumbers: [50, 100, 200, 300, 400, 500, 600, 700, 800, 900]
    readonly property var shades: [
        Material.Shade50, Material.Shade100, Material.Shade200, Material.Shade300, Material.Shade400,
        Material.Shade500, Material.Shade600, Material.Shade700, Material.Shade800, Material.Shade900
    ]
    // The main colour whose shades show: the one holding the current colour, if any.
    readonly property int mainIndex: findMain(current)

    function sameColour(a, b) {
        return String(a) === String(b)
    }
    function findMain(colour) {
        for (let m = 0; m < mains.length; ++m)
            for (let s = 0; s < shades.length; ++s)
                if (sameColour(Material.color(mains[m], shades[s]), colour))
                    return m
        return -1
    }

    spacing: Theme.spacingMedium

    GridLayout {
        columns: 5
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacing
        Layout.alignment: Qt.AlignHCenter
        Repeater {
            model: picker.mains.length
            ColorSwatch {
                required property int index
                objectName: "mainColour_" + index
                swatchColor: Material.color(picker.mains[index], Material.Shade500)
                current: picker.mainIndex === index
                Accessible.name: picker.mainNames[index]
                onClicked: picker.picked(swatchColor)
            }
        }
    }

    GridLayout {
        visible: picker.mainIndex >= 0
        Layout.alignment: Qt.AlignHCenter
        columns: 5
        columnSpacing: Theme.spacing + 8
        rowSpacing: Theme.spacingSmall
        Repeater {
            model: picker.mainIndex >= 0 ? picker.shades.length : 0
            ColorSwatch {
                required property int index
                objectName: "shade_" + index
                diameter: 32
                swatchColor: Material.color(picker.mains[picker.mainIndex], picker.shades[index])
                current: picker.sameColour(swatchColor, picker.current)
                Accessible.name: qsTr("%1 %2").arg(picker.mainNames[picker.mainIndex]).arg(picker.shadeNumbers[index])
                onClicked: picker.picked(swatchColor)
            }
        }
    }
}
