import QtQuick
import Tuneloft

// The keyboard's shortcuts and media keys on this window, and their list (F1 or ?).
Item {
    id: keys

    Component.onCompleted: KeyShortcuts.watch(keys.Window.window)

    Connections {
        target: KeyShortcuts
        function onHelpRequested() { help.open() }
    }

    ShortcutHelp {
        id: help
    }
}
