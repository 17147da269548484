/*
 * Connects the video feature to the rest of the program: its two screens, the three server keys
 * that carry its data, and the poll that asks for the download list. Each key handler checks and
 * converts the message first and queues a step that hands the result to YtController. The steps
 * capture converted copies, so they do not depend on the message value.
 */
#include "features/videos/VideosFeature.h"

#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"
#include "features/videos/DownloadListPoll.h"
#include "features/videos/YtController.h"
#include "features/videos/YtItems.h"
#include "protocol/FrameReader.h"
#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

using Steps = ServerMessageDispatcher::Steps;
using Value = wire::Value;

void screens(ScreenTable &table)
{
    using namespace rows;
    using I = ScreenTable;
    table.addScreen(
        withRail(withMenu(gated(screen(I::Yt, "YtScreen", "features/videos/YtScreen.qml"),
                                ScreenGate::onFeature(QStringLiteral("ms"))),
                          glyphEntry(100, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "vidHub"), "play_circle_outline",
                                     "#F44336")),
                 rail(RailEntry::Right, 3, "vidHub", "live_tv", QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "vidHub"))));
    // This screen gets no menu or rail entry of its own; it belongs to the Yt screen's group and
    // goes back to it. YtController::openDownloads is the way in from code.
    table.addScreen(backTo(
        inGroup(screen(I::YtDownload, "YtDownloadScreen", "features/videos/YtDownloadScreen.qml"), I::Yt), I::Yt));
}

void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    // The handlers and their steps keep this plain pointer, so the controller has to outlive them.
    auto *yt = registry.find<YtController>();
    dispatcher.onKey(320, "getytdata", [yt](const Value &v, Steps &out) {
        out.then([yt, items = YtItems::fromMap(wire::toVariantMap(wire::object(v, "getytdata")))] {
            yt->setSearchResults(items);
        });
    });
    dispatcher.onKey(330, "getytmoredata", [yt](const Value &v, Steps &out) {
        // The returned object is not used; members are read from v directly below.
        wire::object(v, "getytmoredata");
        const wire::List more = wire::list(wire::member(v, "result"), "result");
        const bool hasMore = wire::boolean(wire::member(v, "hasmore"), "hasmore");
        out.then([yt, l = wire::toVariantList(more), hasMore] {
            // appendSearchResults returns false when the latest first page had no result list. The
            // error is raised inside the step because that state is known only when the step runs.
            if (!yt->appendSearchResults(l, hasMore))
                throw TypeError("\"getytmoredata\": no earlier result list to extend");
        });
    });
    dispatcher.onKey(340, "ytdownloadlist", [yt](const Value &v, Steps &out) {
        out.then([yt, map = wire::toVariantMap(wire::object(v, "ytdownloadlist"))] { yt->setDownloadList(map); });
    });
}

// The returned object is not needed here, because the poll works through the signal connection
// made in its constructor.
void session(SessionCoordinator &, Registry &registry)
{
    // It follows the screen shown from now on.
    registry.find<DownloadListPoll>();
}

} // namespace

Feature videosFeature()
{
    return {.name = "videos", .screens = screens, .serverKeys = serverKeys, .session = session};
}

} // namespace tuneloft
