import QtQuick
import Tuneloft.Core
import Tuneloft.Playlist
import Tuneloft.Remote

// One entry of the current playlist: number and play state, title with the watched badge,
// position and file name, a drag handle and the menu button. The row never reorders itself:
// a drop reports the gap it ended over and the card returns to its place.
Item {
    id: row

    required property int index
    required property string title
    required property string filepath

    // Set by the list: whether this row is the one playing, and the drag state it shows.
    property bool playingRow: false
    property bool showFileName: false
    property bool watched: false

    readonly property alias menuAnchor: menuButton

    signal menuRequested(Item anchor)
    signal dragMoved(real centreY)
    signal dropped(real centreY)
    signal tapped()

    objectName: "playlistRow_" + index
    height: PlaylistController.rowHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: (row.index + 1) + " " + row.title
    z: handleArea.drag.active ? 2 : 0

    GradientCard {
        id: card
        width: row.width
        height: row.height - 2
        selected: row.playingRow

        MouseArea {
            anchors.fill: parent
            onClicked: row.tapped()
        }

        Item {
            id: leading
            width: PlaylistController.rowHeight
            height: parent.height
            PlainLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 2
                text: row.index + 1
                color: Theme.primary
                font.pixelSize: 20
                font.bold: true
            }
            // Touch-sized; not a tab stop, as Enter on the focused row plays it.
            IconButton {
                objectName: "rowPlay_" + row.index
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                padding: 0
                activeFocusOnTab: false
                focusPolicy: Qt.NoFocus
                iconSize: 22
                iconName: row.playingRow && PlaylistController.playing ? "pause" : "play_arrow"
                color: row.playingRow && PlaylistController.playing ? Theme.primary : Theme.faintTextColor
                accessibleName: row.playingRow ? qsTr("Play or pause %1").arg(row.title) : qsTr("Play %1 now").arg(row.title)
                onClicked: PlaylistController.playRow(row.index)
            }
        }

        Column {
            anchors.left: leading.right
            anchors.right: trailing.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Row {
                width: parent.width
                spacing: Theme.spacingSmall
                PlainLabel {
                    objectName: "rowTitle"
                    width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + parent.spacing : 0))
                    text: row.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.textColor
                    font.pixelSize: 13
                    font.bold: true
                }
                Rectangle {
                    id: badge
                    objectName: "watchedBadge"
                    visible: row.watched
                    width: badgeText.implicitWidth + 6
                    height: badgeText.implicitHeight + 2
                    color: Theme.primary
                    PlainLabel {
                        id: badgeText
                        anchors.centerIn: parent
                        text: WatchedItems.shownMarker
                        textFormat: Text.PlainText
                        color: Theme.textColor
                        font.pixelSize: 9
                    }
                }
            }
            PlainLabel {
                objectName: "rowPosition"
                visible: row.playingRow
                text: row.playingRow ? RemoteControlViewModel.positionText : ""
                color: Theme.primary
                font.pixelSize: 11
            }
            PlainLabel {
                objectName: "rowFileName"
                visible: row.showFileName
                width: parent.width
                text: row.showFileName ? PlaylistController.fileName(row.filepath) : ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: Theme.mutedColor
                font.pixelSize: 11
            }
        }

        Row {
            id: trailing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            MaterialIcon {
                id: handle
                objectName: "rowDragHandle"
                width: Theme.touchTarget
                height: card.height
                name: "drag_handle"
                color: Theme.faintTextColor
                MouseArea {
                    id: handleArea
                    anchors.fill: parent
                    cursorShape: Qt.SizeVerCursor
                    // The list must not take the gesture for a flick.
                    preventStealing: true
                    drag.target: card
                    drag.axis: Drag.YAxis
                    onPositionChanged: if (drag.active) row.dragMoved(row.y + card.y + card.height / 2)
                    onReleased: {
                        if (card.y !== 0)
                            row.dropped(row.y + card.y + card.height / 2)
                        card.y = 0
                    }
                    onCanceled: card.y = 0
                }
            }
            // Centred like the handle beside it.
            CardMenuButton {
                id: menuButton
                objectName: "rowMenu_" + row.index
                anchors.verticalCenter: parent.verticalCenter
                itemName: String(row.title)
                onActivated: row.menuRequested(menuButton)
            }
        }
    }
}
