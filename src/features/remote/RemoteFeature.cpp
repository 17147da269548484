#include "features/remote/RemoteFeature.h"

#include "connection/ServerMessageDispatcher.h"
#include "connection/SessionCoordinator.h"
#include "core/Registry.h"
#include "features/playlist/PlaylistItem.h"
#include "features/remote/PlayerStateController.h"
#include "protocol/FrameReader.h"
#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

using Steps = ServerMessageDispatcher::Steps;
using Value = wire::Value;

void screens(ScreenTable &table)
{
    using namespace rows;
    table.addScreen(
        withMenu(screen(ScreenTable::RemoteControl, "RemoteControlScreen", "features/remote/RemoteControlScreen.qml"),
                 pictureEntry(10, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Home"), "qrc:/assets/images/home.png")));
}

// One walk over the entry's members: a 10,000-entry playlist makes this the hot loop.
PlaylistItem playlistItem(Value entry, const PlaylistItem &previous)
{
    if (entry.type() != simdjson::dom::element_type::OBJECT)
        wire::fail("fileid", "an object holding it", entry);
    Value fields[3];
    bool seen[3] = {};
    for (const simdjson::dom::key_value_pair member : wire::Object(entry)) {
        const int i = member.key == "fileid" ? 0 : member.key == "filepath" ? 1 : member.key == "title" ? 2 : -1;
        if (i >= 0 && !seen[i]) {
            seen[i] = true;
            fields[i] = member.value;
        }
    }
    static constexpr const char *kNames[3] = {"fileid", "filepath", "title"};
    for (int i = 0; i < 3; ++i) {
        if (!seen[i])
            throw TypeError(std::string("\"") + kNames[i] + "\": missing");
    }
    PlaylistItem item;
    item.fileid = wire::integer(fields[0], "fileid");
    item.filepath = wire::text(fields[1], "filepath", previous.filepath);
    item.title = wire::text(fields[2], "title", previous.title);
    return item;
}

void playlistItems(PlayerStateController *data, const QList<PlaylistItem> &kept, Value v, Steps &out)
{
    wire::object(v, "getplaylistitems");
    const int index = wire::int32(wire::member(v, "currentIndex"), "currentIndex");
    out.then([data, index] {
        data->setCurrentIndex(index);
        data->playlist()->setCurrentIndex(index);
    });
    QList<PlaylistItem> items;
    try {
        const wire::List entries = wire::list(wire::member(v, "items"), "items");
        items.reserve(qsizetype(entries.size()));
        const PlaylistItem none;
        for (const Value entry : entries) {
            const qsizetype i = items.size();
            items.append(playlistItem(entry, i < kept.size() ? kept.at(i) : none));
        }
    } catch (const TypeError &) {
        out.then([data] { data->setPlaylist({}); }); // never the old list behind a bad one
        throw;
    }
    out.then([data, items = std::move(items)] { data->setPlaylist(items); });
}

void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    auto *data = registry.find<PlayerStateController>();
    // Rows that did not change keep sharing their strings with the list shown.
    const auto shown = dispatcher.keep<QList<PlaylistItem>>(
        [data]() -> const QList<PlaylistItem> & { return data->playlist()->playlist().items; });
    dispatcher.onKey(60, "getplaylistitems",
                     [data, shown](const Value &v, Steps &out) { playlistItems(data, out.kept(shown), v, out); });
    dispatcher.onKey(100, "audiotracks", [data](const Value &v, Steps &out) {
        out.then([data, n = wire::int32(v, "audiotracks")] { data->setAudioTrackCount(n); });
    });
    dispatcher.onKey(110, "cuvol", [data](const Value &v, Steps &out) {
        out.then([data, x = wire::finiteNumber(v, "cuvol")] { data->setVolume(x); });
    });
    dispatcher.onKey(120, "cumute", [data](const Value &v, Steps &out) {
        out.then([data, b = wire::boolean(v, "cumute")] { data->setMuted(b); });
    });
    dispatcher.onKey(130, "curepeat", [data](const Value &v, Steps &out) {
        out.then([data, s = wire::text(v, "curepeat")] { data->setRepeatMode(s); });
    });
    dispatcher.onKey(140, "cuch", [data](const Value &v, Steps &out) {
        out.then([data, s = wire::text(v, "cuch")] { data->setAudioChannel(s); });
    });
    dispatcher.onKey(150, "cuat", [data](const Value &v, Steps &out) {
        out.then([data, n = wire::int32(v, "cuat")] { data->setCurrentAudioTrack(n); });
    });
    dispatcher.onKey(160, "cuoriratio", [data](const Value &v, Steps &out) {
        out.then([data, b = wire::boolean(v, "cuoriratio")] { data->setOriginalRatio(b); });
    });
    dispatcher.onKey(170, "kb", [data](const Value &v, Steps &out) {
        out.then([data, l = wire::toVariantList(wire::list(v, "kb"))] { data->setKeyboardLayouts(l); });
    });
    dispatcher.onKey(180, "currentIndex", [data](const Value &v, Steps &out) {
        out.then([data, index = wire::int32(v, "currentIndex")] {
            data->setCurrentIndex(index);
            data->playlist()->setCurrentIndex(index);
        });
    });
    dispatcher.onKey(190, "playstatechanged", [data](const Value &v, Steps &out) {
        out.then([data, s = wire::text(v, "playstatechanged")] { data->setPlayState(s); });
    });
    // Before the position (210): a new item starts at 0.
    dispatcher.onKey(200, "durationchanged", [data](const Value &v, Steps &out) {
        out.then([data, d = wire::finiteReal(v, "durationchanged")] {
            data->resetPercent();
            data->setDuration(d);
        });
    });
    dispatcher.onKey(210, "positionchanged", [data](const Value &v, Steps &out) {
        out.then([data, p = wire::finiteReal(v, "positionchanged")] { data->setCurrentPosition(p); });
    });
    dispatcher.onKey(220, "duration", [data](const Value &v, Steps &out) {
        out.then([data, d = wire::finiteReal(v, "duration")] { data->setDuration(d); });
    });
}

void session(SessionCoordinator &session, Registry &registry)
{
    auto *data = registry.find<PlayerStateController>();
    QObject::connect(&session, &SessionCoordinator::clearOnLinkLost, data,
                     &PlayerStateController::clearKeyboardLayouts);
    QObject::connect(&session, &SessionCoordinator::clearOnLogout, data, &PlayerStateController::resetOnLogout);
}

} // namespace

Feature remoteFeature()
{
    return {.name = "remote", .screens = screens, .serverKeys = serverKeys, .session = session};
}

} // namespace tuneloft
