/*
 * Answers the remote's library commands from the demo data in m_data. handle picks the method by
 * command name; the query methods build one JSON message for the asking peer, while a favourite
 * change writes into the data and sends nothing. Item and artist pages take the same path: find
 * the library, collect pointers to the matching entries, sort them, then let pageOf choose the
 * slice to send. An unknown library gives an empty page rather than no reply.
 */
#include "LibraryCommands.h"

#include "TextFields.h"

#include <algorithm>

namespace tuneloft::sim {

namespace {

std::string lower(std::string s)
{
    // tolower is undefined for negative char values, so each byte goes in as unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

struct Paging
{
    int pageSize = 6;
    int page = 1;
    int totalPages = 0;
    size_t first = 0, last = 0;
};

// Page numbers out of range are brought back in, as the player does for stale remotes.
Paging pageOf(size_t count, const Json &query)
{
    // With 14 entries at 6 a page, totalPages is (14 + 5) / 6 = 3; page 9 becomes 3 and the slice
    // runs from 12 to 14, last excluded. No entries give totalPages 0 but page 1, and an empty
    // slice. query must be a JSON object, since value() throws on other types; the callers see to
    // that.
    Paging p;
    p.pageSize = std::max(1, TextFields::integer(query.value("pagesize", Json(6))).value_or(6));
    p.totalPages = int((count + size_t(p.pageSize) - 1) / size_t(p.pageSize));
    p.page = std::clamp(TextFields::integer(query.value("currentpage", Json(1))).value_or(1), 1,
                        std::max(1, p.totalPages));
    p.first = std::min(count, size_t(p.page - 1) * size_t(p.pageSize));
    p.last = std::min(count, p.first + size_t(p.pageSize));
    return p;
}

// A value of another type, such as a number for the search text, counts as missing and gives the
// fallback.
std::string textOf(const Json &query, const char *key, const char *fallback)
{
    const Json v = query.value(key, Json(fallback));
    return v.is_string() ? v.get<std::string>() : std::string(fallback);
}

} // namespace

// An empty search matches every text, and an unrecognised method behaves like "contain".
bool LibraryCommands::matches(const std::string &text, const std::string &search, const std::string &method)
{
    const std::string t = lower(text), s = lower(search);
    if (s.empty())
        return true;
    if (method == "start")
        return t.starts_with(s);
    if (method == "end")
        return t.ends_with(s);
    return t.find(s) != std::string::npos;
}

bool LibraryCommands::handle(const Command &c, Peer &peer)
{
    if (c.name == "getlibraries")
        peer.send(libraries());
    else if (c.name == "getlibraryitemsv207")
        peer.send(itemPage(c));
    else if (c.name == "artists")
        peer.send(artistPage(c.value));
    else if (c.name == "getfavoriteitems")
        peer.send(favourites());
    else if (c.name == "togglefavorite")
        toggleFavourite(c.valueText());
    else
        return false;
    return true;
}

Json LibraryCommands::libraries() const
{
    Json list = Json::array();
    for (const Library &lib : m_data.libraries())
        list.push_back(Json::array({lib.id, lib.name, lib.type, lib.items.size()}));
    return Json{{"getlibraries", list}};
}

Json LibraryCommands::itemPage(const Command &c)
{
    const Json query = c.frame.value("q", Json::object());
    std::vector<const LibraryItem *> found;
    const Library *lib = nullptr;
    if (const auto ref = TextFields::reference(c.valueText()))
        lib = m_data.libraryByTable(ref->first, ref->second);
    if (lib && query.is_object()) {
        const std::string search = textOf(query, "q_str", "");
        const std::string method = textOf(query, "wildcard", "contain");
        const Json artists = query.value("artists", Json::array());
        for (const LibraryItem &item : lib->items) {
            // A missing, empty or non-array list means no artist filter. The ids are compared as
            // JSON values, so a string never equals a number.
            const bool byArtist = !artists.is_array() || artists.empty()
                                  || std::find(artists.begin(), artists.end(), Json(item.artistId)) != artists.end();
            if (byArtist && matches(item.title, search, method))
                found.push_back(&item);
        }
        const bool descending = textOf(query, "order", "ASC") == "DESC";
        // Titles that differ only in case keep their library order, in descending order too, so
        // pages cut by separate requests fit together.
        std::stable_sort(found.begin(), found.end(), [descending](const LibraryItem *a, const LibraryItem *b) {
            return descending ? lower(a->title) > lower(b->title) : lower(a->title) < lower(b->title);
        });
    }
    const Paging p = pageOf(found.size(), query.is_object() ? query : Json::object());
    Json items = Json::array();
    // found is filled only when lib is set, so this loop does not run on a null lib.
    for (size_t i = p.first; i < p.last; ++i)
        items.push_back(m_data.libraryItemJson(*lib, *found[i]));
    // limitpageindex is the index of the first entry, not a page number: page 3 at 6 a page gives
    // 12.
    return Json{{"getlibraryitemsv207", Json{{"items", items},
                                             {"limitpageindex", int(p.first)},
                                             {"pagesize", p.pageSize},
                                             {"totalpage", p.totalPages}}}};
}

Json LibraryCommands::artistPage(const Json &query)
{
    std::vector<const Json *> found;
    const Json q = query.is_object() ? query : Json::object();
    const auto libid = TextFields::integer(q.value("libid", Json()));
    const Library *lib = libid ? m_data.libraryByTable(*libid, textOf(q, "tablename", "")) : nullptr;
    if (lib) {
        const std::string search = textOf(q, "q_str", "");
        const std::string method = textOf(q, "wildcard", "contain");
        // Each artist needs an artist_name holding a string, as get throws on another type.
        for (const Json &artist : lib->artists)
            if (matches(artist["artist_name"].get<std::string>(), search, method))
                found.push_back(&artist);
        const bool descending = textOf(q, "order", "ASC") == "DESC";
        std::stable_sort(found.begin(), found.end(), [descending](const Json *a, const Json *b) {
            const std::string x = lower((*a)["artist_name"].get<std::string>()),
                              y = lower((*b)["artist_name"].get<std::string>());
            return descending ? x > y : x < y;
        });
    }
    const Paging p = pageOf(found.size(), q);
    Json artists = Json::array();
    for (size_t i = p.first; i < p.last; ++i)
        artists.push_back(*found[i]);
    return Json{{"artists", Json{{"limitpageindex", int(p.first)},
                                 {"currentpage", p.page},
                                 {"totalpage", p.totalPages},
                                 {"artists", artists}}}};
}

Json LibraryCommands::favourites() const
{
    Json list = Json::array();
    for (const Library &lib : m_data.libraries())
        for (const LibraryItem &item : lib.items)
            if (item.favourite != 0)
                list.push_back(m_data.favouriteJson(lib, item));
    return Json{{"getfavoriteitems", list}};
}

// Sets the mark to the given state rather than flipping it, so a repeated command changes nothing.
// "17_audio_1" is cut at the last underscore into "17_audio" and "1", so underscores within the
// table name do not disturb the flag. Unreadable text and unknown items are ignored.
void LibraryCommands::toggleFavourite(const std::string &text)
{
    // id _ table _ flag; the flag is the last field.
    const size_t cut = text.rfind('_');
    if (cut == std::string::npos)
        return;
    const auto flag = TextFields::integer(text.substr(cut + 1));
    const auto ref = TextFields::reference(text.substr(0, cut));
    if (!flag || !ref)
        return;
    if (LibraryItem *item = m_data.findItem(ref->first, ref->second))
        item->favourite = *flag != 0 ? 1 : 0;
}

} // namespace tuneloft::sim
