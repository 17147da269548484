#pragma once

#include "features/servers/ServerItem.h"

#include <QList>

namespace tuneloft {

class ServerList
{
public:
    int currentServerIndex = -1;
    QList<ServerItem> servers;

    Json toMap() const;
    static ServerList fromMap(const Json &map); // throws TypeError

    // Copies name, address and port into the first server with the item's id.
    void updateServer(const ServerItem &item);
    // Removes every server with this id.
    void deleteServer(const QString &id);
};

} // namespace tuneloft
