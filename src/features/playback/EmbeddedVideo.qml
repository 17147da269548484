import QtQuick
import QtWebEngine
import Tuneloft.Playback

// The online video's embedded player. Made only while an online video is shown, so that no
// other screen loads the web engine; destroying it stops the sound.
WebEngineView {
    id: view
    objectName: "embeddedVideo"
    url: VideoController.embedUrl
    settings.playbackRequiresUserGesture: false
    settings.javascriptCanOpenWindows: false
    settings.focusOnNavigationEnabled: false
    activeFocusOnTab: true
    Accessible.name: qsTr("Online video")
    // The page's console stays out of the log.
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {}
    Component.onDestruction: view.stop()
}
