import QtQuick
import QtQuick.Controls

// A vertical view for content that may not fit: it scrolls only when the content is taller
// than the view, and then keeps its scroll bar on screen so the user sees there is more.
// Give the content `height: Math.max(implicitHeight, <this>.height)` to let it spread out when
// there is room. The bar is a thin indicator that takes no taps: keep `barWidth` free at the
// right edge and nothing lies under it.
Flickable {
    id: view
    readonly property bool overflows: contentHeight > height + 0.5
    readonly property real barWidth: bar.width

    contentWidth: width
    contentHeight: contentItem.childrenRect.height
    clip: true
    interactive: overflows
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    ScrollBar.vertical: ScrollBar {
        id: bar
        objectName: "fitScrollBar"
        interactive: false
        policy: view.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }
}
