pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tuneloft.Core
import Tuneloft.Library
import Tuneloft.Remote

// The artist filter of the open library: search, page through and pick artists; each pick
// asks the library browser's first page again with the new selection.
Item {
    id: screen
    objectName: "artistScreen"

    // Width classes follow the window, not the main area; tests pass their own.
    property real layoutWidth: Window.width
    readonly property bool phone: Responsive.isMobile(layoutWidth)
    readonly property bool keyboardShown: Responsive.isDesktop(layoutWidth) && LibraryDetailController.keyboardShown
                                          && PlayerStateController.keyboardLayouts.count > 0

    ScreenBackground {
        anchors.fill: parent
        layoutWidth: screen.layoutWidth
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            id: bar
            Layout.fillWidth: true
            implicitHeight: Theme.toolBarHeight
            background: Rectangle { color: Theme.barShade }

            RowLayout {
                anchors.fill: parent
                spacing: Theme.spacingSmall

                IconButton {
                    objectName: "artistBack"
                    iconName: "arrow_back"
                    accessibleName: qsTr("Back")
                    color: Theme.primary
                    onClicked: ShellController.back()
                }
                ArtistMethodBox {
                    objectName: "artistMethod"
                    onChosen: method => ArtistsController.chooseSearchMethod(method)
                }
                ArtistSearchBox {
                    id: searchBox
                    Layout.fillWidth: true
                }
                ArtistPaginator {
                    visible: !screen.phone
                }
                KeyboardToggleButton {
                    visible: !screen.phone && PlayerStateController.keyboardLayouts.count > 0
                }
            }
            BackShortcut {}
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ArtistGrid {
                    anchors.fill: parent
                    onTapped: searchBox.release()
                }
                ListStatus {
                    objectName: "artistStatus"
                    anchors.fill: parent
                    model: ArtistsController.artistPage
                    emptyText: ArtistsController.artistSearchText !== ""
                               ? qsTr("No artist matches “%1”").arg(ArtistsController.artistSearchText)
                               : qsTr("No artists in this library")
                }
            }
            KeyboardScreen {
                visible: screen.keyboardShown
                Layout.preferredWidth: implicitWidth
                Layout.fillHeight: true
            }
        }

        // Black with rounded top corners and a glow in the theme colour.
        Item {
            objectName: "artistPhonePager"
            visible: screen.phone
            Layout.fillWidth: true
            Layout.preferredHeight: 50 + glow.border.width
            clip: true

            Rectangle {
                id: glow
                anchors.fill: parent
                anchors.bottomMargin: -radius
                radius: Theme.radius * 3
                color: Theme.shadow
                border.width: 2
                border.color: Theme.withAlpha(Theme.primary, 0.6)
            }
            ArtistPaginator {
                anchors.centerIn: parent
            }
        }
    }
}
