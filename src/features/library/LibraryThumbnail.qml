import QtQuick
import Tuneloft.Core

// An item's picture, cropped to fill the box at its own aspect ratio: the player's thumbnail, or
// the logo picture when it has none or it does not decode; the watched marker sits in its
// lower left corner. Decoded off the interface thread, once per picture and size.
Item {
    id: thumb
    // The item's thumbnail role: the number 0, or the picture as Base64 text.
    property var thumbnail
    property bool watched: false

    readonly property string pictureKey: typeof thumb.thumbnail === "string" ? Base64Images.keyFor(thumb.thumbnail) : ""
    readonly property size boxSize: Qt.size(Math.round(thumb.width * Screen.devicePixelRatio),
                                            Math.round(thumb.height * Screen.devicePixelRatio))
    // Ready, or showing the logo: nothing left to load.
    readonly property bool settled: decoded.status === Image.Ready || fallback.visible

    Image {
        id: decoded
        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        // As wide as the box and free in height: a thumbnail of the box's aspect ratio comes out
        // at the box's own size, so drawing it never scales (the costly part of a frame).
        source: Base64Images.pictureUrl(thumb.pictureKey, false,
                                        Qt.size(thumb.boxSize.width, thumb.boxSize.height * 4))
        visible: status === Image.Ready && !fallback.visible
    }
    Image {
        id: fallback
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: thumb.boxSize.width
        sourceSize.height: thumb.boxSize.height
        // Checked once the picture has loaded: a broken one loads as an empty picture.
        visible: thumb.pictureKey === "" || decoded.status === Image.Error
                 || (decoded.status === Image.Ready && !Base64Images.decodes(thumb.pictureKey))
        source: visible ? "qrc:/assets/images/tuneloft.jpg" : ""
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
        PlainText {
            id: badgeText
            anchors.centerIn: parent
            text: WatchedItems.shownMarker
            color: Theme.textColor
            font.pixelSize: 9
        }
    }
}
