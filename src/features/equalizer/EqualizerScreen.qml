pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Equalizer

// The player's graphic equalizer, tempo and key. Values are stored as they move and sent
// together when a slider is let go; Karaoke and Reset wait for the player's new values.
Item {
    id: screen
    objectName: "equalizerScreen"

    // Width classes follow the window, not the main area; tests pass their own.
    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        EqualizerAppBar {
            Layout.fillWidth: true
            showBack: screen.phone
        }

        ListView {
            id: bandList
            objectName: "eqBands"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spacing
            orientation: ListView.Horizontal
            spacing: Theme.spacing
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // A band's slider takes vertical drags; sideways drags scroll the row.
            flickableDirection: Flickable.HorizontalFlick
            // Every band is made, also those out of view: Tab reaches only what exists, and a
            // band it reaches scrolls itself into view.
            cacheBuffer: 2000
            model: EqualizerController.bands
            delegate: BandCard {
                height: bandList.height
            }
            ScrollBar.horizontal: ScrollBar {}
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            spacing: Theme.spacing

            PitchPanel {
                objectName: "eqTempoPanel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                caption: qsTr("TEMPO & PITCH")
                spokenName: qsTr("Tempo and pitch")
                sliderName: "eqTempoSlider"
                stored: EqualizerController.tempo
                onMovedTo: (value) => EqualizerController.setTempo(value)
            }
            PitchPanel {
                objectName: "eqKeyPanel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                caption: qsTr("KEY")
                spokenName: qsTr("Key")
                sliderName: "eqKeySlider"
                stored: EqualizerController.key
                onMovedTo: (value) => EqualizerController.setKey(value)
            }
        }
    }
}
