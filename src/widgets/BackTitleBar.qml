import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft

// A screen's app bar: an optional back arrow that selects a fixed menu index, and its title.
ToolBar {
    id: bar
    property string title
    property bool showBack: true
    property int backIndex: ScreenTable.Login

    implicitHeight: Theme.toolBarHeight
    background: Rectangle { color: Theme.barShade }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: bar.showBack ? 0 : Theme.spacingLarge
        spacing: Theme.spacingSmall
        IconButton {
            objectName: "backButton"
            visible: bar.showBack
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            color: Theme.primary
            onClicked: TabletMainController.selectedMenuIndex = bar.backIndex
        }
        Label {
            objectName: "screenTitle"
            Layout.fillWidth: true
            text: bar.title
            color: Theme.primary
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
