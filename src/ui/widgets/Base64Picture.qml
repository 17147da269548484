import QtQuick
import Tuneloft.Core

// A picture the player sent as Base64 text, decoded away from the interface thread. Without
// text, or when the text is not a picture, it shows the fallback picture instead.
Item {
    id: picture

    // The Base64 text; empty for none.
    property string base64
    property url fallbackSource: "qrc:/assets/images/thumbnail.png"
    property int fillMode: Image.PreserveAspectCrop
    // Cut to a circle (the fallback picture is shown as it is).
    property bool round: false
    // Decoded to fit this size: the item's, in device pixels. Until both sides are known
    // nothing is asked for, so each picture is decoded once, at its final size.
    property size sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)

    // The stored picture shown; set it instead of base64 for a picture already stored
    // (Base64Images.assetKey).
    property string pictureKey: base64 === "" ? "" : Base64Images.keyFor(base64)
    // Ready, or showing the fallback: nothing left to load.
    readonly property bool settled: decoded.status === Image.Ready || fallback.visible
    readonly property bool showsFallback: fallback.visible

    Image {
        id: decoded
        anchors.fill: parent
        asynchronous: true
        fillMode: picture.fillMode
        // The size travels in the address: one request per picture and size.
        source: Base64Images.pictureUrl(picture.pictureKey, picture.round, picture.sourceSize)
        visible: status === Image.Ready && !fallback.visible
    }
    Image {
        id: fallback
        anchors.fill: parent
        fillMode: picture.fillMode
        sourceSize.width: picture.sourceSize.width
        sourceSize.height: picture.sourceSize.height
        // Checked once the picture has loaded: a broken one loads as an empty picture.
        visible: picture.pictureKey === "" || decoded.status === Image.Error
                 || (decoded.status === Image.Ready && !Base64Images.decodes(picture.pictureKey))
        source: visible ? picture.fallbackSource : ""
    }
}
