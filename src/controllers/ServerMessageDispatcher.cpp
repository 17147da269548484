/*
 * Turns one frame of JSON from the player into controller updates. dispatch() parses the frame,
 * notes in one pass which known keys it holds, then walks kEntries and runs the handler of each
 * key found. A handler checks its value through the json helpers and passes the result to a
 * controller looked up in the constructor. A thrown TypeError ends the frame at that key, so each
 * handler decides by the order of its reads and writes how much of a bad value still takes effect.
 * The admin flag is the one piece handlers share through storage: chkAdmin writes it and
 * sessionInfo reads it through isAdmin.
 */
#include "controllers/ServerMessageDispatcher.h"

#include "controllers/AdminController.h"
#include "controllers/ArtistsController.h"
#include "controllers/EmojiMessageController.h"
#include "controllers/EqualizerController.h"
#include "controllers/FileUploadController.h"
#include "controllers/HomeTvShowController.h"
#include "controllers/LibraryContentController.h"
#include "controllers/MyStorageController.h"
#include "controllers/NetworkDriveController.h"
#include "controllers/ServerDataController.h"
#include "controllers/YtController.h"
#include "core/Registry.h"
#include "models/Playlist.h"
#include "protocol/JsonFrame.h"
#include "routes/Navigator.h"

#include <QLoggingCategory>

#include <string_view>
#include <unordered_map>

Q_LOGGING_CATEGORY(lcDispatch, "tuneloft.dispatcher")

