import QtQuick
import Tuneloft
import "ScreenTable.js" as ScreenTable

// The main area: the screen of the selected menu index, created anew on every change of the
// index. A refresh of the navigation controller does not recreate it: screens bind to what they
// show, and recreating one on every playlist update would throw away what the user was doing.
Item {
    id: area
    objectName: "mainArea"

    readonly property int menuIndex: TabletMainController.selectedMenuIndex
    readonly property string screenName: ScreenTable.screenName(menuIndex)
    readonly property alias screen: loader.item

    ScreenComponents { id: components }

    // The screen of an index; one not built yet shows a placeholder with its name.
    function tabletGetScreen(index) {
        var c = components.byName[ScreenTable.screenName(index)]
        return c === undefined ? components.placeholder : c
    }

    function rebuild() {
        const index = TabletMainController.selectedMenuIndex
        loader.sourceComponent = undefined
        loader.name = ScreenTable.screenName(index)
        loader.sourceComponent = tabletGetScreen(index)
    }

    onMenuIndexChanged: rebuild()
    Component.onCompleted: rebuild()

    Loader {
        id: loader
        objectName: "mainAreaLoader"
        anchors.fill: parent
        // Read when a placeholder is made, which may be before screenName's binding catches up.
        property string name
        onLoaded: {
            if (item.hasOwnProperty("name") && item.objectName.indexOf("placeholder") === 0)
                item.name = loader.name
        }
    }
}
