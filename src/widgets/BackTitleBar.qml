import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft

// A screen's app bar: an optional back arrow that selects a fixed menu index, and its title.
ToolBar {
    id: bar
    property string title
    property bool showBack: true
    property int backIndex: 10
    readonly property color themeColor: MyStorageController.settings.themeColor

    implicitHeight: 56
    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: bar.showBack ? 0 : 16
        spacing: 4
        IconButton {
            objectName: "backButton"
            visible: bar.showBack
            iconName: "arrow_back"
            accessibleName: qsTr("Back")
            color: bar.themeColor
            onClicked: TabletMainController.selectedMenuIndex = bar.backIndex
        }
        Label {
            objectName: "screenTitle"
            Layout.fillWidth: true
            text: bar.title
            color: bar.themeColor
            font.pixelSize: 16
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
