import QtQuick
import Tuneloft

// The screens' background picture: portrait on a phone width, landscape otherwise.
Image {
    // The width whose class picks the picture; a screen in the wide layout may pass the window's.
    property real layoutWidth: width

    fillMode: Image.PreserveAspectCrop
    source: Theme.background(layoutWidth)
    asynchronous: true
}
