#pragma once

#include "LooseReader.h"

namespace tuneloft::sim {

// One connected remote, as the command handlers see it.
class Peer
{
public:
    virtual ~Peer() = default;
    virtual void send(const Json &message) = 0;
    // True once this connection presented the right admin key.
    virtual bool isAdmin() const = 0;
    virtual void setAdmin(bool admin) = 0;
};

} // namespace tuneloft::sim
