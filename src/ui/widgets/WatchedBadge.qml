import QtQuick
import Tuneloft.Core

// The watched marker's small badge.
Rectangle {
    objectName: "watchedBadge"
    width: badgeText.implicitWidth + 8
    height: badgeText.implicitHeight + 2
    radius: 3
    color: Theme.primary
    PlainLabel {
        id: badgeText
        anchors.centerIn: parent
        text: WatchedItems.shownMarker
        color: Theme.textColor
        font.pixelSize: 9
    }
}
