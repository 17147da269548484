#pragma once

// The player server's side of the wire for tests: a WebSocket server on 127.0.0.1 that
// records every text frame it receives.
#include <QList>
#include <QStringList>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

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
    QString port() const { return QString::number(server.serverPort()); }
    QWebSocket *last() const { return clients.isEmpty() ? nullptr : clients.last(); }
};
