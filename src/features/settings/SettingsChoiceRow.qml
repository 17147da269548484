import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A settings row whose control is a drop-down of fixed texts.
SettingsRow {
    id: row
    property string name
    property var choices: []
    // What each choice reads as; the stored value is the choice itself.
    property var shownChoices: choices
    property string value
    signal chosen(string value)

    Layout.fillWidth: true

    ComboBox {
        objectName: row.name + "Box"
        // Wide enough for its longest choice in the user's language.
        implicitContentWidthPolicy: ComboBox.WidestText
        implicitWidth: Math.max(120, implicitContentWidth + leftPadding + rightPadding)
        model: row.shownChoices
        currentIndex: row.choices.indexOf(row.value)
        // A stored value outside the list still shows.
        displayText: currentIndex >= 0 ? row.shownChoices[currentIndex] : row.value
        Accessible.name: row.label
        onActivated: (index) => row.chosen(row.choices[index])
    }
}
