#include "connection/ServerMessageDispatcher.h"

#include "features/admin/AdminAccess.h"
#include "features/admin/AdminController.h"
#include "features/channels/HomeTvShowController.h"
#include "features/equalizer/EqualizerController.h"
#include "features/files/FileUploadController.h"
#include "features/files/NetworkDriveController.h"
#include "features/library/ArtistsController.h"
#include "features/library/LibraryContentController.h"
#include "features/messages/EmojiMessageController.h"
#include "features/playlist/PlaylistModel.h"
#include "features/remote/PlayerStateController.h"
#include "features/videos/YtController.h"
#include "protocol/FrameReader.h"
#include "shell/Navigator.h"

#include <QLoggingCategory>
#include <QRunnable>
#include <QVarLengthArray>

#include <algorithm>
#include <string_view>
#include <utility>

Q_LOGGING_CATEGORY(lcDispatch, "tuneloft.dispatcher")

namespace tuneloft {

using wire::Value;
using Targets = ServerMessageDispatcher::Targets;

// What one frame does to the controllers, read ahead: steps applied in order, then the
// problem that stopped the reading, if any.
class ServerMessageDispatcher::Decoded
{
public:
    struct Step
    {
        const char *key;
        std::function<void()> run;
    };

    template <class F>
    void then(const char *key, F &&f)
    {
        m_steps.append(Step{key, std::function<void()>(std::forward<F>(f))});
    }

    void drop(const QString &why) { m_dropped = why; }
    void stop(const char *key, const char *why)
    {
        m_stoppedAt = key;
        m_why = QString::fromUtf8(why);
    }

