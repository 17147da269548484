import QtQuick
import QtWebEngine
import Tuneloft.Playback

// The player server's TV Mode page. Kept apart from its screen so that the web engine is
// loaded only once the page is asked for.
WebEngineView {
    id: view
    objectName: "tvModeView"

    // The page asked for; the view goes nowhere but its host and port.
    property url home
    // Reports how the page's load ended: ok, or the reason.
    signal loadEnded(bool ok, string detail)

    activeFocusOnTab: true
    Accessible.name: qsTr("TV Mode page")
    settings.playbackRequiresUserGesture: false
    settings.javascriptCanOpenWindows: false
    // A profile of its own: its request filter holds for this page alone, not for the online
    // video's view, which keeps the default profile.
    profile: WebEngineProfile {}
    // Pictures, scripts and fetches of the page's script come from its own host and port only.
    Component.onCompleted: VideoController.confineTvModeView(view.profile, view.home)
    // A script in the page could take the view to another server.
    onNavigationRequested: request => {
        if (!VideoController.tvModeAllows(view.home, request.url))
            request.reject()
    }
    // The page opens no window: a request not opened in a view is dropped.
    onNewWindowRequested: request => {}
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
