/*
 * Handles the commands that put something into the playlist. A table maps each command name to a
 * kind of source and a position; the source picks the function that turns the value into an entry,
 * and the position picks the player call that inserts it. A reference that cannot be resolved
 * gives no entry and leaves the playlist alone, but the command still counts as handled.
 */
#include "QueueCommands.h"

#include "PlaylistEntries.h"
#include "TextFields.h"

#include <map>

namespace tuneloft::sim {

namespace {

enum class Source { Library, Network, UserFile, PairDirect, PairList, OnlineVideo };

struct Kind
{
    Source source;
    // An int because Where is private to QueueCommands. handle casts it to Where, so the numbers
    // must follow the order of that enum.
    int where; // 0 now, 1 next, 2 last
};

const std::map<std::string, Kind> &kinds()
{
    // Built once, on first use. pcplaynow carries a single pair while pcaddtonext and pcaddtolist
    // carry an array of pairs, which is why they have different sources.
    static const std::map<std::string, Kind> table = {
        {"addtoandplay", {Source::Library, 0}},
        {"addtonext", {Source::Library, 1}},
        {"addtolist", {Source::Library, 2}},
        {"addnetworkfileplaynow", {Source::Network, 0}},
        {"addnetworkfiletonext", {Source::Network, 1}},
        {"addnetworkfiletoplaylist", {Source::Network, 2}},
        {"adduserfileplaynow", {Source::UserFile, 0}},
        {"adduserfiletonext", {Source::UserFile, 1}},
        {"adduserfiletoplaylist", {Source::UserFile, 2}},
        {"pcplaynow", {Source::PairDirect, 0}},
        {"pcaddtonext", {Source::PairList, 1}},
        {"pcaddtolist", {Source::PairList, 2}},
        {"ytplaynow", {Source::OnlineVideo, 0}},
        {"ytaddtonext", {Source::OnlineVideo, 1}},
        {"ytaddtolist", {Source::OnlineVideo, 2}},
    };
    return table;
}

} // namespace

bool QueueCommands::handle(const Command &c, Peer &)
{
    const auto it = kinds().find(c.name);
    if (it == kinds().end())
        return false;
    std::vector<PlaylistEntry> entries;
    // Drops unresolved entries, so a list with one bad pair still queues the good ones in their
    // order.
    auto add = [&entries](std::optional<PlaylistEntry> e) {
        if (e)
            entries.push_back(*e);
    };
    switch (it->second.source) {
    case Source::Library:
        add(libraryEntry(c.valueText()));
        break;
    case Source::Network:
        add(networkEntry(c.valueText()));
        break;
    case Source::UserFile:
        add(userFileEntry(c.valueText()));
        break;
    case Source::PairDirect:
        add(addressEntry(c.value));
        break;
    case Source::PairList:
        if (c.value.is_array())
            for (const Json &pair : c.value)
                add(addressEntry(pair));
        break;
    case Source::OnlineVideo:
        // Rebuilds the object as an address pair to share addressEntry. A missing title becomes an
        // empty string.
        if (c.value.is_object() && c.value.value("url", Json()).is_string())
            add(addressEntry(Json::array({c.value["url"], c.value.value("title", Json(""))})));
        break;
    }
    // With nothing resolved the player is not called, so no unchanged playlist is pushed to the
    // remotes.
    if (!entries.empty())
        queue(Where(it->second.where), entries);
    return true;
}

void QueueCommands::queue(Where where, const std::vector<PlaylistEntry> &entries)
{
    switch (where) {
    case Where::Now:
        m_player.playNow(entries);
        break;
    case Where::Next:
        m_player.insertNext(entries);
        break;
    case Where::Last:
        m_player.append(entries);
        break;
    }
}

std::optional<PlaylistEntry> QueueCommands::libraryEntry(const std::string &reference)
{
    const auto ref = TextFields::reference(reference);
    if (!ref)
        return std::nullopt;
    // Walks the libraries to learn which one holds the item. Comparing addresses accepts a
    // candidate only when findItem picks that very object, so an equal id elsewhere does not
    // match.
    for (Library &lib : m_data.libraries())
        for (const LibraryItem &item : lib.items)
            if (item.id == ref->first && m_data.findItem(ref->first, ref->second) == &item)
                return PlaylistEntries::fromItem(lib, item);
    return std::nullopt;
}

std::optional<PlaylistEntry> QueueCommands::networkEntry(const std::string &reference)
{
    const auto [folder, name] = TextFields::folderAndName(reference);
    const std::string key = UserFilesFolder::join(folder, "");
    const auto it = m_data.networkFolders().find(key);
    if (it == m_data.networkFolders().end())
        return std::nullopt;
    // Directories are passed over, so a folder that shares the wanted name is not queued.
    for (const Json &entry : it->second)
        if (entry["name"] == name && entry["type"] != "dir")
            return PlaylistEntries::fromLocation(m_data, m_player, entry["full_path"].get<std::string>(), name);
    return std::nullopt;
}

std::optional<PlaylistEntry> QueueCommands::userFileEntry(const std::string &reference)
{
    const auto [folder, name] = TextFields::folderAndName(reference);
    const std::optional<QString> path = m_files.filePath(folder, name);
    if (!path)
        return std::nullopt;
    return PlaylistEntries::fromLocation(m_data, m_player, path->toStdString(), name);
}

std::optional<PlaylistEntry> QueueCommands::addressEntry(const Json &pair)
{
    // The order here is location, then title, the reverse of the pairs in collectionsaddtolist.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
        return std::nullopt;
    return PlaylistEntries::fromLocation(m_data, m_player, pair[0].get<std::string>(), pair[1].get<std::string>());
}

} // namespace tuneloft::sim
