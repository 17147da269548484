/*
 * Answers the remote's playlist commands by comparing the name with a fixed chain of branches.
 * Queries reply to the asking peer alone, edits go to the player state, which pushes the new
 * playlist itself, and saving a collection sends the list of collection names to every remote. An
 * unknown name returns false and changes nothing.
 */
#include "PlaylistCommands.h"

#include "PlaylistEntries.h"
#include "TextFields.h"

namespace tuneloft::sim {

bool PlaylistCommands::handle(const Command &c, Peer &peer)
{
    const std::string &n = c.name;
    if (n == "getplaylistitems") {
        peer.send(m_player.playlistMessage());
    } else if (n == "getplaylistcollection") {
        peer.send(collectionsMessage());
    } else if (n == "getcollectionitems") {
        // Stays an empty array for an unknown name, so the remote still gets an answer.
        Json items = Json::array();
        for (const auto &[name, list] : m_data.collections())
            if (name == c.valueText())
                items = list;
        peer.send(Json{{"getcollectionitems", Json{{"getcollectionitems", items}}}});
    } else if (n == "collectionsaddtolist") {
        addCollection(c.value);
    } else if (n == "shuffle") {
        m_player.shuffle();
    } else if (n == "repeat") {
        m_player.cycleRepeat();
    } else if (n == "clearplaylist") {
        m_player.clear();
    } else if (n == "saveplaylist") {
        saveCollection();
    } else if (n == "playlistplaynow") {
        // A value that is not an integer is dropped, yet the command counts as handled because
        // true is returned below.
        const auto index = TextFields::integer(c.value);
        if (index)
            m_player.playAt(*index);
    } else if (n == "reorderplaylist") {
        const auto f = TextFields::integers(c.valueText(), 3);
        if (f)
            m_player.move((*f)[0], (*f)[1], (*f)[2]);
    } else if (n == "removefromplaylist") {
        const auto f = TextFields::integers(c.valueText(), 2);
        if (f)
            m_player.remove((*f)[0], (*f)[1]);
    } else {
        return false;
    }
    return true;
}

Json PlaylistCommands::collectionsMessage() const
{
    Json list = Json::array();
    for (const auto &entry : m_data.collections())
        list.push_back(Json{{"filename", entry.first}});
    return Json{{"getplaylistcollection", list}};
}

void PlaylistCommands::saveCollection()
{
    Json items = Json::array();
    for (const PlaylistEntry &e : m_player.entries())
        items.push_back(Json::array({e.title, e.filepath}));
    // The counter is raised before use, so the first one is called Saved playlist 1.
    m_data.collections().emplace_back("Saved playlist " + std::to_string(++m_saved), items);
    m_out.toAll(collectionsMessage());
}

void PlaylistCommands::addCollection(const Json &payload)
{
    if (!payload.is_object() || !payload.contains("items") || !payload["items"].is_array())
        return;
    std::vector<PlaylistEntry> entries;
    for (const Json &item : payload["items"]) {
        if (!item.is_array() || item.size() < 2 || !item[0].is_string() || !item[1].is_string())
            continue;
        // Pairs arrive here as title, then location, while fromLocation takes the location first;
        // hence the swapped indexes.
        entries.push_back(
            PlaylistEntries::fromLocation(m_data, m_player, item[1].get<std::string>(), item[0].get<std::string>()));
    }
    // Without clearmode the entries are appended; a value equal to the number 1 replaces the
    // playlist.
    const Json mode = payload.value("clearmode", Json(0));
    if (mode == 1)
        m_player.replaceAll(entries);
    else
        m_player.append(entries);
}

} // namespace tuneloft::sim
