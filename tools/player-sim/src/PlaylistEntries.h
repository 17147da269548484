#pragma once

#include "DemoData.h"
#include "PlayerState.h"
#include "PlaylistEntry.h"

namespace tuneloft::sim {

// Turns what the remote queues (library items, files, addresses) into playlist entries.
class PlaylistEntries
{
public:
    static PlaylistEntry fromItem(const Library &library, const LibraryItem &item);
    // A location the player is handed directly; a known library path keeps its item's id.
    static PlaylistEntry fromLocation(DemoData &data, PlayerState &player, const std::string &location,
                                      const std::string &title);
};

} // namespace tuneloft::sim
