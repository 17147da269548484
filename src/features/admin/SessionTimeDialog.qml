pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core

// Hours and minutes from now after which the session ends. OK hands the time on; Cancel
// drops it.
Dialog {
    id: dialog
    objectName: "sessionTimeDialog"

    property int hour: 0
    property int minute: 0
    readonly property int pickedHour: hours.currentIndex
    readonly property int pickedMinute: minutes.currentIndex
    signal picked(int hour, int minute)

    title: qsTr("Now + Choose Hours")
    modal: true
    Overlay.modal: DialogDim {}
    anchors.centerIn: Overlay.overlay
    // The style's shadowed background does not show in offscreen pictures; a plain one does,
    // on the surface the accent is made to read on.
    background: Rectangle { radius: 2; color: Theme.surfaceColor }
    header: DialogTitle { text: dialog.title }
    footer: DialogButtonBox { background: Item { implicitHeight: 52 } }
    standardButtons: Dialog.Ok | Dialog.Cancel

    onAboutToShow: {
        hours.currentIndex = hour
        minutes.currentIndex = minute
    }
    onAccepted: picked(hours.currentIndex, minutes.currentIndex)

    component Wheel: Tumbler {
        id: wheel
        Layout.preferredWidth: 64
        Layout.preferredHeight: 160
        visibleItemCount: 5
        // Inside an inline component, 6.4 does not wrap a delegate in a Component by itself.
        delegate: Component {
            PlainLabel {
                required property int index
                required property var modelData
                text: String(modelData).padStart(2, "0")
                font.pixelSize: 22
                color: index === wheel.currentIndex ? Theme.accent : Theme.secondaryTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
            }
        }
        // The mouse wheel turns it a step per notch (a notch is 120); touchpads send less
        // at a time, which adds up.
        WheelHandler {
            property real pending: 0
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                pending += event.angleDelta.y
                const steps = pending > 0 ? Math.floor(pending / 120) : Math.ceil(pending / 120)
                if (steps === 0)
                    return
                pending -= steps * 120
                // Wheel up shows earlier numbers, as dragging down does.
                wheel.currentIndex = ((wheel.currentIndex - steps) % wheel.count + wheel.count) % wheel.count
            }
        }
    }

    RowLayout {
        spacing: Theme.spacingLarge
        ColumnLayout {
            PlainLabel { text: qsTr("Hours"); Layout.alignment: Qt.AlignHCenter; color: Theme.hintTextColor }
            Wheel { id: hours; objectName: "sessionHours"; model: 24 }
        }
        PlainLabel { text: ":"; font.pixelSize: 22; color: Theme.textColor }
        ColumnLayout {
            PlainLabel { text: qsTr("Minutes"); Layout.alignment: Qt.AlignHCenter; color: Theme.hintTextColor }
            Wheel { id: minutes; objectName: "sessionMinutes"; model: 60 }
        }
    }
}
