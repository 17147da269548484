#pragma once

// The player server's side of the wire for tests: a WebSocket server on 127.0.0.1 that
// records every text frame it receives.
#include <QList>
#include <QStringList>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

class LoopbackPeer : public QObject
{
public:
    QWebSocketServer server{QStringLiteral("peer"), QWebSocketServer::NonSecureMode};
    QList<QWebSocket *> clients;
    QStringList frames;
    QString greeting; // sent to every new client at once

    LoopbackPeer()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        connect(&server, &QWebSocketServer::newConnection, this, [this] {
            while (auto *c = server.nextPendingConnection()) {
                clients.append(c);
                connect(c, &QWebSocket::textMessageReceived, this, [this](const QString &t) { frames.append(t); });
                if (!greeting.isEmpty())
                    c->sendTextMessage(greeting);
            }
        });
    }
    ~LoopbackPeer() override
    {
        if (m_reserved >= 0)
            ::close(m_reserved);
    }
    QString port() const { return QString::number(server.serverPort()); }
    QWebSocket *last() const { return clients.isEmpty() ? nullptr : clients.last(); }

    // Stops listening but keeps the port: a socket bound to it and not listening has every
    // try refused, and no other process (nor an outgoing connection's own end) can take the
    // port meanwhile, as a closed port could be taken on a busy machine.
    bool refuseConnections()
    {
        const quint16 port = server.serverPort();
        server.close();
        m_reserved = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return m_reserved >= 0 && ::setsockopt(m_reserved, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0
               && ::bind(m_reserved, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    // Listens again on the port refuseConnections() kept.
    bool acceptAgain()
    {
        if (m_reserved < 0 || ::listen(m_reserved, SOMAXCONN) != 0)
            return false;
        const int socket = std::exchange(m_reserved, -1); // the server owns it now
        return server.setSocketDescriptor(socket);
    }

private:
    int m_reserved = -1;
};
