import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// A row of the item menu: an optional icon of the icon font before the label.
MenuItem {
    id: entry
    property string glyph
    property color glyphColor: Theme.textColor
    // An entry that switches something on or off, told as a tick to a screen reader; not
    // `checkable`, which would toggle by itself and lose the state the player reports.
    property bool tickable: false
    property bool ticked: false

    Accessible.role: entry.tickable ? Accessible.CheckBox : Accessible.MenuItem
    Accessible.checkable: entry.tickable
    Accessible.checked: entry.ticked

    // Hidden entries take no room in the menu.
    height: visible ? implicitHeight : 0

    contentItem: Row {
        spacing: Theme.spacing
        MaterialIcon {
            visible: entry.glyph !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: entry.glyph
            color: entry.glyphColor
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            textFormat: Text.PlainText
            color: Theme.textColor
        }
    }
}
