#pragma once

#include "features/playlist/PlaylistItem.h"

#include <QList>

namespace tuneloft {

// The player's current playlist: what is queued and which entry plays.
class Playlist
{
public:
    int currentIndex = 0; // counted from 0
    QList<PlaylistItem> items;

    // The items of a list of playlist entries; throws TypeError at the first bad entry.
    static QList<PlaylistItem> itemsFromList(const Json &entries);
};

} // namespace tuneloft
