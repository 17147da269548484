import QtQuick
import QtWebEngine

// The player server's TV Mode page. Kept apart from its screen so that the web engine is
// loaded only once the page is asked for.
WebEngineView {
    id: view
    objectName: "tvModeView"

    // Reports how the page's load ended: ok, or the reason.
    signal loadEnded(bool ok, string detail)

    activeFocusOnTab: true
    Accessible.name: qsTr("TV Mode page")
    settings.playbackRequiresUserGesture: false
    settings.javascriptCanOpenWindows: false
    // The page's console names the page's address, which carries the password.
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {}
    onLoadingChanged: info => {
        if (info.status === WebEngineLoadingInfo.LoadSucceededStatus)
            view.loadEnded(true, "")
        else if (info.status === WebEngineLoadingInfo.LoadFailedStatus)
            view.loadEnded(false, info.errorDomain === WebEngineLoadingInfo.HttpStatusCodeDomain
                                  ? qsTr("The server answered with HTTP status %1.").arg(info.errorCode)
                                  : info.errorDomain === WebEngineLoadingInfo.ConnectionErrorDomain
                                  ? qsTr("No connection to the TV Mode port (error %1).").arg(info.errorCode)
                                  : qsTr("%1 (error %2)").arg(info.errorString).arg(info.errorCode))
    }
    Component.onDestruction: view.stop()
}
