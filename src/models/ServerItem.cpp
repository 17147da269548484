/*
 * Converts a server entry to and from its stored JSON form and builds its connection address and a
 * printable text. toMap and fromMap use the same four keys, so what one writes the other reads
 * back; change them together.
 */
#include "models/ServerItem.h"

namespace tuneloft {

ServerItem ServerItem::placeholder()
{
    // serverID stays empty, which isPlaceholder requires besides the address.
    ServerItem s;
    s.serverIP = QString::fromLatin1(kPlaceholderIP);
    s.serverPort = QStringLiteral("8091");
    return s;
}

Json ServerItem::toMap() const
{
    Json j = Json::object();
    j["serverID"] = utf8(serverID);
    j["serverName"] = utf8(serverName);
    j["serverIP"] = utf8(serverIP);
    j["serverPort"] = utf8(serverPort);
    return j;
}

ServerItem ServerItem::fromMap(const Json &map)
{
    // All four keys must be present and hold text. A throw leaves no half-filled item behind,
    // since only this local copy was being filled.
    ServerItem s;
    s.serverID = json::text(json::member(map, "serverID"), "serverID");
    s.serverName = json::text(json::member(map, "serverName"), "serverName");
    s.serverIP = json::text(json::member(map, "serverIP"), "serverIP");
    s.serverPort = json::text(json::member(map, "serverPort"), "serverPort");
    return s;
}

QString ServerItem::getWSUrl() const
{
    // The parts are joined unchecked, so an empty port leaves a trailing colon.
    return QStringLiteral("ws://") + serverIP + QLatin1Char(':') + serverPort;
}

QString ServerItem::toString() const
{
    return QStringLiteral("[ ") + serverID + QStringLiteral(", ") + serverName + QStringLiteral(", ") + serverIP
           + QStringLiteral(", ") + serverPort + QStringLiteral(" ]");
}

} // namespace tuneloft

#include "moc_ServerItem.cpp"
