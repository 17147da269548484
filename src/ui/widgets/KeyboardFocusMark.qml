import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// The one focus mark of a window, over its popups too: it follows the keyboard focus to any
// control, so a control needs no mark of its own.
FocusFrame {
    objectName: "keyboardFocusMark"
    parent: Overlay.overlay
    z: 1000000

    FocusOutline {
        anchors.fill: parent
    }
}