    void apply()
    {
        if (!m_dropped.isNull()) {
            qCWarning(lcDispatch).noquote() << "server message dropped:" << m_dropped;
            return;
        }
        for (const Step &step : m_steps) {
            try {
                step.run();
            } catch (const std::exception &e) {
                qCWarning(lcDispatch).noquote() << "server message stopped at" << step.key << "-" << e.what();
                return;
            }
        }
        if (m_stoppedAt)
            qCWarning(lcDispatch).noquote() << "server message stopped at" << m_stoppedAt << "-" << m_why;
    }

private:
    QVarLengthArray<Step, 4> m_steps; // most frames carry a key or two: no allocation
    QString m_dropped;
    const char *m_stoppedAt = nullptr;
    QString m_why;
};

namespace {

using Decoded = ServerMessageDispatcher::Decoded;
// What the controllers already keep, for records that did not change to share their strings.
// A frame decoded on the UI thread reads the model itself; a worker reads a shared copy taken
// when the frame arrived (safe while the UI thread changes its own).
struct Kept
{
    const QList<PlaylistItem> *playlist;
    const QVariantList *libraryPage;
};

using Handler = void (*)(const Targets &, const Kept &, Value, Decoded &);
using AddedKeys = std::deque<ServerMessageDispatcher::AddedKey>;

// Reads a record field by field. Where a field is wrong, the fields read before it are
// still applied, then the error stops the frame as for any other key.
template <class Record, class Read, class Apply>
void readThenApply(Decoded &out, const char *key, Read read, Apply apply)
{
    Record record{};
    try {
        read(record);
    } catch (const TypeError &) {
        out.then(key, [record, apply] { apply(record); });
        throw;
    }
    out.then(key, [record = std::move(record), apply] { apply(record); });
}

void serverMessage(const Targets &t, const Kept &, Value v, Decoded &out)
{
    if (wire::text(v, "servermessage") != QLatin1String("serveroff"))
        return;
    out.then("servermessage", [&t] {
        qCInfo(lcDispatch) << "Player Server closed";
        if (t.logout)
            t.logout();
    });
}

void chkAdmin(const Targets &t, const Kept &, Value v, Decoded &out)
{
    const bool accepted = wire::boolean(v, "chkadmin");
    if (t.adminAccess)
        out.then("chkadmin", [a = t.adminAccess, accepted] { a->setGranted(accepted); });
}

void flyingText(const Targets &t, const Kept &, Value v, Decoded &out)
{
    // Only the fields read are changed; the rest stay as the admin screen has them.
    struct Read
    {
        std::optional<bool> isShow, animation, randomColor;
        std::optional<QVariantList> templates;
    };
    wire::object(v, "flytxt");
    readThenApply<Read>(
        out, "flytxt",
        [v](Read &r) {
            r.isShow = wire::boolean(wire::member(v, "isShow"), "isShow");
            r.animation = wire::boolean(wire::member(v, "animation"), "animation");
            r.randomColor = wire::boolean(wire::member(v, "random_color"), "random_color");
            r.templates = wire::toVariantList(wire::list(wire::member(v, "templates"), "templates"));
        },
        [admin = t.admin](const Read &r) {
            FlyingTextData data = admin->flyingText();
            if (r.isShow)
                data.isShow = *r.isShow;
            if (r.animation)
                data.animation = *r.animation;
            if (r.randomColor)
                data.random_color = *r.randomColor;
            if (r.templates)
                data.templates = *r.templates;
            admin->setFlyingText(data);
        });
}

void sessionInfo(const Targets &t, const Kept &, Value v, Decoded &out)
{
    wire::object(v, "sessioninfo");
    AdminController *admin = t.admin;
    const bool on = wire::boolean(wire::member(v, "onoff"), "onoff");
    out.then("sessioninfo", [admin, on] { admin->setSessionOn(on); });
    const qint64 time = wire::integer(wire::member(v, "sessionofftime"), "sessionofftime");
    out.then("sessioninfo", [admin, time] { admin->setSessionTime(time); });
    const bool shown = wire::boolean(wire::member(v, "showhide"), "showhide");
    out.then("sessioninfo", [admin, shown] { admin->setSessionTimeShown(shown); });
    const bool ended = wire::boolean(wire::member(v, "sessionend"), "sessionend");
    out.then("sessioninfo", [&t, ended] {
        t.admin->setSessionEnded(ended);
        if (t.adminAccess && t.adminAccess->granted())
            return; // an administrator stays where they are
        if (t.admin->sessionEnded())
            t.navigator->replace(QString::fromLatin1(Navigator::kEndSession));
        else
            t.navigator->push(QString::fromLatin1(Navigator::kMain));
    });
}

void features(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("gas", [data = t.data, map = wire::toVariantMap(wire::object(v, "gas"))] { data->setFeatureMap(map); });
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

void playlistItems(const Targets &t, const Kept &kept, Value v, Decoded &out)
{
    wire::object(v, "getplaylistitems");
    PlayerStateController *data = t.data;
    PlaylistModel *playlist = t.playlist;
    const int index = wire::int32(wire::member(v, "currentIndex"), "currentIndex");
    out.then("getplaylistitems", [data, playlist, index] {
        data->setCurrentIndex(index);
        playlist->setCurrentIndex(index);
    });
    QList<PlaylistItem> items;
    try {
        const wire::List entries = wire::list(wire::member(v, "items"), "items");
        items.reserve(qsizetype(entries.size()));
        const PlaylistItem none;
        for (const Value entry : entries) {
            const qsizetype i = items.size();
            items.append(playlistItem(entry, i < kept.playlist->size() ? kept.playlist->at(i) : none));
        }
    } catch (const TypeError &) {
        out.then("getplaylistitems", [playlist] { playlist->clear(); }); // never the old list behind a bad one
        throw;
    }
    out.then("getplaylistitems", [playlist, items = std::move(items)] { playlist->setPlayerItems(items); });
}

void libraries(const Targets &t, const Kept &, Value v, Decoded &out)
{
    struct Libraries
    {
        QVariantList video;
        QVariantList audio;
    };
    const wire::List list = wire::list(v, "getlibraries");
    readThenApply<Libraries>(
        out, "getlibraries",
        [list](Libraries &libraries) {
            for (const Value library : list) {
                const QString type = wire::text(wire::at(library, 2, "getlibraries"), "getlibraries").toLower();
                if (type == QLatin1String("video"))
                    libraries.video.append(wire::toVariant(library));
                else if (type == QLatin1String("audio"))
                    libraries.audio.append(wire::toVariant(library));
            }
        },
        [content = t.content](const Libraries &l) { content->setLibraries(l.video, l.audio); });
}

void artists(const Targets &t, const Kept &, Value v, Decoded &out)
{
    wire::object(v, "artists");
    ListPage page;
    page.currentPage = wire::int32(wire::member(v, "currentpage"), "currentpage");
    page.totalPages = wire::int32(wire::member(v, "totalpage"), "totalpage");
    page.items = wire::toVariantList(wire::list(wire::member(v, "artists"), "artists"));
    out.then("artists", [artists = t.artists, page = std::move(page)] { artists->setArtistPage(page); });
}

void libraryPage(const Targets &t, const Kept &kept, Value v, Decoded &out)
{
    wire::object(v, "getlibraryitemsv207");
    readThenApply<ListPage>(
        out, "getlibraryitemsv207",
        [v, &kept](ListPage &page) {
            const wire::List items = wire::list(wire::member(v, "items"), "items");
            page.items = wire::toVariantList(items, *kept.libraryPage);
            const int start = wire::int32(wire::member(v, "limitpageindex"), "limitpageindex");
            page.startIndex = start;
            const int size = wire::int32(wire::member(v, "pagesize"), "pagesize");
            page.pageSize = size;
            if (page.items->isEmpty())
                page.currentPage = 0;
            else
                page.currentPage = size == 0 ? 1 : json::roundToInt(double(start) / size + 1, "pagesize");
            const double total = wire::finiteNumber(wire::member(v, "totalpage"), "totalpage");
            page.totalPages = json::roundToInt(total, "totalpage");
        },
        [content = t.content](const ListPage &page) { content->setLibraryPage(page); });
}

void audioTracks(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("audiotracks", [data = t.data, n = wire::int32(v, "audiotracks")] { data->setAudioTrackCount(n); });
}

void volume(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("cuvol", [data = t.data, x = wire::finiteNumber(v, "cuvol")] { data->setVolume(x); });
}

void mute(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("cumute", [data = t.data, b = wire::boolean(v, "cumute")] { data->setMuted(b); });
}

void repeat(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("curepeat", [data = t.data, s = wire::text(v, "curepeat")] { data->setRepeatMode(s); });
}

void audioChannel(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("cuch", [data = t.data, s = wire::text(v, "cuch")] { data->setAudioChannel(s); });
}

void audioTrack(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("cuat", [data = t.data, n = wire::int32(v, "cuat")] { data->setCurrentAudioTrack(n); });
}

void originalRatio(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("cuoriratio", [data = t.data, b = wire::boolean(v, "cuoriratio")] { data->setOriginalRatio(b); });
}

void keyboardLayouts(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("kb", [data = t.data, l = wire::toVariantList(wire::list(v, "kb"))] { data->setKeyboardLayouts(l); });
}

void currentIndex(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("currentIndex", [data = t.data, playlist = t.playlist, index = wire::int32(v, "currentIndex")] {
        data->setCurrentIndex(index);
        playlist->setCurrentIndex(index);
    });
}

void playState(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("playstatechanged", [data = t.data, s = wire::text(v, "playstatechanged")] { data->setPlayState(s); });
}

void durationChanged(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("durationchanged", [data = t.data, d = wire::finiteReal(v, "durationchanged")] {
        // A new item: it starts at position 0.
        data->resetPercent();
        data->setDuration(d);
    });
}

void positionChanged(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("positionchanged",
             [data = t.data, p = wire::finiteReal(v, "positionchanged")] { data->setCurrentPosition(p); });
}

void duration(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("duration", [data = t.data, d = wire::finiteReal(v, "duration")] { data->setDuration(d); });
}

void playlistCollections(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("getplaylistcollection",
             [content = t.content, l = wire::toVariantList(wire::list(v, "getplaylistcollection"))] {
                 content->setPlaylistCollections(l);
             });
}

void collectionItems(const Targets &t, const Kept &, Value v, Decoded &out)
{
    wire::object(v, "getcollectionitems");
    const wire::List items = wire::list(wire::member(v, "getcollectionitems"), "getcollectionitems");
    out.then("getcollectionitems",
             [content = t.content, l = wire::toVariantList(items)] { content->setCollectionItems(l); });
}

void favoriteItems(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("getfavoriteitems", [content = t.content, l = wire::toVariantList(wire::list(v, "getfavoriteitems"))] {
        content->setFavorites(l);
    });
}

void equalizer(const Targets &t, const Kept &, Value v, Decoded &out)
{
    // All three are checked before any is stored: the model never shows half a report.
    const wire::List bands = wire::list(wire::at(v, 0, "geteq"), "geteq");
    QList<double> values;
    values.reserve(qsizetype(bands.size()));
    for (const Value band : bands)
        values.append(wire::finiteReal(band, "geteq"));
    const double tempo = wire::finiteReal(wire::at(v, 1, "geteq"), "geteq");
    const double key = wire::finiteReal(wire::at(v, 2, "geteq"), "geteq");
    out.then("geteq", [eq = t.equalizer, values = std::move(values), tempo, key] {
        EqualizerModel model = eq->model();
        model.bandValues = values;
        model.tempo = tempo;
        model.key = key;
        eq->setModel(model);
    });
}

void emojiMessages(const Targets &t, const Kept &, Value v, Decoded &out)
{
    wire::object(v, "getemojimsg");
    const wire::List emoji = wire::list(wire::member(v, "emoji"), "emoji");
    const wire::List message = wire::list(wire::member(v, "message"), "message");
    out.then("getemojimsg", [target = t.emoji, e = wire::toVariantList(emoji), m = wire::toVariantList(message)] {
        target->setModel({e, m});
    });
}

void userFiles(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("getuserfiles", [files = t.fileUpload, map = wire::toVariantMap(wire::object(v, "getuserfiles"))] {
        files->setUserFiles(map);
    });
}

void networkFiles(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("getnetworkfiles", [drive = t.networkDrive,
                                 listing = wire::toVariantMap(wire::object(v, "getnetworkfiles"))] {
        // A summary rather than the listing itself: a folder can hold thousands of entries.
        qCInfo(lcDispatch).noquote() << "network drive listing:" << listing.value(QStringLiteral("root")).toString()
                                     << "-" << listing.value(QStringLiteral("filelist")).toList().size() << "entries";
        drive->setNetworkFiles(listing);
    });
}

void tvShowItems(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("gettvshowitems", [tv = t.tvShow, l = wire::toVariantList(wire::list(v, "gettvshowitems"))] {
        tv->setChannels(l);
        tv->setGroupListShown(false);
    });
}

void tvShowFiles(const Targets &t, const Kept &, Value v, Decoded &out)
{
    const wire::List files = wire::list(v, "gettvshowfile");
    // An empty answer keeps the files shown.
    if (files.begin() == files.end())
        return;
    out.then("gettvshowfile", [tv = t.tvShow, l = wire::toVariantList(files)] { tv->setChannelFiles(l); });
}

void searchResults(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("getytdata", [yt = t.yt, items = YtItems::fromMap(wire::toVariantMap(wire::object(v, "getytdata")))] {
        yt->setSearchResults(items);
    });
}

void moreSearchResults(const Targets &t, const Kept &, Value v, Decoded &out)
{
    wire::object(v, "getytmoredata");
    const wire::List more = wire::list(wire::member(v, "result"), "result");
    const bool hasMore = wire::boolean(wire::member(v, "hasmore"), "hasmore");
    out.then("getytmoredata", [yt = t.yt, l = wire::toVariantList(more), hasMore] {
        if (!yt->appendSearchResults(l, hasMore))
            throw TypeError("\"getytmoredata\": no earlier result list to extend");
    });
}

void downloadList(const Targets &t, const Kept &, Value v, Decoded &out)
{
    out.then("ytdownloadlist",
             [yt = t.yt, map = wire::toVariantMap(wire::object(v, "ytdownloadlist"))] { yt->setDownloadList(map); });
}

struct Entry
{
    std::string_view key;
    Handler handler;
};

// The handling order. Do not sort: later keys may read what earlier ones wrote.
constexpr Entry kEntries[] = {
    {"servermessage", serverMessage},
    {"chkadmin", chkAdmin},
    {"flytxt", flyingText},
    {"sessioninfo", sessionInfo},
    {"gas", features},
    {"getplaylistitems", playlistItems},
    {"getlibraries", libraries},
    {"artists", artists},
    {"getlibraryitemsv207", libraryPage},
    {"audiotracks", audioTracks},
    {"cuvol", volume},
    {"cumute", mute},
    {"curepeat", repeat},
    {"cuch", audioChannel},
    {"cuat", audioTrack},
    {"cuoriratio", originalRatio},
    {"kb", keyboardLayouts},
    {"currentIndex", currentIndex},
    {"playstatechanged", playState},
    {"durationchanged", durationChanged},
    {"positionchanged", positionChanged},
    {"duration", duration},
    {"getplaylistcollection", playlistCollections},
    {"getcollectionitems", collectionItems},
    {"getfavoriteitems", favoriteItems},
    {"geteq", equalizer},
    {"getemojimsg", emojiMessages},
    {"getuserfiles", userFiles},
    {"getnetworkfiles", networkFiles},
    {"gettvshowitems", tvShowItems},
    {"gettvshowfile", tvShowFiles},
    {"getytdata", searchResults},
    {"getytmoredata", moreSearchResults},
    {"ytdownloadlist", downloadList},
};
constexpr int kEntryCount = int(std::size(kEntries));

// Few keys, short names: a scan beats hashing a frame's keys. Keys added with onKey follow
// the built-in ones, numbered on from kEntryCount.
int indexOf(std::string_view key, const AddedKeys &added)
{
    for (int i = 0; i < kEntryCount; ++i) {
        if (kEntries[i].key == key)
            return i;
    }
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (added[i].key == key)
            return kEntryCount + int(i);
    }
    return -1;
}

void decodeInto(Decoded &out, const Targets &t, const AddedKeys &added, const Kept &kept, FrameReader &reader,
                const char *data, qsizetype size, qsizetype capacity)
{
    Value root;
    QString error;
    if (!reader.read(data, std::size_t(size), std::size_t(capacity), &root, &error)) {
        out.drop(error);
        return;
    }
    // One pass over the members; a frame may be large. A repeated key counts once, first.
    static_assert(kEntryCount <= 64);
    quint64 seen = 0;
    QVarLengthArray<bool, 16> seenAdded(qsizetype(added.size()));
    std::fill(seenAdded.begin(), seenAdded.end(), false);
    QVarLengthArray<std::pair<int, Value>, 8> present; // most frames carry a key or two
    for (const simdjson::dom::key_value_pair member : wire::Object(root)) {
        const int i = indexOf(member.key, added);
        if (i < 0)
            continue;
        if (i < kEntryCount) {
            if (seen & (quint64(1) << i))
                continue;
            seen |= quint64(1) << i;
        } else {
            if (seenAdded[i - kEntryCount])
                continue;
            seenAdded[i - kEntryCount] = true;
        }
        present.append({i, member.value});
    }
    std::sort(present.begin(), present.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[i, value] : present) {
        const char *key = i < kEntryCount ? kEntries[i].key.data() : added[i - kEntryCount].key.c_str();
        try {
            if (i < kEntryCount) {
                kEntries[i].handler(t, kept, value, out);
            } else if (ServerMessageDispatcher::Apply apply = added[i - kEntryCount].decode(value)) {
                out.then(key, std::move(apply));
            }
        } catch (const std::exception &e) {
            // A wrong type, or out of memory on a huge value: the frame stops here, never a crash.
            out.stop(key, e.what());
            return;
        }
    }
}

Kept keptIn(const Targets &t)
{
    return {&t.playlist->playlist().items, &t.content->libraryPage()->records()};
}

Decoded decode(const Targets &t, const AddedKeys &added, const Kept &kept, FrameReader &reader, const QByteArray &frame)
{
    Decoded out;
    try {
        decodeInto(out, t, added, kept, reader, frame.constData(), frame.size(), frame.capacity());
    } catch (const std::exception &e) {
        out.drop(QString::fromUtf8(e.what()));
    }
    reader.trim();
    return out;
}

} // namespace

struct ServerMessageDispatcher::Slot
{
    std::optional<Decoded> decoded;
    bool large = false;
};

ServerMessageDispatcher::ServerMessageDispatcher(Targets targets)
    : m_targets(std::move(targets))
    , m_reader(std::make_unique<FrameReader>())
{
    if (!m_targets.adminAccess)
        qCWarning(lcDispatch) << "no admin access: the admin flag is not kept";
    // One worker: large frames are rare, and one at a time bounds the memory they take.
    m_pool.setMaxThreadCount(1);
}

ServerMessageDispatcher::~ServerMessageDispatcher()
{
    m_pool.waitForDone();
}

void ServerMessageDispatcher::onKey(std::string_view key, Decode decode)
{
    if (indexOf(key, m_added) >= 0) {
        qCWarning(lcDispatch).noquote() << "server key" << QString::fromUtf8(key.data(), qsizetype(key.size()))
                                        << "is handled already; the new handler is not used";
        return;
    }
    m_added.push_back({std::string(key), std::move(decode)});
}

namespace {

// The scalar forms: the value read as the setter takes it, the key named in any error.
template <class T, class Read>
ServerMessageDispatcher::Decode scalar(std::string_view key, std::function<void(T)> apply, Read read)
{
    return [key = std::string(key), apply = std::move(apply), read](const Value &v) -> ServerMessageDispatcher::Apply {
        return [apply, value = read(v, key.c_str())] { apply(value); };
    };
}

} // namespace

void ServerMessageDispatcher::onScalarKey(std::string_view key, std::function<void(int)> apply)
{
    onKey(key, scalar(key, std::move(apply), [](Value v, const char *k) { return wire::int32(v, k); }));
}

void ServerMessageDispatcher::onScalarKey(std::string_view key, std::function<void(qint64)> apply)
{
    onKey(key, scalar(key, std::move(apply), [](Value v, const char *k) { return wire::integer(v, k); }));
}

void ServerMessageDispatcher::onScalarKey(std::string_view key, std::function<void(double)> apply)
{
    onKey(key, scalar(key, std::move(apply), [](Value v, const char *k) { return wire::finiteReal(v, k); }));
}

void ServerMessageDispatcher::onScalarKey(std::string_view key, std::function<void(bool)> apply)
{
    onKey(key, scalar(key, std::move(apply), [](Value v, const char *k) { return wire::boolean(v, k); }));
}

void ServerMessageDispatcher::onScalarKey(std::string_view key, std::function<void(QString)> apply)
{
    onKey(key, scalar(key, std::move(apply), [](Value v, const char *k) { return wire::text(v, k); }));
}

void ServerMessageDispatcher::dispatch(const QByteArray &frame)
{
    decode(m_targets, m_added, keptIn(m_targets), *m_reader, frame).apply();
}

void ServerMessageDispatcher::receive(const QString &frame)
{
    if (frame.size() < kBackgroundDecodeBytes) {
        // The one copy: UTF-16 to UTF-8. toUtf8() leaves room for the parser's padding in
        // practice, so the parser reads these bytes where they are.
        receive(frame.toUtf8());
        return;
    }
    // Large: even the conversion happens on the worker (the text is shared, not copied).
    decodeLater([frame] { return frame.toUtf8(); });
}

void ServerMessageDispatcher::receive(QByteArray frame)
{
    if (frame.size() >= kBackgroundDecodeBytes) {
        decodeLater([frame = std::move(frame)] { return frame; });
        return;
    }
    if (m_queue.empty()) {
        dispatch(frame);
        return;
    }
    // Behind a large frame: decoded now, applied after it.
    auto slot = std::make_shared<Slot>();
    slot->decoded = decode(m_targets, m_added, keptIn(m_targets), *m_reader, frame);
    m_queue.push_back(std::move(slot));
}

void ServerMessageDispatcher::decodeLater(std::function<QByteArray()> bytes)
{
    auto slot = std::make_shared<Slot>();
    slot->large = true;
    m_queue.push_back(slot);
    QObject *context = &m_context;
    const Targets *targets = &m_targets;
    const AddedKeys *added = &m_added;
    const Kept now = keptIn(m_targets);
    m_pool.start([this, context, targets, added, playlist = *now.playlist, page = *now.libraryPage, slot,
                  bytes = std::move(bytes)]() mutable {
        // The worker's own reader; its buffers go when the pool lets the idle thread end.
        thread_local FrameReader reader;
        auto decoded = std::make_shared<Decoded>(decode(*targets, *added, {&playlist, &page}, reader, bytes()));
        // Released before the UI thread applies: a model changing one row would otherwise copy
        // its whole list, still shared with this copy.
        playlist = {};
        page = {};
        bytes = {};
        QMetaObject::invokeMethod(
            context,
            [this, slot, decoded] {
                slot->decoded = std::move(*decoded);
                applyReady();
            },
            Qt::QueuedConnection);
    });
}

void ServerMessageDispatcher::applyReady()
{
    while (!m_queue.empty() && m_queue.front()->decoded) {
        std::shared_ptr<Slot> slot = std::move(m_queue.front());
        m_queue.pop_front();
        slot->decoded->apply();
        // What the controllers did not keep of a large frame is freed on the worker.
        if (slot->large)
            m_pool.start([slot = std::move(slot)]() mutable { slot.reset(); });
    }
}

} // namespace tuneloft
