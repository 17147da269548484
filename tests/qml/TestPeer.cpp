/*
 * Runs three loopback servers for the remote under test: a WebSocket server that records and sends
 * text, a TCP server whose handshake and frames are written by hand, and one that reads without
 * replying. push() raises one counter, the remote's frameHandled raises another, and push() runs
 * the event loop until the second has caught up. A new WebSocket client sets them equal again.
 * clearFrames() waits in a similar way, for a marker sent through the remote's own channel. Other
 * handlers can run during both waits.
 */
#include "TestPeer.h"

#include "connection/WebsocketController.h"
#include "core/Registry.h"
#include "features/files/FolderBrowser.h"
#include "features/files/NetworkDriveController.h"
#include "features/files/UserFilesController.h"
#include "features/videos/YtController.h"
#include "models/ServerItem.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QTest>

namespace {
// Sent by the remote's socket itself, behind whatever it sent before; never a command.
const QString kClearMarker = QStringLiteral("test peer: frames before this are forgotten");
} // namespace

TestPeer::TestPeer(tuneloft::WebsocketController *remote, QObject *parent)
    : QObject(parent)
    , m_remote(remote)
    , m_server(QStringLiteral("tuneloft test peer"), QWebSocketServer::NonSecureMode)
{
    // Port 0 lets the system pick a free port, so the number is known only after listen().
    if (!m_server.listen(QHostAddress::LocalHost, 0) || !m_raw.listen(QHostAddress::LocalHost, 0))
        qFatal("test peer cannot listen on 127.0.0.1");
    connect(&m_raw, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_raw.nextPendingConnection()) {
            socket->setParent(this);
            // Only the newest raw connection is kept for rawSend(); the QPointer turns null when
            // the socket is deleted.
            m_rawSocket = socket;
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // The request arrives whole on loopback; everything after it is dropped unread.
                const QByteArray request = socket->readAll();
                if (!request.startsWith("GET "))
                    return;
                QByteArray key;
                // The header name is matched in lower case, but the key is cut from the original
                // line because its case matters. The name and colon are 18 characters; trimmed()
                // removes the space and the carriage return left by the split.
                for (const QByteArray &line : request.split('\n'))
                    if (line.toLower().startsWith("sec-websocket-key:"))
                        key = line.mid(18).trimmed();
                // The WebSocket protocol (RFC 6455) fixes this GUID and the SHA-1 step; a client
                // refuses the handshake if the answer does not match its key.
                const QByteArray accept = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                                   QCryptographicHash::Sha1)
                                              .toBase64();
                socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                              "Sec-WebSocket-Accept: "
                              + accept + "\r\n\r\n");
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    if (!m_silent.listen(QHostAddress::LocalHost, 0))
        qFatal("test peer cannot listen on 127.0.0.1");
    connect(&m_silent, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_silent.nextPendingConnection()) {
            socket->setParent(this);
            // Reading empties the buffer and nothing is written back, which leaves the caller
            // waiting.
            connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    if (m_remote)
        connect(m_remote, &tuneloft::WebsocketController::frameHandled, this, [this] { ++m_handled; });
    connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *client = m_server.nextPendingConnection()) {
            // A new link: what was pushed on an earlier one is never handled now.
            m_pushed = m_handled;
            client->setParent(this);
            m_clients.append(client);
            connect(client, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
                m_frames.append(text);
                emit framesChanged();
            });
            connect(client, &QWebSocket::disconnected, this, [this, client] {
                // Removed before the signal, so a handler that reads clientCount sees the new
                // number.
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
    // A marker the remote sends now arrives after everything it sent before.
    tuneloft::WsClient *channel = m_remote ? m_remote->channel() : nullptr;
    // Used when no marker arrives: with 3 frames recorded this is 2 and all three go; with none it
    // is -1 and nothing is erased.
    qsizetype upTo = m_frames.size() - 1;
    if (channel && channel->sendTextMessage(kClearMarker)) {
        if (QTest::qWaitFor([this] { return m_frames.contains(kClearMarker); }, 5000))
            upTo = m_frames.indexOf(kClearMarker);
        else
            qWarning("TestPeer: frames still on their way may remain after clearFrames()");
    }
    // The marker goes too: found at index 3, it is erased with the three frames before it, and
    // later frames stay.
    m_frames.erase(m_frames.begin(), m_frames.begin() + (upTo + 1));
    emit framesChanged();
}

bool TestPeer::push(const QString &text)
{
    bool sent = false;
    for (const auto &client : std::as_const(m_clients)) {
        if (client && client->state() == QAbstractSocket::ConnectedState) {
            client->sendTextMessage(text);
            sent = true;
        }
    }
    if (!sent || !m_remote)
        return false;
    // The test's next step must not race the frame: it may check what was already true before.
    ++m_pushed;
    // With 4 frames pushed and handled before, this push makes 5, and the wait ends at the fifth
    // frameHandled.
    if (QTest::qWaitFor([this] { return m_handled >= m_pushed; }, 5000))
        return true;
    qWarning("TestPeer: the remote did not handle a pushed frame within 5 s");
    // Writes the unanswered frame off, so that the next push does not wait for it as well.
    m_pushed = m_handled;
    return false;
}

void TestPeer::closeClient()
{
    // Iterates over a copy, because the disconnected handler removes its client from m_clients and
    // may run during close().
    const auto clients = m_clients;
    for (const auto &client : clients)
        if (client)
            client->close();
}

void TestPeer::connectApp()
{
    auto *ws = m_remote.data();
    if (!ws)
        return;
    tuneloft::ServerItem server;
    server.serverID = QStringLiteral("test-peer");
    server.serverName = QStringLiteral("test peer");
    server.serverIP = QStringLiteral("127.0.0.1");
    server.serverPort = QString::number(port());
    // The server is set first, since wsConnect() is given no address.
    ws->setCurrentServer(server);
    ws->wsConnect();
}

void TestPeer::closeClientWith(int code, const QString &reason)
{
    const auto clients = m_clients;
    for (const auto &client : clients)
        if (client)
            client->close(QWebSocketProtocol::CloseCode(code), reason);
}

void TestPeer::connectAppRaw()
{
    auto *ws = m_remote.data();
    if (!ws)
        return;
    tuneloft::ServerItem server;
    server.serverID = QStringLiteral("raw-peer");
    server.serverName = QStringLiteral("raw peer");
    server.serverIP = QStringLiteral("127.0.0.1");
    server.serverPort = QString::number(m_raw.serverPort());
    ws->setCurrentServer(server);
    ws->wsConnect();
}

bool TestPeer::sendFromRemote(const QString &text)
{
    return m_remote && m_remote->sendCommandToPlayer(text);
}

void TestPeer::rawSend(const QString &what)
{
    // Nothing is sent before a raw connection has been accepted or after its socket is gone.
    if (!m_rawSocket)
        return;
    // 0xC1 is a final text frame, 0x81, with the bit 0x40 added; that bit is reserved for
    // extensions, and the handshake above agreed on none.
    if (what == QLatin1String("reserved bit"))
        m_rawSocket->write(QByteArray("\xC1\x01x", 3));
    else if (what == QLatin1String("not UTF-8"))
        m_rawSocket->write(QByteArray("\x81\x02\xC3\x28", 4));
    else if (what == QLatin1String("1 TB header"))
        m_rawSocket->write(QByteArray("\x81\x7F\x00\x00\x01\x00\x00\x00\x00\x00", 10));
    else if (what == QLatin1String("cut"))
        m_rawSocket->abort();
}

void TestPeer::shortenLinkTiming()
{
    if (m_remote)
        m_remote->setLinkTiming({200, 1500, 50});
}

void TestPeer::setAnswerTimeLimits(int ms)
{
    using namespace tuneloft;
    // Needs a registry instance that already holds these controllers, as the results of find() are
    // used directly.
    Registry &r = Registry::instance();
    r.find<YtController>()->setAnswerTimeLimitMs(ms > 0 ? ms : YtController::kAnswerTimeLimitMs);
    for (FolderBrowser *folder : {r.find<UserFilesController>()->folder(), r.find<NetworkDriveController>()->folder()})
        folder->setAnswerTimeLimitMs(ms > 0 ? ms : FolderBrowser::kAnswerTimeLimitMs);
}
