import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The raised card behind the desktop's main area. Loaded by address only where shadows are
// drawn, so that the software renderer's start never reads the shadow's files.
Pane {
    padding: 0
    Material.elevation: 4
}
