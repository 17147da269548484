import QtQuick
import QtQuick.Controls
import Tuneloft

// An item's picture: the player's thumbnail, or the logo picture when it has none or it does
// not decode; the watched marker sits in its lower left corner.
Item {
    id: thumb
    // The item's thumbnail role: the number 0, or the picture as Base64 text.
    property var thumbnail
    property bool watched: false

    clip: true

    Base64Picture {
        anchors.fill: parent
        base64: typeof thumb.thumbnail === "string" ? thumb.thumbnail : ""
        fallbackSource: "qrc:/assets/images/tuneloft.jpg"
    }

    Rectangle {
        objectName: "watchedBadge"
        visible: thumb.watched
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 2
        width: badgeText.implicitWidth + 6
        height: badgeText.implicitHeight + 2
        radius: 3
        color: Theme.primary
        Label {
            id: badgeText
            anchors.centerIn: parent
            text: WatchedItems.marker
            textFormat: Text.PlainText
            color: Theme.textColor
            font.pixelSize: 9
        }
    }
}
