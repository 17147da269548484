import QtQuick
import Tuneloft.Core

// A screen's back keys: while enabled (its back arrow shows), Escape, Alt+Left and the
// platform's Back go back, and the main area's mouse back button does the same.
Shortcut {
    id: keys
    // Alt+Left is also the platform's Back on some desktops: listed once, each stays unambiguous.
    sequences: ["Esc", "Alt+Left", "Back"]
    onActivated: ShellController.back()
    onActivatedAmbiguously: ShellController.back()
    onEnabledChanged: ShellController.offerBack(keys, enabled)
    Component.onCompleted: ShellController.offerBack(keys, enabled)
}
