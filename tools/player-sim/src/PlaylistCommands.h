#pragma once

#include "Broadcast.h"
#include "CommandHandler.h"
#include "DemoData.h"
#include "PlayerState.h"

namespace tuneloft::sim {

// The current playlist and the saved collections: asking for them, editing
// the playlist in place, saving it as a collection.
class PlaylistCommands : public CommandHandler
{
public:
    PlaylistCommands(PlayerState &player, DemoData &data, Broadcast &out)
        : m_player(player)
        , m_data(data)
        , m_out(out)
    {
    }
    bool handle(const Command &command, Peer &peer) override;

private:
    Json collectionsMessage() const;
    void saveCollection();
    void addCollection(const Json &payload);

    PlayerState &m_player;
    DemoData &m_data;
    Broadcast &m_out;
    int m_saved = 0;
};

} // namespace tuneloft::sim
