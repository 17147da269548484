import QtQuick
import QtQuick.Controls
import Tuneloft

// One menu row: an icon (glyph or picture), and the label while the menu is expanded.
// Highlighted while the selected index is one of the row's indices.
AbstractButton {
    id: row
    required property string label
    required property var indices
    property string glyph
    // A glyph with a colour of its own keeps it; others follow the highlight.
    property color glyphColor: "transparent"
    property url picture
    property bool expanded
    property int selectedIndex
    property color themeColor

    readonly property bool highlighted: indices.indexOf(selectedIndex) >= 0

    objectName: "menuRow_" + label
    width: 150
    height: 42
    activeFocusOnTab: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: label
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    background: Rectangle {
        color: row.highlighted ? Qt.rgba(row.themeColor.r, row.themeColor.g, row.themeColor.b, 0.1)
             : row.visualFocus ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        Rectangle {
            visible: row.highlighted
            width: 3
            height: parent.height
            color: row.themeColor
        }
        Rectangle {
            objectName: "menuRowDot"
            visible: row.highlighted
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
                color: row.glyphColor.a > 0 ? row.glyphColor : row.highlighted ? row.themeColor : "#ADAAAA"
            }
            Image {
                anchors.centerIn: parent
                visible: row.glyph === ""
                width: 30
                height: 30
                source: row.picture
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 60
                sourceSize.height: 60
            }
        }
        Label {
            visible: row.expanded
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            font.pixelSize: 12
            font.weight: row.highlighted ? Font.DemiBold : Font.Normal
            color: row.highlighted ? row.themeColor : "#B9B3B3"
            Behavior on color { ColorAnimation { duration: 200 } }
        }
    }
}
