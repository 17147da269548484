#pragma once

#include "models/ServerItem.h"

namespace tuneloft {

// The saved servers as the connection uses them: one picked by its row in the list, and the
// default one, which the connection starts with and sets to each server it reaches.
class KnownServers
{
public:
    virtual ~KnownServers() = default;
    virtual ServerItem serverAt(int row) const = 0;
    virtual ServerItem defaultServer() const = 0;
    virtual void setDefaultServer(const ServerItem &server) = 0;
};

} // namespace tuneloft
