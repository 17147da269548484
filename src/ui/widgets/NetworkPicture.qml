import QtQuick
import QtQuick.Window
import Tuneloft

// A picture named by a network address, loaded and cached away from the interface thread.
// The placeholder shows while it loads; an address that is not http, or a picture that
// cannot be had, shows the default picture.
Item {
    id: picture

    property string address
    property url placeholderSource: "qrc:/assets/images/tv.png"
    property int fillMode: Image.PreserveAspectCrop
    // Rounded up, so that a view settling its width asks for one size, not one per pixel.
    readonly property size pictureSize: Qt.size(Math.ceil(width * Screen.devicePixelRatio / 32) * 32,
                                                Math.ceil(height * Screen.devicePixelRatio / 32) * 32)
    readonly property bool fetchable: NetworkPictures.fetchable(address)
    readonly property bool showsDefault: !fetchable
    readonly property bool settled: !fetchable || loaded.status === Image.Ready

    clip: true

    Image {
        id: loaded
        objectName: "networkPicture"
        anchors.fill: parent
        asynchronous: true
        fillMode: picture.fillMode
        source: picture.fetchable ? NetworkPictures.pictureUrl(picture.address, picture.pictureSize) : ""
        visible: status === Image.Ready
    }
    // The placeholder while loading, or the default picture: one item for either.
    Image {
        objectName: "pictureFallback"
        anchors.fill: parent
        asynchronous: true
        visible: !picture.fetchable || loaded.status !== Image.Ready
        fillMode: picture.fetchable ? Image.PreserveAspectFit : picture.fillMode
        sourceSize.width: picture.fetchable ? 128 : 256
        sourceSize.height: picture.fetchable ? 128 : 144
        source: !visible ? "" : picture.fetchable ? picture.placeholderSource : NetworkPictures.defaultPicture()
    }
}
