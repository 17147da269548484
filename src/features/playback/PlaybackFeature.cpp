/*
 * Registers the TV Mode web view and four player screens. The player screens share two QML files,
 * so their entries differ by screen index, group and back target.
 */
#include "features/playback/PlaybackFeature.h"

#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

void screens(ScreenTable &table)
{
    using namespace rows;
    using I = ScreenTable;
    // Only this screen has a gate and a menu entry; the players below are registered with a group
    // and a back target instead.
    table.addScreen(withMenu(
        gated(screen(I::WebView, "WebViewScreen", "features/playback/WebViewScreen.qml"), ScreenGate::tvMode()),
        pictureEntry(20, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "TV Mode"), "qrc:/assets/images/tvmode.png",
                     true)));
    const char *filePlayer = "features/playback/VideoPlayerScreen.qml";
    const char *streamPlayer = "features/playback/VideoScreen.qml";
    table.addScreen(backTo(inGroup(screen(I::NetworkVideoPlayer, "VideoPlayerScreen", filePlayer), I::NetworkDrive),
                           I::NetworkDrive));
    table.addScreen(
        backTo(inGroup(screen(I::ChannelVideo, "VideoScreen", streamPlayer), I::HomeTvShow), I::HomeTvShow));
    table.addScreen(backTo(inGroup(screen(I::OnlineVideo, "VideoScreen", streamPlayer), I::Yt), I::Yt));
    // Group and back target differ here, unlike for the other players: the screen counts as part
    // of RemoteControl, but back leads to LibraryDetail, the same target
    // LocalFileController::backIndex() gives for library files.
    table.addScreen(backTo(inGroup(screen(I::LibraryVideoPlayer, "VideoPlayerScreen", filePlayer), I::RemoteControl),
                           I::LibraryDetail));
}

} // namespace

Feature playbackFeature()
{
    return {.name = "playback", .screens = screens};
}

} // namespace tuneloft
