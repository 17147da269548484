import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuneloft.Core
import Tuneloft.Playback

// The player server's TV Mode page in a web view. Its texts are Burmese. The address is taken
// from the settings when the screen is made; while the page loads the screen says so instead of
// showing the view's blank page, and a page that fails or takes longer than 15 seconds shows why.
Page {
    id: screen
    objectName: "webViewScreen"
    background: Rectangle { color: Theme.pageColor }

    property url address
    property bool initialised: false
    property bool failed: false
    // Set from the view's creation until its first load ends.
    property bool pageLoading: false
    property string errorText
    // The player's own fixed texts for this page, the same in every language: kept out of the
    // catalogue on purpose, so a translation never replaces them.
    readonly property string startingText: "TV Mode ကို စတင်နေပါသည်..."
    readonly property string noViewText: "TV Mode ကို စတင်ရန် မအောင်မြင်ပါ"
    readonly property string failedText: "ဝမ်းနည်းပါတယ်၊ TV Mode ကို ဖွင့်၍မရပါ\n\nSetting ထဲက Port Number, Password\n\nမှန်/မမှန် စစ်ဆေးပြီး ပြန်စမ်းကြည့်ပါ"
    readonly property var view: viewLoader.item
    readonly property bool mobile: Responsive.isMobile(screen.width)
    property int loadLimitMs: 15000
    // The page's view; the web engine it needs is an optional package.
    property url viewPage: ShellParts.tvModeView
    property bool webEngineMissing: false

    header: BackTitleBar {
        visible: screen.mobile
        title: qsTr("TV Mode")
    }

    function fail(detail) {
        screen.pageLoading = false
        screen.failed = true
        screen.errorText = detail
        screen.initialised = true
    }

    function initializeWebView() {
        const page = screen.viewPage
        // Tried before the loader, which would print what failed.
        const view = Qt.createComponent(page)
        if (view.status === Component.Error) {
            const reason = view.errorString().trim()
            console.info("WebView initialization error: " + reason)
            screen.webEngineMissing = /module "QtWebEngine"( version \S+)? is not installed/.test(reason)
            screen.fail(screen.webEngineMissing ? "" : qsTr("Initialization error: %1").arg(reason))
            return
        }
        viewLoader.setSource(page, { home: screen.address, url: screen.address })
        screen.pageLoading = true
        screen.initialised = true
        loadLimit.start()
    }

    // The address of this moment; the page is loaded once the screen has been drawn.
    Component.onCompleted: screen.address = VideoController.tvModePageAddress()
    Timer {
        interval: 0
        running: true
        onTriggered: screen.initializeWebView()
    }

    Timer {
        id: loadLimit
        objectName: "tvModeLoadLimit"
        interval: screen.loadLimitMs
        onTriggered: {
            console.info("TV Mode page did not load in time")
            if (screen.view)
                screen.view.stop()
            screen.fail(qsTr("Loading timed out. Please check your internet connection."))
        }
    }

    Connections {
        target: screen.view
        ignoreUnknownSignals: true
        function onLoadEnded(ok, detail) {
            loadLimit.stop()
            screen.pageLoading = false
            // After the limit the page's own end changes nothing.
            if (!ok && !screen.failed)
                screen.fail(detail)
        }
    }

    Loader {
        id: viewLoader
        objectName: "tvModeLoader"
        anchors.fill: parent
        visible: !screen.failed
    }

    // Until the page has loaded the view shows a blank white page: cover it.
    Rectangle {
        objectName: "tvModeLoadingCover"
        anchors.fill: parent
        color: Theme.pageColor
        visible: screen.pageLoading && screen.view !== null
    }

    ColumnLayout {
        objectName: "tvModeStarting"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: !screen.initialised || (screen.pageLoading && screen.view !== null)
        spacing: Theme.spacing
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
        }
        ProgressBar {
            objectName: "tvModeLoadProgress"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(240, parent.width)
            visible: screen.view !== null
            from: 0
            to: 100
            value: screen.view ? screen.view.loadProgress : 0
            Accessible.name: qsTr("Loading the TV Mode page")
        }
        PlainLabel {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.startingText
        }
    }

    ColumnLayout {
        objectName: "tvModeNoView"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: screen.initialised && !screen.failed && screen.view === null
        spacing: Theme.spacing
        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "warning"
            size: 64
            color: Theme.warningColor
        }
        PlainLabel {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.noViewText
        }
    }

    Flickable {
        objectName: "tvModeError"
        anchors.fill: parent
        anchors.margins: 20
        visible: screen.failed
        contentHeight: Math.max(height, errorColumn.implicitHeight)
        clip: true
        ColumnLayout {
            id: errorColumn
            width: parent.width
            height: Math.max(implicitHeight, parent.height)
            spacing: Theme.spacing
            Item { Layout.fillHeight: true }
            MaterialIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "error"
                size: 64
                color: Theme.dangerColor
            }
            PlainLabel {
                objectName: "tvModeErrorMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 18
                font.bold: true
                text: screen.webEngineMissing
                      ? qsTr("The TV Mode page needs the web engine, which is not installed. Install the package qml6-module-qtwebengine and start the remote again.")
                      : screen.failedText
            }
            PlainLabel {
                objectName: "tvModeErrorDetail"
                Layout.fillWidth: true
                visible: screen.errorText !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.mutedColor
                text: screen.errorText
            }
            Item { Layout.fillHeight: true }
        }
    }

    // On wider windows there is no app bar: while the connection is down this is the way back
    // to the server list.
    RoundButton {
        objectName: "tvModeBackToServers"
        x: Theme.spacing
        y: Theme.spacing
        visible: !screen.mobile && !WebsocketController.connected
        text: "arrow_back"
        font.family: Theme.iconFont
        font.pixelSize: Theme.iconSize
        activeFocusOnTab: true
        Accessible.name: qsTr("Back to the server list")
        onClicked: ShellController.show(ScreenTable.Login)
    }
}
