import QtQuick
import Tuneloft.Core

// The screens' background picture: portrait on a phone width, landscape otherwise.
Image {
    id: background
    // The width whose class picks the picture: the window's unless a screen passes its own.
    property real layoutWidth: Window.width

    // Nothing until the width is known, so the other picture is never decoded on the way.
    readonly property url picture: layoutWidth > 0 ? Theme.background(layoutWidth) : ""

    // The pictures are soft gradients: decoded at half their size (a quarter of the memory)
    // and stretched, they look the same. The size is set with the picture and the old one let
    // go first, so that neither is decoded at the other's size.
    function choose() {
        source = ""
        sourceSize = Responsive.isMobile(layoutWidth) ? Qt.size(360, 640) : Qt.size(640, 360)
        source = picture
    }

    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    onPictureChanged: choose()
    Component.onCompleted: choose()
}
