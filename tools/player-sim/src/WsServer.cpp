/*
 * Takes TCP connections on loopback, lets QWebSocketServer do the handshake on them and keeps one
 * Client per finished connection. Control runs from accept() through the handshake to adopt(),
 * which wires the socket's signals; after that received() passes text frames to the frame handler,
 * and replies come back through Client::send() and sendText(). The configured faults step in along
 * this path: some replace the handshake, some push frames after connect, others cut or pollute the
 * traffic. Clients are removed in a queued call, so loops over m_clients and running handlers keep
 * valid pointers.
 */
#include "WsServer.h"

#include "RawPeer.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <memory>

namespace tuneloft::sim {

Q_LOGGING_CATEGORY(lcWs, "tuneloft.sim.ws")

class WsServer::Client : public Peer
{
public:
    Client(WsServer &server, QWebSocket *socket)
        : server(server)
        , socket(socket)
    {
    }
    void send(const Json &message) override
    {
        // The replace handler swaps invalid UTF-8 for the replacement character; with the default
        // handler dump() would throw on such text. The -1 keeps the JSON on one line.
        server.sendText(socket, QString::fromStdString(message.dump(-1, ' ', false, Json::error_handler_t::replace)));
    }
    bool isAdmin() const override { return admin; }
    void setAdmin(bool value) override { admin = value; }

    WsServer &server;
    QWebSocket *socket;
    // Held per connection, so admin rights end with it; toAdmins() picks its receivers by this
    // flag.
    bool admin = false;
    // Counts the text frames handed on, for the closeAfterFrames fault.
    int frames = 0;
};

WsServer::WsServer(Faults faults, QObject *parent)
    : QObject(parent)
    , m_faults(faults)
    , m_ws(QStringLiteral("tuneloft player sim"), QWebSocketServer::NonSecureMode)
{
    // m_ws does not listen itself. It gets its sockets from accept() and signals newConnection
    // once a handshake is done, which is when adopt() runs.
    connect(&m_tcp, &QTcpServer::newConnection, this, &WsServer::accept);
    connect(&m_ws, &QWebSocketServer::newConnection, this, [this] {
        while (m_ws.hasPendingConnections())
            adopt(m_ws.nextPendingConnection());
    });
    // With 0 the timer is not started and nothing is dropped; 5 cuts the connections every 5000
    // ms.
    if (m_faults.dropEverySec > 0) {
        connect(&m_dropTimer, &QTimer::timeout, this, &WsServer::dropAll);
        m_dropTimer.start(m_faults.dropEverySec * 1000);
    }
}

void WsServer::dropAll()
{
    // Aborted, not closed: the remote sees a link that broke off, as on a lost Wi-Fi.
    for (auto &c : m_clients)
        if (c->socket->state() == QAbstractSocket::ConnectedState)
            c->socket->abort();
    qCInfo(lcWs) << "connections dropped";
}

WsServer::~WsServer()
{
    // The sockets are children of m_ws, which is destroyed after m_clients. Without this, a
    // disconnected signal from a dying socket could run a lambda holding a freed Client.
    for (auto &c : m_clients)
        c->socket->disconnect(this);
}

bool WsServer::listen(quint16 port)
{
    // Our own TCP server in front of the WebSocket one, so handshakes can be delayed or withheld.
    return m_tcp.listen(QHostAddress::LocalHost, port);
}

void WsServer::setHandlers(ConnectHandler onConnect, FrameHandler onFrame)
{
    // Both handlers may be empty, since they are tested before each call. The connect handler is
    // not called for clients adopted before it was set.
    m_onConnect = std::move(onConnect);
    m_onFrame = std::move(onFrame);
}

void WsServer::accept()
{
    while (QTcpSocket *socket = m_tcp.nextPendingConnection()) {
        // These faults speak on the bare TCP socket, so they come before the handshake faults.
        // When several are set, ping flood wins over no pong, and no pong over the big frame.
        if (m_faults.bigFrameBytes > 0 || m_faults.pingFlood || m_faults.noPong) {
            const auto mode = m_faults.pingFlood ? RawPeer::Mode::PingFlood
                              : m_faults.noPong  ? RawPeer::Mode::NoPong
                                                 : RawPeer::Mode::BigFrame;
            new RawPeer(socket, mode, m_faults.bigFrameBytes, this);
            continue;
        }
        if (m_faults.neverHandshake) {
            // Incoming bytes are read and thrown away, so the remote sees an open connection that
            // does not answer. The socket deletes itself once the other side hangs up.
            connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            qCInfo(lcWs) << "connection held without handshake";
            continue;
        }
        if (m_faults.handshakeDelayMs > 0) {
            // The remote may give up during the delay. QPointer turns null if the socket is
            // deleted, and the state check skips one that is merely disconnected.
            QPointer<QTcpSocket> held(socket);
            QTimer::singleShot(m_faults.handshakeDelayMs, this, [this, held] {
                if (held && held->state() == QAbstractSocket::ConnectedState)
                    m_ws.handleConnection(held);
            });
        } else {
            m_ws.handleConnection(socket);
        }
    }
}

void WsServer::adopt(QWebSocket *socket)
{
    m_clients.push_back(std::make_unique<Client>(*this, socket));
    // The pointer stays valid when the vector grows, because the vector holds unique_ptrs and the
    // Client itself does not move. The lambdas below rely on that until forget() runs.
    Client *client = m_clients.back().get();
    qCInfo(lcWs) << "remote connected";
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, client](const QString &text) { received(client, text); });
    connect(socket, &QWebSocket::disconnected, this, [this, client] {
        qCInfo(lcWs) << "remote disconnected";
        // Removed later: a handler may still be running for this client.
        QMetaObject::invokeMethod(
            this, [this, client] { forget(client); }, Qt::QueuedConnection);
    });
    // The connect handler goes first, so whatever it sends leaves before the frames pushed by the
    // faults below.
    if (m_onConnect)
        m_onConnect(*client);
    if (m_faults.sessionStorm > 0)
        pushSessionStorm(socket);
    if (m_faults.markupPort > 0)
        pushMarkup(socket);
    if (m_faults.floodRate > 0)
        startFlood(socket);
}

