/*
 * Generates the demo player's whole content in memory and answers lookups on it. The constructor
 * runs the make functions once; three of them draw from the shared generator m_rng, so adding,
 * removing or reordering a draw can change whatever is generated after it. Collections copy titles
 * and paths out of the libraries and therefore come after them. Lookups hand out pointers into the
 * stored vectors, which stay valid only while those vectors are not resized. videoResults() stands
 * apart: it builds its rows on request from a generator of its own.
 */
#include "DemoData.h"

#include "MediaAssets.h"

#include <QHash>

#include <algorithm>

namespace tuneloft::sim {

namespace {

const std::vector<std::string> kAdjectives = {"Silent",  "Golden",  "Electric", "Midnight", "Lonely", "Brave",
                                              "Crimson", "Distant", "Hidden",   "Northern", "Wild",   "Quiet"};
const std::vector<std::string> kNouns = {"River",   "Harbour", "Garden", "Signal", "Lantern", "Mountain",
                                         "Station", "Orchard", "Comet",  "Valley", "Engine",  "Island"};
const std::vector<std::string> kFirst = {"Ada", "Ben", "Cora", "Dev", "Elin", "Finn", "Gia", "Hugo", "Iris", "Jon"};
const std::vector<std::string> kLast = {"Moss", "Rivers", "Stone", "Vale", "Hart", "Quill", "Frost", "Lark"};

std::string lower(std::string s)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

DemoData::DemoData(quint32 seed, QString mediaBase)
    : m_rng(seed)
    , m_mediaBase(std::move(mediaBase))
{
    makeLibraries();
    makeCollections();
    makeChannels();
    makeNetworkDrive();
    makeSmallLists();
}

std::string DemoData::pick(const std::vector<std::string> &words)
{
    // Takes exactly one draw; the list must not be empty, or the modulo would divide by zero.
    return words[m_rng() % words.size()];
}

std::string DemoData::mediaUrl(const std::string &name) const
{
    return m_mediaBase.toStdString() + "/media/" + name + ".wav";
}

void DemoData::makeLibraries()
{
    struct Plan
    {
        int id;
        const char *name;
        const char *type;
        int items;
        bool video;
    };
    // "Concerts" reports its type with a capital letter and "Photos" has a type the remote skips.
    const Plan plans[] = {{1, "Movies", "video", 23, true},
                          {2, "Music", "audio", 30, false},
                          {3, "Concerts", "Video", 9, true},
                          {4, "Podcasts", "Audio", 0, false},
                          {5, "Photos", "photo", 4, false}};
    // Both counters run on across libraries, so ids are unique in the whole data set: Movies gets
    // items 101 to 123, Music 124 to 153, Concerts 154 to 162 and Photos 163 to 166.
    int nextItemId = 101;
    int nextArtistId = 1;
    for (const Plan &plan : plans) {
        Library lib{plan.id, plan.name, plan.type, {}, {}};
        // Libraries with items get 6 to 11 artists, never 0, since each item below picks one by a
        // modulo of the artist count. Podcasts has neither items nor artists.
        const int artistCount = plan.items == 0 ? 0 : 6 + int(m_rng() % 6);
        for (int a = 0; a < artistCount; ++a) {
            const std::string name = pick(kFirst) + " " + pick(kLast);
            Json photo = 0;
            if (m_rng() % 3 != 0)
                photo = MediaAssets::pictureBase64(QString::fromStdString("artist-" + std::to_string(nextArtistId)), 32,
                                                   32);
            // nextArtistId is raised only here, after the photo above was made from the same
            // number.
            lib.artists.push_back(Json{
                {"artist_id", nextArtistId++}, {"artist_name", name}, {"artist_photo", photo}, {"libid", plan.id}});
        }
        for (int i = 0; i < plan.items; ++i) {
            LibraryItem item;
            item.id = nextItemId++;
            // The running number keeps titles, and the paths built from them, distinct within a
            // library even when the words repeat.
            item.title = pick(kAdjectives) + " " + pick(kNouns) + " " + std::to_string(i + 1);
            item.seconds = plan.video ? 600 + int(m_rng() % 6000) : 120 + int(m_rng() % 300);
            item.hasThumb = m_rng() % 3 != 0;
            item.playCount = int(m_rng() % 50);
            item.favourite = m_rng() % 5 == 0 ? 1 : 0;
            item.artistId = lib.artists[m_rng() % lib.artists.size()]["artist_id"].get<int>();
            if (plan.video) {
                item.path = "D:\\Media\\" + std::string(plan.name) + "\\" + item.title + ".mkv";
                item.width = 1920;
                item.height = 1080;
                item.extra = "Added " + std::to_string(1 + m_rng() % 28) + " days ago";
            } else {
                item.path = "/srv/media/" + lower(plan.name) + "/" + item.title + ".mp3";
            }
            lib.items.push_back(item);
        }
        m_libraries.push_back(std::move(lib));
    }
}

Library *DemoData::library(int id)
{
    for (Library &lib : m_libraries)
        if (lib.id == id)
            return &lib;
    return nullptr;
}

Library *DemoData::libraryByTable(int id, const std::string &table)
{
    Library *lib = library(id);
    // Letter case is ignored on both sides, so the table "video" matches Concerts, whose type is
    // "Video"; an unknown id or another type gives null.
    return lib && lower(lib->type) == lower(table) ? lib : nullptr;
}

LibraryItem *DemoData::findItem(int id, const std::string &table)
{
    // Searches every library of the type, not just one: the table "video" with id 155 passes over
    // Movies and finds the item in Concerts.
    for (Library &lib : m_libraries) {
        if (lower(lib.type) != lower(table))
            continue;
        for (LibraryItem &item : lib.items)
            if (item.id == id)
                return &item;
    }
    return nullptr;
}

std::optional<std::pair<Library *, LibraryItem *>> DemoData::findItemByPath(const std::string &path)
{
    // Compares the whole path, letter case included. The library is returned along with the item
    // because the item itself does not name it.
    for (Library &lib : m_libraries)
        for (LibraryItem &item : lib.items)
            if (item.path == path)
                return std::make_pair(&lib, &item);
    return std::nullopt;
}

Json DemoData::libraryItemJson(const Library &, const LibraryItem &item) const
{
    // The thumb column holds either picture text or the number 0, so readers of a row must accept
    // both types.
    Json thumb = 0;
    if (item.hasThumb)
        thumb = MediaAssets::pictureBase64(QString::number(item.id));
    Json row = Json::array({item.id, item.title, item.seconds, item.path, thumb, item.playCount, item.favourite});
    if (item.width > 0) {
        row.push_back(item.width);
        row.push_back(item.height);
        row.push_back(item.extra);
    }
    return row;
}

Json DemoData::favouriteJson(const Library &lib, const LibraryItem &item) const
{
    Json row = libraryItemJson(lib, item);
    // The type keeps its stored letter case: item 154 of Concerts becomes "154_Video".
    row[0] = std::to_string(item.id) + "_" + lib.type;
    // Cuts a video row from 10 columns to the 7 that audio rows have; on an audio row begin() + 7
    // is already end() and nothing is removed.
    row.erase(row.begin() + 7, row.end());
    return row;
}

void DemoData::makeCollections()
{
    auto entry = [this](const Library &lib, size_t i) {
        // The modulo wraps indexes past the end, but the library must hold at least one item.
        const LibraryItem &item = lib.items[i % lib.items.size()];
        return Json::array({item.title, item.path});
    };
    Json party = Json::array();
    // Takes the Music items at 0, 3, 6, 9 and 12; the fixed library index 1 depends on the order
    // of the plans in makeLibraries().
    for (size_t i = 0; i < 5; ++i)
        party.push_back(entry(m_libraries[1], i * 3));
    Json chill = Json::array();
    for (size_t i = 0; i < 3; ++i)
        chill.push_back(entry(m_libraries[0], i * 2 + 1));
    chill.push_back(Json::array({"Evening Radio", mediaUrl("radio-evening")}));
    m_collections = {{"Party", party}, {"Chill", chill}, {"Empty", Json::array()}};
}

void DemoData::makeChannels()
{
    struct GroupPlan
    {
        const char *name;
        int count;
    };
    struct FilePlan
    {
        const char *file;
        std::vector<GroupPlan> groups;
    };
    const std::vector<FilePlan> plans = {
        {"list1", {{"News", 3}, {"Music", 4}, {"Sports", 2}}},
        {"kids.m3u", {{"Cartoons", 5}}},
        {"world", {{"Documentaries", 3}, {"Closed", 0}}},
    };
    // n runs on across groups and files, so channel ids are unique: News holds ch1 to ch3, Music
    // ch4 to ch7, and the last channel is ch17. Closed stays empty.
    int n = 1;
    for (const FilePlan &plan : plans) {
        ChannelFile file{plan.file, {}};
        for (const GroupPlan &gp : plan.groups) {
            ChannelGroup group{gp.name, {}};
            for (int i = 0; i < gp.count; ++i, ++n) {
                const std::string id = "ch" + std::to_string(n);
                // Some channels have no logo, as real channel lists do.
                const std::string logo = m_rng() % 4 == 0 ? "none"
                                                          : m_mediaBase.toStdString() + "/logos/" + id + ".png";
                group.channels.push_back({logo, std::string(gp.name) + " " + pick(kNouns) + " " + std::to_string(n),
                                          m_mediaBase.toStdString() + "/live/" + id + ".wav"});
            }
            file.groups.push_back(std::move(group));
        }
        m_channelFiles.push_back(std::move(file));
    }
}

void DemoData::makeNetworkDrive()
{
    // The folder has to end in a slash because it is joined to the name directly: "Films/" and
    // "a.mkv" give "/share/Films/a.mkv" with the ext "mkv".
    auto file = [](const std::string &folder, const std::string &name) {
        const std::string ext = name.substr(name.rfind('.') + 1);
        return Json{{"name", name}, {"type", "file"}, {"ext", ext}, {"full_path", "/share/" + folder + name}};
    };
    auto dir = [](const std::string &name) { return Json{{"name", name}, {"type", "dir"}}; };
    // FileCommands looks these keys up by exact path: the root is "./" and subfolders carry no
    // trailing slash. A folder without a key would list as empty there.
    m_networkFolders["./"] = Json::array({dir("Films"), dir("Music"), dir("Empty"), file("", "welcome.mp4")});
    Json films = Json::array({dir("Classics")});
    for (int i = 0; i < 4; ++i)
        films.push_back(file("Films/", pick(kAdjectives) + "_" + pick(kNouns) + (i % 2 ? ".mkv" : ".mp4")));
    m_networkFolders["Films"] = films;
    m_networkFolders["Films/Classics"] = Json::array({file("Films/Classics/", "Old_Harbour.avi")});
    Json music = Json::array();
    for (int i = 0; i < 5; ++i)
        music.push_back(file("Music/", pick(kNouns) + "_" + std::to_string(i + 1) + (i % 2 ? ".flac" : ".mp3")));
    m_networkFolders["Music"] = music;
    m_networkFolders["Empty"] = Json::array();
}

void DemoData::makeSmallLists()
{
    // Splits a text into one key per character: "0-" gives ["0", "-"].
    auto row = [](const std::string &keys) {
        Json r = Json::array();
        for (char c : keys)
            r.push_back(std::string(1, c));
        return r;
    };
    m_keyboards = Json::array({
        Json{{"name", "ABC"},
             {"keys", Json::array({row("QWERTYUIOP"), row("ASDFGHJKL"), row("ZXCVBNM"), Json::array({" "})})}},
        Json{{"name", "123"}, {"keys", Json::array({row("123"), row("456"), row("789"), row("0-")})}},
    });

    Json emoji = Json::array();
    const char *emojiNames[] = {"smile", "heart", "star", "party", "thumbs", "music"};
    int id = 1;
    for (const char *name : emojiNames) {
        emoji.push_back(Json::array({id, name, MediaAssets::pictureBase64(QString::fromLatin1(name), 24, 24)}));
        ++id;
    }
    Json messages = Json::array({Json::array({1, "Happy birthday!"}), Json::array({2, "Welcome to the party"}),
                                 Json::array({3, "Next song please"}), Json::array({4, "Last call in ten minutes"})});
    m_emojiMessages = Json{{"emoji", emoji}, {"message", messages}};

    m_flyingTemplates = Json::array({
        Json{{"name", "Welcome"}, {"text", "Welcome to the demo player"}, {"isShow", true}},
        Json{{"name", "Drinks"}, {"text", "Happy hour until nine"}, {"isShow", false}},
        Json{{"name", "Wifi"}, {"text", "Ask at the bar for the wifi code"}, {"isShow", true}},
    });
}

Json DemoData::videoResults(const std::string &query, int page) const
{
    // The generator depends on the query and page alone, so neither the demo seed nor earlier
    // calls affect the results. The fixed hash seed avoids QHash's per-process random one, and the
    // page offset gives each page its own starting point.
    std::mt19937 rng(static_cast<quint32>(qHash(QString::fromStdString(query), size_t(11)))
                     + static_cast<quint32>(page) * 7919u);
    Json results = Json::array();
    for (int i = 0; i < 8; ++i) {
        const std::string id = "v" + std::to_string(page) + "x" + std::to_string(rng() % 100000);
        const std::string title = (query.empty() ? std::string("Video") : query) + " "
                                  + kAdjectives[rng() % kAdjectives.size()] + " " + kNouns[rng() % kNouns.size()];
        Json r{{"url", m_mediaBase.toStdString() + "/media/online-" + id + ".wav"},
               {"title", title},
               {"thumbnail", m_mediaBase.toStdString() + "/thumbs/" + id + ".png"}};
        const bool live = rng() % 6 == 0;
        // Live results carry no durationtxt at all, and their btn_ws_download is false further
        // down.
        if (!live) {
            const int secs = 60 + int(rng() % 900);
            // 125 seconds become "2:05"; the extra zero is added only when the seconds part is
            // below ten.
            r["durationtxt"] = std::to_string(secs / 60) + ":" + (secs % 60 < 10 ? "0" : "")
                               + std::to_string(secs % 60);
        }
        r["viewstxt"] = std::to_string(1 + rng() % 900) + "K views";
        r["publishedtxt"] = std::to_string(1 + rng() % 11) + " months ago";
        const std::string channel = kFirst[rng() % kFirst.size()] + " TV";
        // Cutting at the blank keeps it out of the address: "Ada TV" uses channel-Ada.png.
        r["channel"] = Json{{"thumbnail", m_mediaBase.toStdString() + "/thumbs/channel-"
                                              + channel.substr(0, channel.find(' ')) + ".png"},
                            {"name", channel}};
        r["btn_ws_download"] = !live;
        results.push_back(r);
    }
    return results;
}

} // namespace tuneloft::sim
