pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// The groups of the current file as cards: a TV icon, the name, the channel count and an arrow.
ListView {
    id: list
    objectName: "channelGroupList"

    signal groupChosen(int row)

    clip: true
    spacing: Theme.spacingSmall
    activeFocusOnTab: true
    ScrollBar.vertical: ScrollBar {}
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Channel groups")

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var name
        required property var count
        objectName: "groupRow_" + index
        width: list.width
        activeFocusOnTab: true
        Accessible.name: String(row.name) + " " + String(row.count)
        onClicked: list.groupChosen(row.index)
        background: Rectangle {
            color: Theme.withAlpha(Theme.shadow, 0.55)
            radius: Theme.radius
            border.width: row.visualFocus ? 2 : 0
            border.color: Theme.primary
        }
        contentItem: Row { // qmllint disable deferred-property-id
            spacing: Theme.spacing
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "tv"
                color: Theme.primary
            }
            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: row.availableWidth - countLabel.implicitWidth - 2 * Theme.iconSize - 3 * Theme.spacing
                text: String(row.name)
                elide: Text.ElideRight
                font.bold: true
                color: Theme.textColor
            }
            PlainLabel {
                id: countLabel
                anchors.verticalCenter: parent.verticalCenter
                text: String(row.count)
                font.bold: true
                color: Theme.textColor
            }
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_forward_ios"
                color: Theme.textColor
            }
        }
    }
}
