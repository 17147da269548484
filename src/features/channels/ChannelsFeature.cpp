/*
 * Puts the TV show screen and its favourites screen in the screen table and passes the player's
 * two channel answers to HomeTvShowController. One answer fills the channel grid, the other the
 * list of channel files. Both are converted in the handler, and only the finished list is handed
 * to the step that changes the controller.
 */
#include "features/channels/ChannelsFeature.h"

#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"
#include "features/channels/HomeTvShowController.h"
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
        withRail(withMenu(gated(screen(I::HomeTvShow, "HomeTvShowScreen", "features/channels/HomeTvShowScreen.qml"),
                                ScreenGate::onFeature(QStringLiteral("ts"))),
                          glyphEntry(90, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "TV Show"), "sports_soccer")),
                 rail(RailEntry::Right, 2, "tvShow", "tv", QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "TV Show"))));
    // The favourites screen belongs to the TV show screen's group and leads back to it; it gets no
    // menu or rail entry of its own.
    table.addScreen(backTo(inGroup(screen(I::HomeTvShowFavorite, "HomeTvShowFavoriteScreen",
                                          "features/channels/HomeTvShowFavoriteScreen.qml"),
                                   I::HomeTvShow),
                           I::HomeTvShow));
}

void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    auto *tv = registry.find<HomeTvShowController>();
    dispatcher.onKey(300, "gettvshowitems", [tv](const Value &v, Steps &out) {
        out.then([tv, l = wire::toVariantList(wire::list(v, "gettvshowitems"))] {
            tv->setChannels(l);
            // The channels answer an opened group, so the grid takes the place of the group list.
            tv->setGroupListShown(false);
        });
    });
    dispatcher.onKey(310, "gettvshowfile", [tv](const Value &v, Steps &out) {
        const wire::List files = wire::list(v, "gettvshowfile");
        // An empty answer keeps the files shown.
        if (files.begin() == files.end())
            return;
        out.then([tv, l = wire::toVariantList(files)] { tv->setChannelFiles(l); });
    });
}

} // namespace

Feature channelsFeature()
{
    return {.name = "channels", .screens = screens, .serverKeys = serverKeys};
}

} // namespace tuneloft
