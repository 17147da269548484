pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Remote

// The player's video and audio libraries, one tab each; a tap opens a library in the browser.
Item {
    id: screen
    objectName: "libraryScreen"

    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LibraryTopRow {
            Layout.fillWidth: true
            onPowerRequested: powerOff.confirmPoerOff()
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            LibraryEntryList {
                objectName: "videoLibraries"
                listName: qsTr("Video libraries")
                model: LibraryContentController.videoLibraries
                glyph: "movie"
                emptyText: qsTr("No Video Library DATA!")
            }
            LibraryEntryList {
                objectName: "audioLibraries"
                listName: qsTr("Audio libraries")
                model: LibraryContentController.audioLibraries
                glyph: "music_note"
                emptyText: qsTr("No Audio Library DATA!")
            }
        }

        TabBar {
            id: tabs
            objectName: "libraryTabs"
            Layout.alignment: Qt.AlignHCenter
            Material.accent: Theme.primary
            background: Item {}
            LibraryTabButton {
                objectName: "libraryTabVideo"
                glyph: "movie"
                accessibleName: qsTr("Video libraries")
            }
            LibraryTabButton {
                objectName: "libraryTabAudio"
                glyph: "music_note"
                accessibleName: qsTr("Audio libraries")
            }
        }

        MiniMobileRemoteBar {
            Layout.alignment: Qt.AlignHCenter
            visible: screen.phone && PlayerStateController.playlistCount > 0
        }
    }

    PowerOffDialog {
        id: powerOff
    }
}