void WsServer::startFlood(QWebSocket *socket)
{
    // Sent in 10 ms steps, held back while the link is full: a fast server on a fast
    // network, not one whose own buffer grows without end.
    constexpr int kStepMs = 10;
    constexpr qint64 kOwnBacklog = 256 * 1024;
    // As a child of the socket the timer ends with it. The timers in pushMarkup() work the same
    // way.
    auto *timer = new QTimer(socket);
    // A rate of 1000 gives 10 frames per step. A rate of 50 would round down to 0, so it is raised
    // to 1, which makes about 100 frames per second the lowest flood.
    const int perStep = qMax(1, m_faults.floodRate * kStepMs / 1000);
    // Shared so that the count carries on between ticks; a plain captured copy could not be
    // changed in this lambda. Odd counts send a volume and even ones a position, so 7 gives cuvol
    // 7 and 8 gives positionchanged 8.5.
    auto count = std::make_shared<quint64>(0);
    connect(timer, &QTimer::timeout, socket, [socket, perStep, count] {
        if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > kOwnBacklog)
            return;
        for (int i = 0; i < perStep; ++i, ++*count) {
            if (*count % 2)
                socket->sendTextMessage(QStringLiteral("{\"cuvol\":%1}").arg(*count % 100));
            else
                socket->sendTextMessage(QStringLiteral("{\"positionchanged\":%1.5}").arg(*count % 3600));
        }
    });
    timer->start(kStepMs);
    qCInfo(lcWs) << "flooding at" << m_faults.floodRate << "frames/s";
}

void WsServer::pushMarkup(QWebSocket *socket)
{
    // Every kind of markup a rich-text label would act on, pointing back at a test listener.
    const std::string base = "http://127.0.0.1:" + std::to_string(m_faults.markupPort);
    const std::string m = "<img src=\"" + base + "/img.png\"><a href=\"" + base + "/link\">link</a><b>bold</b>"
                          + "<span style=\"background-image:url(" + base + "/bg.png)\">x</span>";
    // The first playlist item has the markup inside a file path, the second has it as the whole
    // path, so both forms reach the remote.
    const std::vector<Json> frames = {
        Json{{"curepeat", m}},
        Json{{"getplaylistitems",
              Json{{"currentIndex", 0},
                   {"items", Json::array({Json{{"fileid", 1}, {"filepath", "/media/" + m + ".mp4"}, {"title", m}},
                                          Json{{"fileid", 2}, {"filepath", m}, {"title", m}}})}}}},
        Json{{"getlibraries", Json::array({Json::array({1, m, "video", 3})})}},
        Json{{"getplaylistcollection", Json::array({Json{{"filename", m}}})}},
    };
    // Again and again, so the answers to the remote's own requests never cover them up.
    auto *timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [socket, frames] {
        for (const Json &f : frames)
            socket->sendTextMessage(QString::fromStdString(f.dump()));
        qCInfo(lcWs) << "markup round sent";
    });
    timer->start(300);
    qCInfo(lcWs) << "markup strings on";
}

