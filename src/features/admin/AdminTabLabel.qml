import QtQuick
import QtQuick.Layouts
import Tuneloft.Core

// A tab's caption: its glyph over its label, in the theme colour while the tab is shown.
ColumnLayout {
    id: caption
    property string glyph
    property string label
    property bool current

    spacing: 0
    MaterialIcon {
        Layout.alignment: Qt.AlignHCenter
        name: caption.glyph
        color: caption.current ? Theme.accent : Theme.secondaryTextColor
    }
    PlainText {
        Layout.alignment: Qt.AlignHCenter
        text: caption.label
        color: caption.current ? Theme.accent : Theme.secondaryTextColor
        font.pixelSize: 12
    }
}
