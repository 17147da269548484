import QtQuick
import Tuneloft.Core

// "Powered by ", the logo and " tuneloft " in the given colour: the foot of the splash and
// session-end screens.
Row {
    id: row
    property color nameColor: Theme.accent
    // Decoded at the size it is shown at; a caller may ask for a sharper one.
    property alias logoSourceSize: logo.sourceSize

    PlainLabel { text: qsTr("Powered by "); anchors.verticalCenter: parent.verticalCenter }
    Image {
        id: logo
        width: Theme.poweredByLogoSize
        height: Theme.poweredByLogoSize
        anchors.verticalCenter: parent.verticalCenter
        sourceSize.width: Theme.poweredByLogoSize
        sourceSize.height: Theme.poweredByLogoSize
        source: Theme.logo
        fillMode: Image.PreserveAspectFit
    }
    PlainLabel { text: qsTr(" tuneloft "); color: row.nameColor; anchors.verticalCenter: parent.verticalCenter }
}
