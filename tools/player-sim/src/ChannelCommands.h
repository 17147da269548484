#pragma once

#include "CommandHandler.h"
#include "DemoData.h"

namespace tuneloft::sim {

// TV channel lists: the channel files (narrowed by a search text) and the channels of one group.
class ChannelCommands : public CommandHandler
{
public:
    explicit ChannelCommands(const DemoData &data)
        : m_data(data)
    {
    }
    bool handle(const Command &command, Peer &peer) override;

private:
    Json channelFiles(const std::string &search) const;
    Json channels(const Json &request) const;

    const DemoData &m_data;
};

} // namespace tuneloft::sim
