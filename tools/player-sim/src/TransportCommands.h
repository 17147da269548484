#pragma once

#include "CommandHandler.h"
#include "PlayerState.h"

namespace tuneloft::sim {

// The transport buttons of the remote: play/pause, stop, steps, sound and picture.
class TransportCommands : public CommandHandler
{
public:
    explicit TransportCommands(PlayerState &player)
        : m_player(player)
    {
    }
    bool handle(const Command &command, Peer &peer) override;

private:
    PlayerState &m_player;
};

} // namespace tuneloft::sim
