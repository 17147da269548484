pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// The groups of the current file as a sideways strip of 200-wide buttons. A while after it is
// built (or the selection moves) it glides so that the selected group comes to the start. The
// strip owns its one timer: a rebuild restarts it, and it ends with the strip.
ListView {
    id: strip
    objectName: "channelGroupStrip"

    property int selectedIndex: -1
    readonly property int buttonWidth: 200

    signal groupChosen(int row)

    // Where the selected group's button starts, kept inside the strip's scroll range.
    function targetX() {
        const wanted = strip.buttonWidth * Math.max(0, strip.selectedIndex)
        return Math.max(0, Math.min(wanted, strip.contentWidth - strip.width))
    }

    orientation: ListView.Horizontal
    clip: true
    spacing: 0
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: true
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Channel groups")

    onCountChanged: glideDelay.restart()
    onSelectedIndexChanged: glideDelay.restart()
    Component.onCompleted: glideDelay.restart()

    Timer {
        id: glideDelay
        objectName: "glideDelay"
        interval: 3000
        onTriggered: {
            glide.to = strip.targetX()
            glide.restart()
        }
    }
    NumberAnimation {
        id: glide
        target: strip
        property: "contentX"
        duration: 2000
        easing.type: Easing.InQuad
    }

    delegate: Button {
        id: groupButton
        required property int index
        required property var name
        required property var count
        objectName: "groupButton_" + index
        width: strip.buttonWidth
        height: strip.height
        flat: true
        activeFocusOnTab: true
        Accessible.name: String(groupButton.name) + " " + String(groupButton.count)
        onClicked: strip.groupChosen(groupButton.index)
        background: Rectangle {
            color: "transparent"
            radius: 4
            border.width: groupButton.visualFocus ? 2 : 1
            border.color: groupButton.visualFocus ? Theme.primary : Theme.dividerColor
        }
        contentItem: Row { // qmllint disable deferred-property-id
            spacing: 2
            MaterialIcon {
                visible: groupButton.index === strip.selectedIndex
                anchors.verticalCenter: parent.verticalCenter
                name: "check"
                size: 16
                color: Theme.textColor
            }
            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, groupButton.width - countLabel.implicitWidth - 30)
                text: String(groupButton.name)
                elide: Text.ElideRight
                color: Theme.textColor
            }
            PlainLabel {
                id: countLabel
                anchors.verticalCenter: parent.verticalCenter
                text: " [" + String(groupButton.count) + "]"
                font.pixelSize: Theme.captionFontSize
                color: "#00BCD4"
            }
        }
    }
}
