import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tuneloft

// The narrow strip between the main area and the side playlist: shows or hides it,
// on tablet and desktop widths only.
AbstractButton {
    id: strip
    objectName: "togglePlaylistButton"
    // The window's width decides the layout class; the main screen may pass its own.
    property real layoutWidth: Window.width

    implicitWidth: 15
    implicitHeight: Window.height - 60
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: TabletMainController.sidePlaylist ? "Hide playlist" : "Show playlist"
    Keys.onReturnPressed: strip.clicked()
    Keys.onEnterPressed: strip.clicked()

    onClicked: {
        if (!Responsive.isMobile(layoutWidth))
            TabletMainController.toggleSidePlaylist()
    }

    contentItem: Text {
        objectName: "togglePlaylistIcon"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: "Material Icons"
        font.pixelSize: 15
        color: "grey"
        text: TabletMainController.sidePlaylist ? "arrow_forward_ios" : "arrow_back_ios"
    }
    padding: 0
    background: Rectangle {
        color: strip.visualFocus ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    }
}
