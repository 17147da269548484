#pragma once

#include "models/ServerItem.h"

#include <QList>

namespace tuneloft {

// The server list as the store keeps it.
class ServerList
{
public:
    int currentServerIndex = -1;
    QList<ServerItem> servers;

    Json toMap() const;
    static ServerList fromMap(const Json &map); // throws TypeError
};

} // namespace tuneloft
