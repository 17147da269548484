import QtQuick
import QtQuick.Controls
import Tuneloft.Core

// How names match ("start", "contain", "end"), showing the setting: a small button that opens
// a menu, so a search field keeps its width on a phone. A choice is reported; the owner decides
// what it changes and sends.
IconButton {
    id: box

    signal chosen(string method)
    signal activated(int index)

    readonly property var model: ["start", "contain", "end"]
    readonly property int currentIndex: Math.max(0, model.indexOf(AppSettings.settings.searchmethod))
    readonly property string currentText: model[currentIndex]
    // The methods as the user reads them; the stored and sent word stays the English one.
    readonly property var shownModel: [qsTr("start"), qsTr("contain"), qsTr("end")]
    readonly property string shownText: shownModel[currentIndex]

    iconName: "manage_search"
    iconSize: 20
    label: shownText
    padding: 2
    accessibleName: qsTr("Search method: %1").arg(shownText)
    onClicked: menu.popup(box, 0, box.height)
    onActivated: index => box.chosen(box.model[index])

    Menu {
        id: menu
        objectName: "searchMethodMenu"
        MenuItem {
            objectName: "searchMethod_start"
            text: box.shownModel[0]
            checkable: true
            checked: box.currentIndex === 0
            onTriggered: {
                box.activated(0)
                // The tick follows the setting, not the tap.
                checked = Qt.binding(() => box.currentIndex === 0)
            }
        }
        MenuItem {
            objectName: "searchMethod_contain"
            text: box.shownModel[1]
            checkable: true
            checked: box.currentIndex === 1
            onTriggered: {
                box.activated(1)
                // The tick follows the setting, not the tap.
                checked = Qt.binding(() => box.currentIndex === 1)
            }
        }
        MenuItem {
            objectName: "searchMethod_end"
            text: box.shownModel[2]
            checkable: true
            checked: box.currentIndex === 2
            onTriggered: {
                box.activated(2)
                // The tick follows the setting, not the tap.
                checked = Qt.binding(() => box.currentIndex === 2)
            }
        }
    }
}
