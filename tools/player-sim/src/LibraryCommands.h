#pragma once

#include "CommandHandler.h"
#include "DemoData.h"

namespace tuneloft::sim {

// The media libraries: the list of libraries, pages of items and of artists
// (searched, sorted, filtered by artists) and the favourites.
class LibraryCommands : public CommandHandler
{
public:
    explicit LibraryCommands(DemoData &data)
        : m_data(data)
    {
    }
    bool handle(const Command &command, Peer &peer) override;

    // Whether text matches the search by the remote's method: "start", "contain" or "end".
    static bool matches(const std::string &text, const std::string &search, const std::string &method);

private:
    Json libraries() const;
    Json itemPage(const Command &command);
    Json artistPage(const Json &query);
    Json favourites() const;
    void toggleFavourite(const std::string &text);

    DemoData &m_data;
};

} // namespace tuneloft::sim
