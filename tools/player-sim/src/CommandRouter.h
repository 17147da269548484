#pragma once

#include "CommandHandler.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tuneloft::sim {

// Decodes one received frame and hands it to the family that knows its command.
class CommandRouter
{
public:
    void add(CommandHandler *handler) { m_handlers.push_back(handler); }
    void dispatch(std::string_view frame, Peer &peer) const;

    // The command a frame names: {'send':{'cmd':X}} and {'get':X} name X, anything else its first key.
    static std::optional<Command> decode(std::string_view frame);

private:
    std::vector<CommandHandler *> m_handlers;
};

} // namespace tuneloft::sim
