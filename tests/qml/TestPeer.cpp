#include "TestPeer.h"

#include "connection/WebsocketController.h"
#include "core/Registry.h"
#include "features/servers/ServerItem.h"

#include <QHostAddress>

TestPeer::TestPeer(QObject *parent)
    : QObject(parent)
    , m_server(QStringLiteral("tuneloft test peer"), QWebSocketServer::NonSecureMode)
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("test peer cannot listen on 127.0.0.1");
    connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *client = m_server.nextPendingConnection()) {
            client->setParent(this);
            m_clients.append(client);
            connect(client, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
                m_frames.append(text);
                emit framesChanged();
            });
            connect(client, &QWebSocket::disconnected, this, [this, client] {
                m_clients.removeAll(client);
                client->deleteLater();
                emit clientsChanged();
            });
            emit clientsChanged();
        }
    });
}

TestPeer::~TestPeer()
{
    // The sockets are children: their last signals must not reach a half-destroyed peer.
    for (const auto &client : std::as_const(m_clients))
        if (client)
            client->disconnect(this);
}

void TestPeer::clearFrames()
{
    m_frames.clear();
    emit framesChanged();
}

void TestPeer::push(const QString &text)
{
    for (const auto &client : std::as_const(m_clients))
        if (client)
            client->sendTextMessage(text);
}

void TestPeer::closeClient()
{
    const auto clients = m_clients;
    for (const auto &client : clients)
        if (client)
            client->close();
}

void TestPeer::connectApp()
{
    auto *ws = tuneloft::Registry::instance().find<tuneloft::WebsocketController>();
    if (!ws)
        return;
    tuneloft::ServerItem server;
    server.serverID = QStringLiteral("test-peer");
    server.serverName = QStringLiteral("test peer");
    server.serverIP = QStringLiteral("127.0.0.1");
    server.serverPort = QString::number(port());
    ws->setCurrentServer(server);
    ws->wsConnect();
}
