pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core
import Tuneloft.Equalizer

// A slider of whole steps that stores each move and sends the whole equalizer once, when it
// is let go. A step from the keyboard or the wheel is a move and a release at once.
Slider {
    id: slider
    // Grey lines across the track at equal spacing.
    property int graduations: 5
    // Shown by the thumb while it is held.
    property string valueText

    signal movedTo(real value)

    stepSize: 1
    snapMode: Slider.SnapAlways
    focusPolicy: Qt.StrongFocus
    // A screen reader reads a slider's range under these names.
    readonly property real minimumValue: Math.min(from, to)
    readonly property real maximumValue: Math.max(from, to)

    onMoved: {
        movedTo(value)
        if (!pressed)
            EqualizerController.sendValues()
    }
    onPressedChanged: {
        if (!pressed) {
            movedTo(value)
            EqualizerController.sendValues()
        }
    }

    readonly property bool isVertical: orientation === Qt.Vertical
    readonly property int trackThickness: 6
    // The track and its lines are dark and plain so the thumb in the theme colour stands out.
    readonly property color trackColor: "#424242"
    readonly property color graduationColor: "#9e9e9e"
    readonly property color outlineColor: "#212121"

    implicitWidth: isVertical ? 32 : 200
    implicitHeight: isVertical ? 200 : 32

    background: Rectangle {
        x: slider.leftPadding + (slider.isVertical ? (slider.availableWidth - width) / 2 : 0)
        y: slider.topPadding + (slider.isVertical ? 0 : (slider.availableHeight - height) / 2)
        width: slider.isVertical ? slider.trackThickness : slider.availableWidth
        height: slider.isVertical ? slider.availableHeight : slider.trackThickness
        radius: 2
        color: slider.trackColor

        Repeater {
            model: slider.graduations
            Rectangle {
                required property int index
                readonly property real at: slider.graduations > 1 ? index / (slider.graduations - 1) : 0.5
                color: slider.graduationColor
                width: slider?.isVertical ? parent.width + 6 : 1
                height: slider?.isVertical ? 1 : parent.height + 6
                x: slider?.isVertical ? -3 : Math.min(parent.width - 1, at * parent.width)
                y: slider?.isVertical ? Math.min(parent.height - 1, at * parent.height) : -3
            }
        }
    }

    handle: Rectangle {
        x: slider.leftPadding + (slider.isVertical ? (slider.availableWidth - width) / 2
                                                 : slider.visualPosition * (slider.availableWidth - width))
        y: slider.topPadding + (slider.isVertical ? slider.visualPosition * (slider.availableHeight - height)
                                                : (slider.availableHeight - height) / 2)
        implicitWidth: slider.isVertical ? 24 : 14
        implicitHeight: slider.isVertical ? 14 : 24
        color: Theme.accent
        border.width: 1
        border.color: slider.outlineColor
    }

    // The value in words beside the thumb while it is held.
    Rectangle {
        objectName: "valueLabel"
        visible: slider.pressed
        z: 1
        x: slider.handle.x + (slider.handle.width - width) / 2
        y: slider.handle.y - height - 4
        width: valueLabel.implicitWidth + 8
        height: valueLabel.implicitHeight + 4
        radius: 3
        color: Theme.accent
        PlainText {
            id: valueLabel
            anchors.centerIn: parent
            text: slider.valueText
            color: slider.outlineColor
            font.pixelSize: 11
        }
    }
}
