#include "features/playlist/PlaylistFeature.h"

#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

void screens(ScreenTable &table)
{
    using namespace rows;
    using I = ScreenTable;
    table.addScreen(withRail(
        withMenu(gated(screen(I::PlaylistCollection, "PlaylistCollectionScreen",
                              "features/playlist/PlaylistCollectionScreen.qml"),
                       ScreenGate::onFeature(QStringLiteral("cs"))),
                 glyphEntry(30, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Collections"), "bookmarks", "#8BC34A")),
        rail(RailEntry::Left, 0, "collections", "bookmarks",
             QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Collections"))));
    table.addScreen(backTo(inGroup(screen(I::PlaylistCollectionDetail, "PlaylistCollectionDetailScreen",
                                          "features/playlist/PlaylistCollectionDetailScreen.qml"),
                                   I::PlaylistCollection),
                           I::PlaylistCollection));
    table.addScreen(inGroup(screen(I::Playlist, "PlaylistScreen", "features/playlist/PlaylistScreen.qml", false), -1));
}

} // namespace

Feature playlistFeature()
{
    return {.name = "playlist", .screens = screens};
}

} // namespace tuneloft
