import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tuneloft.Core

// Stands in for a screen that is not available yet. On a phone, where there is no menu beside
// it, its bar leads back to the remote.
Page {
    id: placeholder
    property string name
    objectName: "placeholder_" + name
    background: null

    header: BackTitleBar {
        title: placeholder.name
        showBack: Responsive.isMobile(placeholder.Window.width)
    }

    PlainLabel {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Theme.spacingLarge)
        text: qsTr("Not available yet")
        elide: Text.ElideRight
        color: Theme.secondaryTextColor
    }
}
