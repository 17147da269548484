#pragma once

#include "models/JsonTypes.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// One player server. All four fields are texts, as stored.
class ServerItem
{
    Q_GADGET
    QML_VALUE_TYPE(serverItem)
    Q_PROPERTY(QString serverID MEMBER serverID)
    Q_PROPERTY(QString serverName MEMBER serverName)
    Q_PROPERTY(QString serverIP MEMBER serverIP)
    Q_PROPERTY(QString serverPort MEMBER serverPort)
public:
    // Broadcast address: the kernel refuses a TCP connect to it at once, so "no server
    // chosen" can never reach a real server.
    static constexpr const char *kPlaceholderIP = "255.255.255.255";

    QString serverID;
    QString serverName;
    QString serverIP;
    QString serverPort = QStringLiteral("8091");

    static ServerItem placeholder();
    bool isPlaceholder() const { return serverID.isEmpty() && serverIP == QLatin1String(kPlaceholderIP); }

    Json toMap() const;
    static ServerItem fromMap(const Json &map); // throws TypeError

    Q_INVOKABLE QString getWSUrl() const;
    Q_INVOKABLE QString toString() const;

    bool operator==(const ServerItem &o) const = default;
};

} // namespace tuneloft