namespace tuneloft {

namespace {

// Registers T lazily before finding it, so the lookup has something to return whether or not
// start-up got there first.
template <class T>
T *target(Registry &registry)
{
    registry.lazyPut<T>(); // no effect when start-up registered it already
    return registry.find<T>();
}

// Reads a record field by field. Where a field is wrong, the fields read before it are
// still applied, then the error stops the frame as for any other key.
template <class Record, class Read, class Apply>
void readThenApply(Record record, Read read, Apply apply)
{
    // Only the read is guarded. read fills record by reference, so the fields set before a throw
    // are still in it when the handler below applies them.
    try {
        read(record);
    } catch (const TypeError &) {
        apply(record);
        // Passes the same error on to dispatch, which logs it and skips the remaining keys.
        // Without this a bad field would look like success.
        throw;
    }
    // Outside the try on purpose: a TypeError from apply itself must not lead to a second apply.
    apply(record);
}

} // namespace

// The handling order. Do not sort: later keys may read what earlier ones wrote.
const ServerMessageDispatcher::Entry ServerMessageDispatcher::kEntries[] = {
    {"servermessage", &ServerMessageDispatcher::serverMessage},
    {"chkadmin", &ServerMessageDispatcher::chkAdmin},
    {"flytxt", &ServerMessageDispatcher::flyingText},
    {"sessioninfo", &ServerMessageDispatcher::sessionInfo},
    {"gas", &ServerMessageDispatcher::features},
    {"getplaylistitems", &ServerMessageDispatcher::playlistItems},
    {"getlibraries", &ServerMessageDispatcher::libraries},
    {"artists", &ServerMessageDispatcher::artists},
    {"getlibraryitemsv207", &ServerMessageDispatcher::libraryPage},
    {"audiotracks", &ServerMessageDispatcher::audioTracks},
    {"cuvol", &ServerMessageDispatcher::volume},
    {"cumute", &ServerMessageDispatcher::mute},
    {"curepeat", &ServerMessageDispatcher::repeat},
    {"cuch", &ServerMessageDispatcher::audioChannel},
    {"cuat", &ServerMessageDispatcher::audioTrack},
    {"cuoriratio", &ServerMessageDispatcher::originalRatio},
    {"kb", &ServerMessageDispatcher::keyboardLayouts},
    {"currentIndex", &ServerMessageDispatcher::currentIndex},
    {"playstatechanged", &ServerMessageDispatcher::playState},
    {"durationchanged", &ServerMessageDispatcher::durationChanged},
    {"positionchanged", &ServerMessageDispatcher::positionChanged},
    {"duration", &ServerMessageDispatcher::duration},
    {"getplaylistcollection", &ServerMessageDispatcher::playlistCollections},
    {"getcollectionitems", &ServerMessageDispatcher::collectionItems},
    {"getfavoriteitems", &ServerMessageDispatcher::favoriteItems},
    {"geteq", &ServerMessageDispatcher::equalizer},
    {"getemojimsg", &ServerMessageDispatcher::emojiMessages},
    {"getuserfiles", &ServerMessageDispatcher::userFiles},
    {"getnetworkfiles", &ServerMessageDispatcher::networkFiles},
    {"gettvshowitems", &ServerMessageDispatcher::tvShowItems},
    {"gettvshowfile", &ServerMessageDispatcher::tvShowFiles},
    {"getytdata", &ServerMessageDispatcher::searchResults},
    {"getytmoredata", &ServerMessageDispatcher::moreSearchResults},
    {"ytdownloadlist", &ServerMessageDispatcher::downloadList},
};

// Sizes the pointer array in dispatch and bounds the loops over kEntries. A new row needs this
// number raised too; the static_assert in indexOf stops the build otherwise.
constexpr int kEntryCount = 34;

// The targets are kept as bare pointers and not deleted here, so the controllers must outlive the
// dispatcher.
ServerMessageDispatcher::ServerMessageDispatcher(Registry &registry, std::function<void()> logout)
    : m_logout(std::move(logout))
    // The store is made at start-up with its directory; never create one here.
    , m_storage(registry.isRegistered<MyStorageController>() ? registry.find<MyStorageController>() : nullptr)
    , m_admin(target<AdminController>(registry))
    , m_data(target<ServerDataController>(registry))
    , m_content(target<LibraryContentController>(registry))
    , m_artists(target<ArtistsController>(registry))
    , m_equalizer(target<EqualizerController>(registry))
    , m_emoji(target<EmojiMessageController>(registry))
    , m_fileUpload(target<FileUploadController>(registry))
    , m_networkDrive(target<NetworkDriveController>(registry))
    , m_tvShow(target<HomeTvShowController>(registry))
    , m_yt(target<YtController>(registry))
    , m_navigator(target<Navigator>(registry))
{
    // A missing store is allowed. chkAdmin then drops the flag and isAdmin answers false, so
    // session messages navigate as they do for an ordinary user.
    if (!m_storage)
        qCWarning(lcDispatch) << "no storage controller: the admin flag is not kept";
}

// Gives the row of a key in kEntries, or -1 for a key without a handler. The match is exact,
// including case: "chkadmin" gives 1 and "cuvol" gives 10.
int ServerMessageDispatcher::indexOf(const std::string &key)
{
    static_assert(std::size(kEntries) == kEntryCount);
    // Built once, on the first call. The string_view keys point at the string literals in
    // kEntries, which live as long as the program, so nothing is copied and nothing dangles.
    static const auto table = [] {
        std::unordered_map<std::string_view, int> t;
        for (int i = 0; i < kEntryCount; ++i)
            t.emplace(kEntries[i].key, i);
        return t;
    }();
    const auto it = table.find(key);
    return it == table.end() ? -1 : it->second;
}

// Works in two phases, first collecting and then handling, so that the table decides the order.
// With {"cuvol": 40, "chkadmin": true} the flag in row 1 is handled before the volume in row 10.
void ServerMessageDispatcher::dispatch(const QByteArray &frame)
{
    QString error;
    const std::optional<Json> message = parseFrame(frame, &error);
    if (!message) {
        qCWarning(lcDispatch).noquote() << "server message dropped:" << error;
        return;
    }

    // One pass over the members; a frame may be large. A repeated key counts once, first.
    const Json *present[kEntryCount] = {};
    // present holds pointers into message, which is const and lives until the end of the function,
    // so handlers can take the values by reference without copying them.
    for (auto it = message->begin(); it != message->end(); ++it) {
        // A key without a handler gives -1 and is skipped silently, so it does not stop the rest
        // of the frame.
        const int i = indexOf(it.key());
        if (i >= 0 && !present[i])
            present[i] = &it.value();
    }

    for (int i = 0; i < kEntryCount; ++i) {
        if (!present[i])
            continue;
        // Both catch blocks return instead of going on to the next row. A bad "gas" in row 4
        // leaves the admin flag and session state applied, while the playlist in row 5 and
        // everything after it is not handled.
        try {
            (this->*kEntries[i].handler)(*present[i]);
        } catch (const TypeError &e) {
            qCWarning(lcDispatch).noquote() << "server message stopped at" << kEntries[i].key << "-" << e.what();
            return;
        } catch (const std::exception &e) {
            // Anything else (out of memory on a huge value): the same, never a crash.
            qCWarning(lcDispatch).noquote() << "server message stopped at" << kEntries[i].key << "-" << e.what();
            return;
        }
    }
}

// Reads the stored flag and not the frame, so a session message that comes without "chkadmin" is
// judged by the value kept earlier.
bool ServerMessageDispatcher::isAdmin() const
{
    return m_storage && m_storage->settings().chkadmin;
}

void ServerMessageDispatcher::serverMessage(const Json &v)
{
    // Any other text is ignored. This is the first row of the table, so a logout runs before the
    // other keys of the same frame are handled.
    if (json::text(v, "servermessage") != QLatin1String("serveroff"))
        return;
    qCInfo(lcDispatch) << "Player Server closed";
    // Calling an empty std::function throws, so a dispatcher built without a callback has to skip
    // the call.
    if (m_logout)
        m_logout();
}

void ServerMessageDispatcher::chkAdmin(const Json &v)
{
    // Read before the store is tested, so a wrong-typed flag stops the frame even when there is
    // nowhere to keep it.
    const bool accepted = json::boolean(v, "chkadmin");
    if (m_storage)
        m_storage->setChkAdmin(accepted);
}

// Starts from the current flying text, so fields after a bad one keep their old values. If
// random_color is wrong, isShow and animation are new while random_color and templates stay as
// they were.
void ServerMessageDispatcher::flyingText(const Json &v)
{
    json::object(v, "flytxt");
    readThenApply(
        m_admin->flyingText(),
        [&v](FlyingTextData &data) {
            data.isShow = json::boolean(json::member(v, "isShow"), "isShow");
            data.animation = json::boolean(json::member(v, "animation"), "animation");
            data.random_color = json::boolean(json::member(v, "random_color"), "random_color");
            data.templates = toVariantList(json::list(json::member(v, "templates"), "templates"));
        },
        [this](const FlyingTextData &data) { m_admin->setFlyingText(data); });
}

// Each field is stored as soon as it is read. A wrong one leaves the earlier fields set and throws
// before the navigation below, so the screen changes only after a complete report.
void ServerMessageDispatcher::sessionInfo(const Json &v)
{
    json::object(v, "sessioninfo");
    m_admin->setSessionOn(json::boolean(json::member(v, "onoff"), "onoff"));
    m_admin->setSessionTime(json::integer(json::member(v, "sessionofftime"), "sessionofftime"));
    m_admin->setSessionTimeShown(json::boolean(json::member(v, "showhide"), "showhide"));
    m_admin->setSessionEnded(json::boolean(json::member(v, "sessionend"), "sessionend"));
    if (isAdmin())
        return; // an administrator stays where they are
    // Uses the value stored just above. The navigation runs for each complete report from a
    // non-administrator, not only when the ended state changes.
    if (m_admin->sessionEnded())
        m_navigator->replace(QString::fromLatin1(Navigator::kEndSession));
    else
        m_navigator->push(QString::fromLatin1(Navigator::kMain));
}

void ServerMessageDispatcher::features(const Json &v)
{
    m_data->setFeatureMap(toVariantMap(json::object(v, "gas")));
}

void ServerMessageDispatcher::playlistItems(const Json &v)
{
    json::object(v, "getplaylistitems");
    // The index is read and stored before the items, so it stays applied even when an entry turns
    // out to be bad.
    const int index = json::int32(json::member(v, "currentIndex"), "currentIndex");
    m_data->setCurrentIndex(index);
    m_data->playlist()->setCurrentIndex(index);
    const Json &entries = json::member(v, "items");
    QList<PlaylistItem> items;
    // The whole list is converted before the playlist is replaced, so a bad entry in the middle
    // cannot leave half of the new items showing.
    try {
        items = Playlist::itemsFromList(entries);
    } catch (const TypeError &) {
        m_data->setPlaylist({}); // never leave the old playlist behind a bad one
        throw;
    }
    m_data->setPlaylist(items);
}

void ServerMessageDispatcher::libraries(const Json &v)
{
    struct Libraries
    {
        QVariantList video;
        QVariantList audio;
    };
    // A value that is not a list throws here, before readThenApply, so the libraries shown stay
    // untouched.
    const Json &list = json::list(v, "getlibraries");
    readThenApply(
        Libraries{},
        [&list](Libraries &libraries) {
            // The type is the third element of a row and is compared in lower case. Rows typed
            // "Video", "AUDIO" and "other" give one video library, one audio library and one row
            // dropped. If a later row is malformed, the rows collected so far still replace the
            // old lists.
            for (const auto &library : list) {
                const QString type = json::text(json::at(library, 2, "getlibraries"), "getlibraries").toLower();
                if (type == QLatin1String("video"))
                    libraries.video.append(toVariant(library));
                else if (type == QLatin1String("audio"))
                    libraries.audio.append(toVariant(library));
            }
        },
        [this](const Libraries &libraries) { m_content->setLibraries(libraries.video, libraries.audio); });
}

void ServerMessageDispatcher::artists(const Json &v)
{
    json::object(v, "artists");
    // Unlike libraryPage, this fills the page completely before handing it over, so one bad field
    // leaves the artists shown as they were.
    ListPage page;
    page.currentPage = json::int32(json::member(v, "currentpage"), "currentpage");
    page.totalPages = json::int32(json::member(v, "totalpage"), "totalpage");
    page.items = toVariantList(json::list(json::member(v, "artists"), "artists"));
    m_artists->setArtistPage(page);
}

// Starts from a fresh ListPage and not from the page shown. After a bad field the items read so
// far are still applied, and the fields not reached keep their initial state.
void ServerMessageDispatcher::libraryPage(const Json &v)
{
    json::object(v, "getlibraryitemsv207");
    readThenApply(
        ListPage{},
        [&v](ListPage &page) {
            const Json &items = json::list(json::member(v, "items"), "items");
            page.items = toVariantList(items);
            const int start = json::int32(json::member(v, "limitpageindex"), "limitpageindex");
            page.startIndex = start;
            const int size = json::int32(json::member(v, "pagesize"), "pagesize");
            page.pageSize = size;
            // The message carries a start index but no page number, so the number is worked out
            // here, counting from 1. Start 40 with size 20 gives 40 / 20 + 1 = 3. An empty page
            // counts as 0, and size 0 gives 1 because it cannot be a divisor. The division is done
            // in double, so a start that is not a multiple of the size reaches roundToInt with its
            // fraction: 30 with 20 gives 2.5.
            if (items.empty())
                page.currentPage = 0;
            else
                page.currentPage = size == 0 ? 1 : json::roundToInt(double(start) / size + 1, "pagesize");
            // Read as a number and then rounded, where the start and size above must pass int32.
            // It comes last, so a bad total still leaves the items and page number applied.
            const double total = json::finiteNumber(json::member(v, "totalpage"), "totalpage");
            page.totalPages = json::roundToInt(total, "totalpage");
        },
        [this](const ListPage &page) { m_content->setLibraryPage(page); });
}

void ServerMessageDispatcher::audioTracks(const Json &v)
{
    m_data->setAudioTrackCount(json::int32(v, "audiotracks"));
}

void ServerMessageDispatcher::volume(const Json &v)
{
    // Passed on unscaled, since setVolume expects percent: 40 means 40 percent.
    m_data->setVolume(json::finiteNumber(v, "cuvol"));
}

void ServerMessageDispatcher::mute(const Json &v)
{
    m_data->setMuted(json::boolean(v, "cumute"));
}

void ServerMessageDispatcher::repeat(const Json &v)
{
    m_data->setRepeatMode(json::text(v, "curepeat"));
}

void ServerMessageDispatcher::audioChannel(const Json &v)
{
    m_data->setAudioChannel(json::text(v, "cuch"));
}

void ServerMessageDispatcher::audioTrack(const Json &v)
{
    m_data->setCurrentAudioTrack(json::int32(v, "cuat"));
}

void ServerMessageDispatcher::originalRatio(const Json &v)
{
    m_data->setOriginalRatio(json::boolean(v, "cuoriratio"));
}

void ServerMessageDispatcher::keyboardLayouts(const Json &v)
{
    m_data->setKeyboardLayouts(toVariantList(json::list(v, "kb")));
}

// The top-level key, not the field of the same name inside "getplaylistitems". Its row comes
// later, so when a frame has both, this index wins. The data controller and the playlist each hold
// the index and must be set together.
void ServerMessageDispatcher::currentIndex(const Json &v)
{
    const int index = json::int32(v, "currentIndex");
    m_data->setCurrentIndex(index);
    m_data->playlist()->setCurrentIndex(index);
}

// The duration and position rows come later and their setters also mean playing, so in a frame
// that carries both they have the last word on the state.
void ServerMessageDispatcher::playState(const Json &v)
{
    m_data->setPlayState(json::text(v, "playstatechanged"));
}

void ServerMessageDispatcher::durationChanged(const Json &v)
{
    // Read before the reset, so a wrong-typed duration leaves the current position alone.
    const double d = json::finiteReal(v, "durationchanged");
    // A new item: it starts at position 0.
    m_data->resetPercent();
    // Must follow resetPercent, which also sets the duration to 0; the other way round the new
    // value would be lost.
    m_data->setDuration(d);
}

// Handled after "durationchanged", so in a frame with both the reset to 0 comes first and this
// position survives.
void ServerMessageDispatcher::positionChanged(const Json &v)
{
    m_data->setCurrentPosition(json::finiteReal(v, "positionchanged"));
}

// Updates the length without a reset, so the position of the running item is kept.
void ServerMessageDispatcher::duration(const Json &v)
{
    m_data->setDuration(json::finiteReal(v, "duration"));
}

void ServerMessageDispatcher::playlistCollections(const Json &v)
{
    m_content->setPlaylistCollections(toVariantList(json::list(v, "getplaylistcollection")));
}

void ServerMessageDispatcher::collectionItems(const Json &v)
{
    json::object(v, "getcollectionitems");
    // The list sits under the same name one level down: {"getcollectionitems":
    // {"getcollectionitems": [...]}}.
    const Json &items = json::list(json::member(v, "getcollectionitems"), "getcollectionitems");
    m_content->setCollectionItems(toVariantList(items));
}

void ServerMessageDispatcher::favoriteItems(const Json &v)
{
    m_content->setFavorites(toVariantList(json::list(v, "getfavoriteitems")));
}

void ServerMessageDispatcher::equalizer(const Json &v)
{
    // All three are checked before any is stored: the model never shows half a report.
    const Json &bands = json::list(json::at(v, 0, "geteq"), "geteq");
    // The report is an array of band list, tempo and key, in that order. [[0, 1.5, -2], 1, 0]
    // gives three band values, tempo 1 and key 0.
    QList<double> values;
    values.reserve(qsizetype(bands.size()));
    for (const auto &band : bands)
        values.append(json::finiteReal(band, "geteq"));
    const double tempo = json::finiteReal(json::at(v, 1, "geteq"), "geteq");
    const double key = json::finiteReal(json::at(v, 2, "geteq"), "geteq");

    // Edits a copy of the current model, so whatever else it holds is carried over, and a single
    // setModel publishes the three values together.
    EqualizerModel model = m_equalizer->model();
    model.bandValues = values;
    model.tempo = tempo;
    model.key = key;
    m_equalizer->setModel(model);
}

void ServerMessageDispatcher::emojiMessages(const Json &v)
{
    json::object(v, "getemojimsg");
    // Both lists are checked before the model is replaced, so emoji and messages change together
    // or not at all.
    const Json &emoji = json::list(json::member(v, "emoji"), "emoji");
    const Json &message = json::list(json::member(v, "message"), "message");
    m_emoji->setModel({toVariantList(emoji), toVariantList(message)});
}

void ServerMessageDispatcher::userFiles(const Json &v)
{
    m_fileUpload->setUserFiles(toVariantMap(json::object(v, "getuserfiles")));
}

void ServerMessageDispatcher::networkFiles(const Json &v)
{
    // value() gives an invalid QVariant for an absent name, which reads as an empty text or list,
    // so the log line below copes with a listing that lacks "root" or "filelist".
    const QVariantMap listing = toVariantMap(json::object(v, "getnetworkfiles"));
    // A summary rather than the listing itself: a folder can hold thousands of entries.
    qCInfo(lcDispatch).noquote() << "network drive listing:" << listing.value(QStringLiteral("root")).toString() << "-"
                                 << listing.value(QStringLiteral("filelist")).toList().size() << "entries";
    m_networkDrive->setNetworkFiles(listing);
}

void ServerMessageDispatcher::tvShowItems(const Json &v)
{
    // The list is checked first: a bad one throws before the channels or the group list display
    // change.
    m_tvShow->setChannels(toVariantList(json::list(v, "gettvshowitems")));
    m_tvShow->setGroupListShown(false);
}

void ServerMessageDispatcher::tvShowFiles(const Json &v)
{
    // The type is checked even though an empty list is then ignored, so a value that is not a list
    // still stops the frame.
    const Json &files = json::list(v, "gettvshowfile");
    // An empty answer keeps the files shown.
    if (!files.empty())
        m_tvShow->setChannelFiles(toVariantList(files));
}

void ServerMessageDispatcher::searchResults(const Json &v)
{
    m_yt->setSearchResults(YtItems::fromMap(toVariantMap(json::object(v, "getytdata"))));
}

// Extends the results that searchResults stored. Its row comes directly after "getytdata", so a
// frame with both adds to the new results and not to the old ones.
void ServerMessageDispatcher::moreSearchResults(const Json &v)
{
    json::object(v, "getytmoredata");
    const Json &more = json::list(json::member(v, "result"), "result");
    const bool hasMore = json::boolean(json::member(v, "hasmore"), "hasmore");
    // Not a wrong type in itself, but throwing TypeError makes dispatch log the message and stop
    // the frame as it does for a bad value.
    if (!m_yt->appendSearchResults(toVariantList(more), hasMore))
        throw TypeError("\"getytmoredata\": no earlier result list to extend");
}

void ServerMessageDispatcher::downloadList(const Json &v)
{
    m_yt->setDownloadList(toVariantMap(json::object(v, "ytdownloadlist")));
}

} // namespace tuneloft
