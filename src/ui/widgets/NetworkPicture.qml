import QtQuick
import QtQuick.Window
import Tuneloft.Core

// A picture named by a network address, loaded and cached away from the interface thread.
// The placeholder shows while it loads; an address that is not http, or a picture that
// cannot be had, shows the default picture.
Item {
    id: picture

    property string address
    property url placeholderSource: "qrc:/assets/images/tv.png"
    property int fillMode: Image.PreserveAspectCrop
    // Asks for the box's own size in whole device pixels, so the picture is drawn unscaled (the
    // costly part of a frame for the software renderer); meant for a view of fixed-size cells.
    // Otherwise rounded up, so that a view settling its width asks for one size, not one per pixel.
    property bool exactSize: false
    readonly property size boxSize: Qt.size(Math.round(width * Screen.devicePixelRatio),
                                            Math.round(height * Screen.devicePixelRatio))
    readonly property size pictureSize: picture.exactSize ? picture.boxSize
                                                          : Qt.size(Math.ceil(picture.boxSize.width / 32) * 32,
                                                                    Math.ceil(picture.boxSize.height / 32) * 32)
    readonly property bool fetchable: NetworkPictures.fetchable(address)
    readonly property bool showsDefault: !fetchable
    readonly property bool settled: !fetchable || loaded.status === Image.Ready

    // Cropped and fitted pictures stay inside the box on their own; a clip costs every frame.
    clip: picture.fillMode !== Image.PreserveAspectCrop && picture.fillMode !== Image.PreserveAspectFit

    Image {
        id: loaded
        objectName: "networkPicture"
        anchors.fill: parent
        asynchronous: true
        fillMode: picture.fillMode
        source: picture.fetchable ? NetworkPictures.pictureUrl(picture.address, picture.pictureSize) : ""
        visible: status === Image.Ready
    }
    // The placeholder while loading, or the default picture: one item for either, decoded at
    // the asked size once the box has one.
    Image {
        objectName: "pictureFallback"
        anchors.fill: parent
        asynchronous: true
        visible: !picture.fetchable || loaded.status !== Image.Ready
        fillMode: picture.fetchable ? Image.PreserveAspectFit : picture.fillMode
        sourceSize.width: picture.pictureSize.width
        sourceSize.height: picture.pictureSize.height
        source: !visible || picture.boxSize.width <= 0 || picture.boxSize.height <= 0 ? ""
              : picture.fetchable ? picture.placeholderSource : NetworkPictures.defaultPicture()
    }
}
