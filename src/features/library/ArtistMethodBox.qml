import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tuneloft

// The search method ("start", "contain", "end"), showing the setting; a choice is reported,
// the owner decides what it changes and sends.
ComboBox {
    id: box

    signal chosen(string method)

    model: ["start", "contain", "end"]
    currentIndex: Math.max(0, model.indexOf(AppSettings.settings.searchmethod))
    implicitWidth: 110
    Material.foreground: Theme.textColor
    Accessible.name: qsTr("Search method")
    onActivated: index => box.chosen(box.model[index])
}
