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

// A library page of n items, each with a base64 thumbnail of thumbBytes characters; pages
// made with another fill differ in every thumbnail.
inline QByteArray libraryPageFrame(int n, int thumbBytes, char fill = 'x')
{
    using tuneloft::Json;
    const std::string thumb = QByteArray(thumbBytes * 3 / 4, fill).toBase64().toStdString();
    Json items = Json::array();
    for (int i = 0; i < n; ++i)
        items.push_back(Json::array({i, "Title " + std::to_string(i), "/media/video/" + std::to_string(i) + ".mkv",
                                     thumb, 5400.5, "Artist", 1}));
    Json frame = {
        {"getlibraryitemsv207", {{"items", items}, {"limitpageindex", 0}, {"pagesize", n}, {"totalpage", 12.0}}}};
    return QByteArray::fromStdString(frame.dump());
}
