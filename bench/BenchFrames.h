#pragma once

// Frames the benchmarks feed to the remote, as a player of that size would send them.
#include "models/JsonTypes.h"

#include <QByteArray>

#include <string>

// renamed: the entry whose title differs, so that two such frames in turn change one row.
inline QByteArray playlistFrame(int n, int renamed = -1)
{
    tuneloft::Json items = tuneloft::Json::array();
    for (int i = 0; i < n; ++i)
        items.push_back(
            {{"fileid", i},
             {"filepath", "D:\\Music\\Album " + std::to_string(i / 12) + "\\Track " + std::to_string(i) + ".mp3"},
             {"title", "Track number " + std::to_string(i) + (i == renamed ? " (live)" : "")}});
    tuneloft::Json frame = {{"getplaylistitems", {{"currentIndex", 17}, {"items", items}}}};
    return QByteArray::fromStdString(frame.dump());
}
