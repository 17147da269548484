/*
 * Converts a JSON list into playlist items in the same order; when an entry throws, the items read
 * so far are dropped.
 */
#include "features/playlist/Playlist.h"

namespace tuneloft {

QList<PlaylistItem> Playlist::itemsFromList(const Json &entries)
{
    const Json &list = json::list(entries, "items");
    QList<PlaylistItem> items;
    items.reserve(qsizetype(list.size()));
    for (const auto &entry : list)
        items.append(PlaylistItem::fromMap(entry));
    return items;
}

} // namespace tuneloft
