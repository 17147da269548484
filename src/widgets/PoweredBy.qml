import QtQuick
import Tuneloft

// "Powered by ", the logo and " tuneloft " in the given colour: the foot of the splash and
// session-end screens.
Row {
    id: row
    property color nameColor: Theme.primary
    // Unset, the logo is scaled from its full size.
    property alias logoSourceSize: logo.sourceSize

    PlainLabel { text: "Powered by "; anchors.verticalCenter: parent.verticalCenter }
    Image {
        id: logo
        width: Theme.poweredByLogoSize
        height: Theme.poweredByLogoSize
        anchors.verticalCenter: parent.verticalCenter
        source: Theme.logo
        fillMode: Image.PreserveAspectFit
    }
    PlainLabel { text: " tuneloft "; color: row.nameColor; anchors.verticalCenter: parent.verticalCenter }
}
