import QtQuick
import Tuneloft

// The screens' background picture: portrait on a phone width, landscape otherwise.
Image {
    fillMode: Image.PreserveAspectCrop
    source: Responsive.isMobile(width) ? "qrc:/assets/images/bgp.jpg" : "qrc:/assets/images/bgl.jpg"
    asynchronous: true
}
