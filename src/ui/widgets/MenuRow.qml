import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// One menu row: an icon (glyph or picture), and the label while the menu is expanded.
AbstractButton {
    id: row
    required property string label
    property string glyph
    // A glyph with a colour of its own keeps it; others follow the highlight.
    property color glyphColor: "transparent"
    property url picture
    property bool expanded
    property bool highlighted
    property color themeColor

    objectName: "menuRow_" + label
    // The tappable (and accessible) box is what the menu shows: 54 collapsed, the menu's width
    // less the scroll bar's room expanded.
    width: !parent ? Theme.menuRowWidth
         : expanded ? Math.max(0, parent.width - (Theme.menuExpandedWidth - Theme.menuRowWidth)) : parent.width
    // Room beside the label: padding, icon and spacing before it, the highlight dot after.
    readonly property int labelRoom: 7 + 20 + 12 + 22
    readonly property bool labelCut: expanded && labelMetrics.advanceWidth > width - labelRoom
    height: Theme.menuRowHeight
    activeFocusOnTab: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: label
    // A label cut short shows whole in a tip (the accessible name has it whole).
    ToolTip.visible: row.labelCut && (row.hovered || row.visualFocus)
    ToolTip.text: row.label
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    // The label's width in its widest weight (the highlighted row's).
    TextMetrics {
        id: labelMetrics
        text: row.label
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }

    background: Rectangle {
        color: row.highlighted ? Theme.withAlpha(row.themeColor, Theme.highlightOpacity)
             : row.visualFocus ? Theme.hoverTint : "transparent"
        Rectangle {
            visible: row.highlighted
            width: 3
            height: parent.height
            color: row.themeColor
        }
        Rectangle {
            objectName: "menuRowDot"
            visible: row.highlighted && row.expanded
            width: 6
            height: 6
            radius: 3
            color: row.themeColor
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    contentItem: Row {
        leftPadding: 7
        spacing: 12
        Item {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            MaterialIcon {
                anchors.fill: parent
                visible: row.glyph !== ""
                name: row.glyph
                size: 20
                color: row.glyphColor.a > 0 ? row.glyphColor : row.highlighted ? row.themeColor : Theme.menuIconColor
            }
            Image {
                anchors.centerIn: parent
                visible: row.glyph === ""
                width: 30
                height: 30
                source: row.picture
                fillMode: Image.PreserveAspectFit
                // Decoded at the size shown (the pictures are 512 px).
                sourceSize.width: width * Math.max(1, Screen.devicePixelRatio)
                sourceSize.height: height * Math.max(1, Screen.devicePixelRatio)
            }
        }
        Label {
            visible: row.expanded
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - row.labelRoom)
            elide: Text.ElideRight
            text: row.label
            font.pixelSize: 12
            font.weight: row.highlighted ? Font.DemiBold : Font.Normal
            color: row.highlighted ? row.themeColor : Theme.menuLabelColor
            Behavior on color { ColorAnimation { duration: 200 } }
        }
    }
}
