/*
 * Plugs the playlist into the application: its screens go into the screen table, and its handlers
 * for the player's keys fill the player state and the playlist model. A handler parses the frame
 * first and hands each change to out.then() as a step. The steps capture finished values, not wire
 * values, since simdjson elements point into the parsed document. The rows shown now are offered
 * to the parser so that unchanged strings can be shared.
 */
#include "features/playlist/PlaylistFeature.h"

#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"
#include "features/playlist/PlaylistItem.h"
#include "features/playlist/PlaylistModel.h"
#include "features/remote/PlayerStateController.h"
#include "protocol/FrameReader.h"
#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

using Steps = ServerMessageDispatcher::Steps;
using Value = wire::Value;

// One walk over the entry's members: a 10,000-entry playlist makes this the hot loop.
PlaylistItem playlistItem(Value entry, const PlaylistItem &previous)
{
    // A non-object is reported under fileid, the first field wanted, before the walk below needs
    // an object.
    if (entry.type() != simdjson::dom::element_type::OBJECT)
        wire::fail("fileid", "an object holding it", entry);
    Value fields[3];
    bool seen[3] = {};
    for (const simdjson::dom::key_value_pair member : wire::Object(entry)) {
        const int i = member.key == "fileid" ? 0 : member.key == "filepath" ? 1 : member.key == "title" ? 2 : -1;
        // The first occurrence of a repeated key wins; later ones and unknown keys are passed
        // over.
        if (i >= 0 && !seen[i]) {
            seen[i] = true;
            fields[i] = member.value;
        }
    }
    static constexpr const char *kNames[3] = {"fileid", "filepath", "title"};
    // An unseen slot still holds a default element, which must not be read. The check follows the
    // order of kNames, so an entry lacking both filepath and title is reported for filepath.
    for (int i = 0; i < 3; ++i) {
        if (!seen[i])
            throw TypeError(std::string("\"") + kNames[i] + "\": missing");
    }
    PlaylistItem item;
    item.fileid = wire::integer(fields[0], "fileid");
    // The row's old text goes along so that an unchanged string can be shared instead of built
    // anew.
    item.filepath = wire::text(fields[1], "filepath", previous.filepath);
    item.title = wire::text(fields[2], "title", previous.title);
    return item;
}

void playlistItems(PlayerStateController *data, PlaylistModel *playlist, const QList<PlaylistItem> &kept, Value v,
                   Steps &out)
{
    wire::object(v, "getplaylistitems");
    const int index = wire::int32(wire::member(v, "currentIndex"), "currentIndex");
    // Queued before the entries are read, so the index step is already in place when a bad entry
    // throws.
    out.then([data, playlist, index] {
        data->setCurrentIndex(index);
        playlist->setCurrentIndex(index);
    });
    QList<PlaylistItem> items;
    // The rows gather in a local list, and the step that shows them is queued only after the last
    // one has parsed. A failure at any entry therefore shows no partial list: the catch queues a
    // clear and passes the error on.
    try {
        const wire::List entries = wire::list(wire::member(v, "items"), "items");
        items.reserve(qsizetype(entries.size()));
        const PlaylistItem none;
        for (const Value entry : entries) {
            // Pairing is by position: the size so far is the index of the entry being read, so
            // entry 3 gets kept row 3, and entries past the end of the kept list get the blank
            // item.
            const qsizetype i = items.size();
            items.append(playlistItem(entry, i < kept.size() ? kept.at(i) : none));
        }
    } catch (const TypeError &) {
        out.then([playlist] { playlist->clear(); }); // never the old list behind a bad one
        throw;
    }
    out.then([playlist, items = std::move(items)] { playlist->setPlayerItems(items); });
}

void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    // The player's index is also the remote's (its track buttons read it).
    auto *data = registry.find<PlayerStateController>();
    auto *playlist = registry.find<PlaylistModel>();
    // Rows that did not change keep sharing their strings with the list shown.
    const auto shown = dispatcher.keep<QList<PlaylistItem>>(
        [playlist]() -> const QList<PlaylistItem> & { return playlist->playlist().items; });
    dispatcher.onKey(60, "getplaylistitems", [data, playlist, shown](const Value &v, Steps &out) {
        playlistItems(data, playlist, out.kept(shown), v, out);
    });
    // The index can also arrive without a list. Both copies change in one step, so that playRow()
    // and canRemove() agree on the current row.
    dispatcher.onKey(180, "currentIndex", [data, playlist](const Value &v, Steps &out) {
        out.then([data, playlist, index = wire::int32(v, "currentIndex")] {
            data->setCurrentIndex(index);
            playlist->setCurrentIndex(index);
        });
    });
}

void screens(ScreenTable &table)
{
    using namespace rows;
    using I = ScreenTable;
    // The wrappers work from the inside out: the screen is gated on the player's "cs" feature,
    // then gets its menu entry and its place in the left rail.
    table.addScreen(withRail(
        withMenu(
            gated(screen(I::PlaylistCollection, "PlaylistCollectionScreen", "Playlist/PlaylistCollectionScreen.qml"),
                  ScreenGate::onFeature(QStringLiteral("cs"))),
            glyphEntry(30, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Collections"), "bookmarks", "#8BC34A")),
        rail(RailEntry::Left, 0, "collections", "bookmarks",
             QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Collections"))));
    // Has no menu or rail entry of its own: openCollection() shows it, and going back leads to the
    // collections screen.
    table.addScreen(backTo(inGroup(screen(I::PlaylistCollectionDetail, "PlaylistCollectionDetailScreen",
                                          "Playlist/PlaylistCollectionDetailScreen.qml"),
                                   I::PlaylistCollection),
                           I::PlaylistCollection));
    table.addScreen(inGroup(screen(I::Playlist, "PlaylistScreen", "Playlist/PlaylistScreen.qml", false), -1));
}

} // namespace

Feature playlistFeature()
{
    return {.name = "playlist", .screens = screens, .serverKeys = serverKeys};
}

} // namespace tuneloft
