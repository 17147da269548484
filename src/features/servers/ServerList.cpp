/*
 * Converts the server list to and from its stored JSON form, keeping the entries in order; the
 * index is read back as found but always written as -1.
 */
#include "features/servers/ServerList.h"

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

} // namespace tuneloft
