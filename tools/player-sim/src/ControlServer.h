#pragma once

#include "LooseReader.h"

#include <QHttpServer>
#include <QObject>

#include <functional>

namespace tuneloft::sim {

class WsServer;

// Test control on loopback: push a frame to the connected remotes, read back
// what they sent, look at the player's state, drop the connections.
class ControlServer : public QObject
{
    Q_OBJECT

public:
    ControlServer(WsServer &ws, std::function<Json()> received, std::function<Json()> state, QObject *parent = nullptr);
    quint16 listen(quint16 port) { return m_http.listen(QHostAddress::LocalHost, port); }

private:
    WsServer &m_ws;
    std::function<Json()> m_received;
    std::function<Json()> m_state;
    QHttpServer m_http;
};

} // namespace tuneloft::sim
