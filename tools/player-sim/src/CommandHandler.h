#pragma once

#include "Command.h"
#include "Peer.h"

namespace tuneloft::sim {

// One family of commands; the router asks each in turn.
class CommandHandler
{
public:
    virtual ~CommandHandler() = default;
    // Returns false when the command is not one of this family.
    virtual bool handle(const Command &command, Peer &peer) = 0;
};

} // namespace tuneloft::sim
