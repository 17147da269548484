#pragma once

#include "LooseReader.h"

namespace tuneloft::sim {

// Every connected remote at once.
class Broadcast
{
public:
    virtual ~Broadcast() = default;
    virtual void toAll(const Json &message) = 0;
    virtual void toAdmins(const Json &message) = 0;
    virtual void closeAll() = 0;
};

} // namespace tuneloft::sim