void WsServer::pushSessionStorm(QWebSocket *socket)
{
    // The two texts differ in sessionend alone and are built once for all pairs.
    auto session = [](bool ended) {
        return QString::fromStdString(Json{
            {"sessioninfo", Json{{"onoff", true}, {"sessionofftime", 0}, {"showhide", false}, {"sessionend", ended}}}}
                                          .dump());
    };
    const QString end = session(true), resume = session(false);
    // Sent in one go without returning to the event loop. Two pairs give end, resume, end, resume,
    // so the storm finishes on a resumed session.
    for (int i = 0; i < m_faults.sessionStorm; ++i) {
        socket->sendTextMessage(end);
        socket->sendTextMessage(resume);
    }
    qCInfo(lcWs) << "session storm of" << m_faults.sessionStorm << "pairs";
}

void WsServer::forget(Client *client)
{
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        if (it->get() == client) {
            // Disconnected first, because the socket outlives the Client until the event loop
            // deletes it and its lambdas hold the Client pointer.
            client->socket->disconnect(this);
            client->socket->deleteLater();
            // Frees the Client and invalidates the iterator, so the loop has to end here. A client
            // no longer in the list is simply not found.
            m_clients.erase(it);
            return;
        }
    }
}

void WsServer::received(Client *client, const QString &text)
{
    if (m_faults.closeAfterFrames > 0 && client->frames >= m_faults.closeAfterFrames)
        return; // closing already; late frames are not handled
    // Counted before the handler runs. With closeAfterFrames at 3, the third frame is still
    // handled and then the socket closes; a fourth is ignored.
    ++client->frames;
    if (m_onFrame)
        m_onFrame(text, *client);
    if (m_faults.closeAfterFrames > 0 && client->frames == m_faults.closeAfterFrames) {
        qCInfo(lcWs) << "closing after" << client->frames << "frames";
        client->socket->close();
    }
}

void WsServer::sendText(QWebSocket *socket, const QString &text)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->sendTextMessage(text);
    if (!m_faults.garbage)
        return;
    // Junk of several kinds: not JSON, not an object, wrong types, empty, binary.
    static const char *const junk[] = {"}{ not json", "[1,2,3]", "{\"positionchanged\":30}", "{\"cuvol\":\"loud\"}",
                                       ""};
    // The turn is shared by all connections, so the kinds rotate over the server's sends and not
    // per client. Turns 0 to 4 index the table and turn 5 is the binary frame.
    const size_t turn = m_garbageTurn++ % 6;
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // string at once.
    if (turn == 5)
        socket->sendBinaryMessage(QByteArray("\x00\x01garbage", 9));
    else
        socket->sendTextMessage(QString::fromLatin1(junk[turn]));
}

int WsServer::pushRaw(const QString &text)
{
    int sent = 0;
    for (auto &c : m_clients) {
        if (c->socket->state() == QAbstractSocket::ConnectedState) {
            // Bypasses sendText(), so no junk frame follows a raw push.
            c->socket->sendTextMessage(text);
            ++sent;
        }
    }
    return sent;
}

void WsServer::toAll(const Json &message)
{
    for (auto &c : m_clients)
        c->send(message);
}

void WsServer::toAdmins(const Json &message)
{
    for (auto &c : m_clients)
        if (c->admin)
            c->send(message);
}

void WsServer::closeAll()
{
    // close() performs the WebSocket closing handshake, unlike the abort() in dropAll().
    for (auto &c : m_clients)
        c->socket->close();
}

} // namespace tuneloft::sim
