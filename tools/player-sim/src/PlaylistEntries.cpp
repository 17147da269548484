/*
 * Builds playlist entries: library items are copied field by field, and a location is looked up in
 * the library first, so that only unknown ones take a fresh file id.
 */
#include "PlaylistEntries.h"

#include <algorithm>

namespace tuneloft::sim {

PlaylistEntry PlaylistEntries::fromItem(const Library &, const LibraryItem &item)
{
    // Films come with a second (commentary) audio track.
    return PlaylistEntry{item.id, item.title, item.path, double(item.seconds), item.width > 0 ? 2 : 1};
}

PlaylistEntry PlaylistEntries::fromLocation(DemoData &data, PlayerState &player, const std::string &location,
                                            const std::string &title)
{
    if (const auto found = data.findItemByPath(location)) {
        PlaylistEntry e = fromItem(*found->first, *found->second);
        e.title = title.empty() ? e.title : title;
        return e;
    }
    // The hash gives an unknown location a length of 120 to 359 seconds that stays the same within
    // a run.
    const double seconds = 120.0 + double(std::hash<std::string>{}(location) % 240);
    return PlaylistEntry{player.nextFileId(), title.empty() ? location : title, location, seconds, 1};
}

} // namespace tuneloft::sim
