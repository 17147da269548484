import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A pane raised by a Material shadow of `level`. The software renderer draws no shadow, yet
// would keep pane-sized layers for one: there the pane lies flat.
Pane {
    property int level: 2
    Material.elevation: GraphicsInfo.api === GraphicsInfo.Software ? 0 : level
}
