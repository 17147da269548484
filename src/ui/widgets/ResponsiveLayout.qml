import QtQuick
import Tuneloft.Core

// Shows one of three components by the width available to it.
Item {
    id: layout
    property Component phone
    property Component tablet
    property Component desktop
    readonly property int widthClass: Responsive.widthClass(width)
    readonly property alias item: loader.item

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: layout.widthClass === 0 ? layout.phone
                       : layout.widthClass === 1 ? layout.tablet : layout.desktop
    }
}
