#include "features/servers/ServerList.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcServerList, "tuneloft.serverlist")

namespace tuneloft {

Json ServerList::toMap() const
{
    Json list = Json::array();
    for (const auto &s : servers)
        list.push_back(s.toMap());
    Json j = Json::object();
    j["currentServerIndex"] = -1; // never meaningful on disk
    j["servers"] = std::move(list);
    return j;
}

ServerList ServerList::fromMap(const Json &map)
{
    ServerList l;
    l.currentServerIndex = int(json::integer(json::member(map, "currentServerIndex"), "currentServerIndex"));
    for (const auto &s : json::list(json::member(map, "servers"), "servers"))
        l.servers.append(ServerItem::fromMap(s));
    return l;
}

void ServerList::updateServer(const ServerItem &item)
{
    for (auto &s : servers) {
        if (s.serverID == item.serverID) {
            s.serverName = item.serverName;
            s.serverIP = item.serverIP;
            s.serverPort = item.serverPort;
            return;
        }
    }
}

void ServerList::deleteServer(const QString &id)
{
    servers.removeIf([&](const ServerItem &s) { return s.serverID == id; });
    qCInfo(lcServerList) << "deleted";
}

} // namespace tuneloft
