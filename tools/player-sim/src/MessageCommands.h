#pragma once

#include "CommandHandler.h"
#include "DemoData.h"

#include <vector>

namespace tuneloft::sim {

// Emoji and text messages for the player's screen; what was shown is kept for the control endpoint.
class MessageCommands : public CommandHandler
{
public:
    explicit MessageCommands(const DemoData &data)
        : m_data(data)
    {
    }
    bool handle(const Command &command, Peer &peer) override;

    const Json &shown() const { return m_shown; }

private:
    const DemoData &m_data;
    Json m_shown = Json::array();
};

} // namespace tuneloft::sim
