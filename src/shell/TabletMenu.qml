pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// The collapsible menu of the tablet and desktop layouts: a card with a scrolling list of rows.
// Which rows show follows the feature map and the admin flag as they change.
RaisedPane {
    id: menu
    objectName: "tabletMenu"
    padding: 0
    width: ShellController.menuCollapsed ? Theme.menuCollapsedWidth : expandedWidth

    // As wide as its longest label needs (a longer language), within the theme's bounds.
    readonly property int expandedWidth: Math.min(Theme.menuExpandedMaxWidth,
        Math.max(Theme.menuExpandedWidth, Math.ceil(longestLabel) + 7 + 20 + 12 + 22
                                          + Theme.menuExpandedWidth - Theme.menuRowWidth))
    property real longestLabel: 0

    function measureLabels() {
        let widest = 0
        for (let i = 0; i < labelWidths.count; ++i) {
            const m = labelWidths.itemAt(i)
            if (m)
                widest = Math.max(widest, m.implicitWidth)
        }
        longestLabel = widest
    }

    readonly property color themeColor: Theme.accent

    NavigationModel {
        id: rows
        placement: NavigationModel.Menu
    }

    // Every row's label measured, shown or not yet built by the list, as the highlighted row
    // draws it (the widest weight).
    Item {
        visible: false
        Repeater {
            id: labelWidths
            model: rows
            delegate: Text {
                required property string label
                text: label
                font.pixelSize: 12
                font.weight: Font.DemiBold
                onImplicitWidthChanged: menu.measureLabels()
            }
            onItemAdded: menu.measureLabels()
            onItemRemoved: menu.measureLabels()
        }
    }

    ListView {
        id: list
        objectName: "menuList"
        anchors.fill: parent
        clip: true
        model: rows
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        // Tab follows the order of the rows: a row the player switches on later is made last,
        // so the rows are stacked in menu order whenever the list changes.
        function restack() {
            const rows = []
            for (let i = 0; i < list.count; ++i)
                rows.push(list.itemAtIndex(i))
            TabOrder.arrange(rows)
        }
        onCountChanged: restackTimer.restart()
        Timer {
            id: restackTimer
            interval: 0
            onTriggered: list.restack()
        }
        // A short window hides the last rows: the bar stays on screen to say there are more.
        ScrollBar.vertical: ScrollBar {
            objectName: "menuScrollBar"
            policy: list.contentHeight > list.height + 0.5 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        delegate: Column {
            id: entry
            required property int index
            required property int menuIndex
            required property string label
            required property string glyph
            required property string glyphColor
            required property string picture
            required property bool dividerBefore
            required property bool logout
            width: list.width
            Component.onCompleted: restackTimer.restart()

            Rectangle {
                visible: entry.dividerBefore
                width: parent.width
                height: 1
                color: Theme.dividerColor
            }
            MenuRow {
                label: entry.label
                glyph: entry.glyph
                glyphColor: entry.glyphColor === "" ? "transparent" : entry.glyphColor
                picture: entry.picture
                expanded: !ShellController.menuCollapsed
                highlighted: ShellController.selectedMenuGroup === entry.menuIndex
                themeColor: menu.themeColor
                onClicked: {
                    if (rows.activate(entry.index) === NavigationModel.LogoutRequested)
                        WebsocketController.wsLogout()
                }
            }
        }
    }
}
