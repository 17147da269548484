/*
 * Plain value type for one playlist item, built by PlaylistEntries.
 */
#pragma once

#include <string>

namespace tuneloft::sim {

struct PlaylistEntry
{
    int fileid = 0;
    std::string title;
    std::string filepath;
    double duration = 0; // seconds
    int audioTracks = 1;
};

} // namespace tuneloft::sim
