// The connection against a real WebSocket peer on loopback.
#include "app/Startup.h"
#include "connection/ReconnectController.h"
#include "connection/WebsocketController.h"
#include "core/Registry.h"
#include "features/admin/AdminAccess.h"
#include "features/remote/PlayerStateController.h"
#include "shell/ShellController.h"
#include "storage/StoreService.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "../common/InitialRequests.h"
#include "../common/LoopbackPeer.h"

#include <QTimer>

#include <functional>
#include <memory>

using namespace tuneloft;

namespace {

using Peer = LoopbackPeer;

ServerItem serverAt(const QString &port)
{
    ServerItem s;
    s.serverID = QStringLiteral("peer-id");
    s.serverName = QStringLiteral("Peer");
    s.serverIP = QStringLiteral("127.0.0.1");
    s.serverPort = port;
    return s;
}

// A peer that answers the WebSocket handshake by hand and then does what no WebSocket
// library would: `afterHandshake` gets the raw socket.
class RawPeer : public QObject
{
public:
    QTcpServer server;
    QTcpSocket *socket = nullptr;
    std::function<void(QTcpSocket *)> afterHandshake;

    RawPeer()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            socket = server.nextPendingConnection();
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, request] {
                if (request->endsWith("\r\n\r\n"))
                    return; // the handshake is done; the rest is not read here
                *request += socket->readAll();
                if (!request->endsWith("\r\n\r\n"))
                    return;
                QByteArray key;
                for (const QByteArray &line : request->split('\n'))
                    if (line.toLower().startsWith("sec-websocket-key:"))
                        key = line.mid(18).trimmed();
                const QByteArray accept = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                                   QCryptographicHash::Sha1)
                                              .toBase64();
                socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                              "Sec-WebSocket-Accept: "
                              + accept + "\r\n\r\n");
                if (afterHandshake)
                    afterHandshake(socket);
            });
        });
    }
    QString port() const { return QString::number(server.serverPort()); }

    // An unmasked frame header announcing `length` payload bytes.
    static QByteArray header(quint8 opcode, quint64 length)
    {
        QByteArray h(1, char(0x80 | opcode));
        if (length < 126)
            return h + char(length);
        h += char(127);
        for (int shift = 56; shift >= 0; shift -= 8)
            h += char((length >> shift) & 0xFF);
        return h;
    }
};

// The console lines of the connection, kept while a test runs.
QStringList g_console;
QtMessageHandler g_previousHandler = nullptr;
void keepConsoleLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && QByteArray(context.category).startsWith("tuneloft."))
        g_console << text;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Pings and the silence limit short enough for a test, with room for a busy machine.
const WebsocketController::LinkTiming kShortLink{200, 1500, 50};

// How many pings are among the masked frames a client wrote.
int pingsIn(const QByteArray &bytes)
{
    int pings = 0;
    qsizetype at = 0;
    while (at + 2 <= bytes.size()) {
        const quint8 opcode = quint8(bytes[at]) & 0x0F;
        quint64 length = quint8(bytes[at + 1]) & 0x7F;
        qsizetype header = 2;
        if (length >= 126) {
            const int extra = length == 126 ? 2 : 8;
            if (at + 2 + extra > bytes.size())
                break;
            length = 0;
            for (int i = 0; i < extra; ++i)
                length = (length << 8) | quint8(bytes[at + 2 + i]);
            header += extra;
        }
        header += 4; // the mask
        if (at + header + qsizetype(length) > bytes.size())
            break;
        if (opcode == 0x9)
            ++pings;
        at += header + qsizetype(length);
    }
    return pings;
}

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Registry> m_registry;
    ShellController *m_nav = nullptr;
    StoreService *m_store = nullptr;
    AdminAccess *m_adminAccess = nullptr;
    QList<int> m_screens; // the selected screen index from start-up on, every change

    // A fresh remote whose stored default server is `server` (nothing stored when null).
    // `atReady` runs when start-up has finished, before its connection attempt has an outcome.
    void startRemote(const ServerItem *server, const std::function<void()> &atReady = {})
    {
        if (server) {
            QFile f(m_dir->filePath(QStringLiteral("store.json")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            Json doc = Json::object();
            doc["serverlist"] = Json::parse(R"({"currentServerIndex":-1,"servers":[]})");
            doc["serverlist"]["servers"].push_back(server->toMap());
            doc["defaultserver"] = server->toMap();
            f.write(QByteArray::fromStdString(doc.dump()));
        }
        m_registry = std::make_unique<Registry>();
        bool ready = false;
        startUp(*m_registry, {m_dir->path(), CredentialStore::Backend::File}, [&] {
            ready = true;
            // A loss is looked at as it is: no try of the remote's own comes in between.
            m_registry->find<ReconnectController>()->setBackoff({60000, 60000});
            if (atReady)
                atReady();
        });
        m_nav = m_registry->find<ShellController>();
        m_store = m_registry->find<StoreService>();
        m_adminAccess = m_registry->find<AdminAccess>();
        m_screens = {m_nav->selectedMenuIndex()};
        connect(m_nav, &ShellController::selectedMenuIndexChanged, this,
                [this] { m_screens << m_nav->selectedMenuIndex(); });
        QTRY_VERIFY(ready);
    }
    WebsocketController *ws() { return m_registry->find<WebsocketController>(); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        g_console.clear();
        g_previousHandler = qInstallMessageHandler(keepConsoleLine);
    }
    void cleanup()
    {
        qInstallMessageHandler(g_previousHandler);
        m_registry.reset();
        Registry::setInstance(nullptr);
        m_dir.reset();
    }

    void connectsToStoredServerAndSendsInitialRequests()
    {
        Peer peer;
        // The server speaks first; the requests must still all go out before anything is handled.
        peer.greeting = QStringLiteral(R"({"servermessage":"serveroff"})");
        const ServerItem s = serverAt(peer.port());
        startRemote(&s);
        QTRY_COMPARE(peer.frames.size(), kInitialRequests.size());
        // The server list until connected; a stored server never shows the logout screen.
        QCOMPARE(m_screens.first(), 10);
        QVERIFY(!m_screens.contains(112));
        QCOMPARE(peer.frames, kInitialRequests);
        // ...and serveroff then logged out.
        QTRY_VERIFY(!ws()->isConnected());
        QVERIFY(ws()->currentServer().isPlaceholder());
    }

    void successShowsHomeAndSavesDefaultServer()
    {
        Peer peer;
        const ServerItem s = serverAt(peer.port());
        startRemote(nullptr);
        // Nothing stored: the logout screen, and nothing tried at the placeholder.
        QTRY_COMPARE(m_screens, (QList<int>{10, 112}));
        QVERIFY(ws()->currentServer().isPlaceholder());
        m_nav->show(1200); // not remembered
        ws()->wsConnect();
        QCOMPARE(m_nav->selectedMenuIndex(), 1200); // no server chosen: nothing tried, nothing moves
        ws()->setCurrentServer(s);
        ws()->wsConnect();
        QTRY_VERIFY(ws()->isConnected());
        QCOMPARE(m_nav->selectedMenuIndex(), 0);
        QTRY_COMPARE(peer.frames.size(), 14);
        m_store->store().waitForWrites();
        QFile f(m_dir->filePath(QStringLiteral("store.json")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Json doc = Json::parse(f.readAll().toStdString());
        QCOMPARE(QString::fromStdString(doc["defaultserver"].dump()), QString::fromStdString(s.toMap().dump()));
    }

    void lossKeepsServerLogoutForgetsIt()
    {
        Peer peer;
        const ServerItem s = serverAt(peer.port());
        startRemote(&s);
        QTRY_VERIFY(ws()->isConnected());
        m_nav->show(7);
        m_adminAccess->setGranted(true);
        QTRY_VERIFY(peer.last());
        peer.last()->close();
        QTRY_VERIFY(!ws()->isConnected());
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
        QCOMPARE(ws()->currentServer(), s);
        QVERIFY(!m_adminAccess->granted());

        // Reconnecting returns to the screen shown before the loss.
        ws()->wsConnect();
        QTRY_VERIFY(ws()->isConnected());
        QCOMPARE(m_nav->selectedMenuIndex(), 7);

        auto *data = m_registry->find<PlayerStateController>();
        peer.last()->sendTextMessage(QStringLiteral(R"({"durationchanged":100.0,"positionchanged":50.0})"));
        QTRY_COMPARE(data->playState(), QStringLiteral("play"));
        ws()->wsLogout();
        QVERIFY(!ws()->isConnected());
        QVERIFY(ws()->currentServer().isPlaceholder());
        QCOMPARE(data->playState(), QStringLiteral("stop"));
        QCOMPARE(data->position(), 0.0);
        QCOMPARE(data->duration(), 0.0);
        QTRY_VERIFY(peer.last()->state() != QAbstractSocket::ConnectedState);
    }

    void commandsWhileNotConnectedNeverReachTheWire()
    {
        Peer peer;
        const ServerItem s = serverAt(peer.port());
        startRemote(&s);
        QTRY_VERIFY(ws()->isConnected());
        QTRY_COMPARE(peer.frames.size(), 14);
        // A refused command is dropped without leaving the screen.
        m_nav->show(4);
        ws()->sendCommandToPlayer(QString());
        QCOMPARE(m_nav->selectedMenuIndex(), 4);
        ws()->sendCommandToPlayer(QStringLiteral("{'send':{'cmd':'play'}}"));
        QTRY_COMPARE(peer.frames.size(), 15);

        ws()->disconnectFromServer();
        m_nav->show(4);
        ws()->sendCommandToPlayer(QStringLiteral("{'send':{'cmd':'stop'}}"));
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
        // Whatever the remote wrote arrives before its close does.
        QTRY_COMPARE(peer.last()->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(peer.frames.size(), 15);
    }

    // Once the server's close frame came the link takes nothing more, and a command says so,
    // though the connection has not ended yet.
    void commandsWhileClosingAreNotSent()
    {
        Peer peer;
        const ServerItem s = serverAt(peer.port());
        startRemote(&s);
        QTRY_VERIFY(ws()->isConnected());
        QTRY_COMPARE(peer.frames.size(), 14);
        QVERIFY(ws()->channel());
        int closings = 0;
        bool connectedThen = false;
        bool sentThen = true;
        connect(ws()->channel(), &WsClient::aboutToClose, this, [&] {
            ++closings;
            connectedThen = ws()->isConnected();
            sentThen = ws()->sendCommandToPlayer(QStringLiteral("{'send':{'cmd':'stop'}}"));
        });
        peer.last()->close();
        QTRY_COMPARE(closings, 1);
        QVERIFY(connectedThen);
        QVERIFY(!sentThen);
        QTRY_VERIFY(!ws()->isConnected());
        QTRY_COMPARE(peer.last()->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(peer.frames.size(), 14);
    }

    // A second successful attempt replaces the first channel, which closes quietly.
    void overlappingAttempts()
    {
        Peer peer;
        const ServerItem s = serverAt(peer.port());
        startRemote(&s, [this] { ws()->wsConnect(); }); // overlaps the one started at start-up
        QTRY_COMPARE(peer.clients.size(), 2);
        QTRY_COMPARE(peer.frames.size(), 28);
        QTRY_VERIFY(peer.clients.first()->state() != QAbstractSocket::ConnectedState);
        QVERIFY(ws()->isConnected());
        QCOMPARE(m_nav->selectedMenuIndex(), 0);
        QStringList onSecond;
        connect(peer.clients.last(), &QWebSocket::textMessageReceived, this,
                [&onSecond](const QString &t) { onSecond << t; });
        ws()->sendCommandToPlayer(QStringLiteral("{'send':{'cmd':'mute'}}"));
        QTRY_COMPARE(onSecond, QStringList{QStringLiteral("{'send':{'cmd':'mute'}}")});
    }

    // Each failure ends on the server list and says why in plain words, naming the server.
    void failuresEndOnTheServerList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("refused port") << QStringLiteral("refused") << QStringLiteral("refused");
        QTest::newRow("handshake never completes") << QStringLiteral("silent") << QStringLiteral("within 2 seconds");
        QTest::newRow("an HTTP server") << QStringLiteral("http") << QStringLiteral("not a WebSocket server");
        QTest::newRow("closes at once") << QStringLiteral("closer") << QStringLiteral("not a WebSocket server");
        QTest::newRow("bad port") << QStringLiteral("badport") << QStringLiteral("not valid");
    }
    void failuresEndOnTheServerList()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTcpServer other; // accepts TCP; answers as `kind` says
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        connect(&other, &QTcpServer::newConnection, this, [&other, kind] {
            QTcpSocket *c = other.nextPendingConnection();
            if (kind == QLatin1String("closer"))
                c->close();
            else if (kind == QLatin1String("http"))
                connect(c, &QTcpSocket::readyRead, c, [c] {
                    c->readAll();
                    c->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
                });
        });
        ServerItem s = serverAt(QString::number(other.serverPort()));
        if (kind == QLatin1String("refused"))
            other.close();
        else if (kind == QLatin1String("badport"))
            s.serverPort = QStringLiteral("eighty");
        startRemote(nullptr);
        QTRY_COMPARE(m_screens, (QList<int>{10, 112})); // nothing stored: nothing tried
        ws()->setCurrentServer(s);
        m_nav->show(0);
        QSignalSpy failed(ws(), &WebsocketController::connectFailed);
        QSignalSpy connecting(ws(), &WebsocketController::connectingChanged);
        ws()->wsConnect();
        QVERIFY(ws()->isConnecting());
        QCOMPARE(ws()->connectingName(), QStringLiteral("Peer"));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 6000);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Peer"));
        const QString said = failed.first().at(1).toString();
        QVERIFY2(said.contains(reason, Qt::CaseInsensitive), qPrintable(said));
        QVERIFY(!ws()->isConnecting());
        QVERIFY(!ws()->isConnected());
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
        QTest::qWait(300);
        QVERIFY(!ws()->isConnected()); // nothing retried
        QCOMPARE(failed.count(), 1);
    }

    // After a logout the current server is the placeholder: a resume tries nothing.
    void noAttemptAtThePlaceholder()
    {
        Peer peer;
        const ServerItem s = serverAt(peer.port());
        startRemote(&s);
        QTRY_VERIFY(ws()->isConnected());
        ws()->wsLogout();
        QSignalSpy failed(ws(), &WebsocketController::connectFailed);
        QSignalSpy connecting(ws(), &WebsocketController::connectingChanged);
        ws()->wsConnect();
        QVERIFY(!ws()->isConnecting());
        QTest::qWait(300);
        QCOMPARE(connecting.count(), 0);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
    }

    // A resume or another row's Connect that fails leaves the live connection alone.
    void failedExtraAttemptKeepsTheLiveChannel()
    {
        Peer peer;
        const ServerItem s = serverAt(peer.port());
        startRemote(&s);
        QTRY_VERIFY(ws()->isConnected());
        QTRY_COMPARE(peer.frames.size(), 14);
        m_nav->show(7);
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost, 0));
        ServerItem other = serverAt(QString::number(gone.serverPort()));
        other.serverID = QStringLiteral("other-id");
        gone.close();
        QSignalSpy connectedChanges(ws(), &WebsocketController::connectedChanged);
        QSignalSpy failed(ws(), &WebsocketController::connectFailed);
        ws()->setCurrentServer(other);
        ws()->wsConnect();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(connectedChanges.count(), 0);
        QVERIFY(ws()->isConnected());
        QCOMPARE(ws()->currentServer(), s); // still the server the channel talks to
        QCOMPARE(m_nav->selectedMenuIndex(), 7);
        QVERIFY(ws()->sendCommandToPlayer(QStringLiteral("{'send':{'cmd':'mute'}}")));
        QTRY_COMPARE(peer.frames.size(), 15);
        auto *data = m_registry->find<PlayerStateController>();
        peer.last()->sendTextMessage(QStringLiteral(R"({"durationchanged":100.0,"positionchanged":50.0})"));
        QTRY_COMPARE(data->playState(), QStringLiteral("play"));
    }

    // What a hostile server sends past the limits ends the connection, quickly and cheaply.
    void hostilePeerIsDropped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("message over 32 MB in many frames") << QStringLiteral("bigmessage");
        QTest::newRow("frame header announcing 2 GB") << QStringLiteral("header");
        QTest::newRow("pings while never reading") << QStringLiteral("pingflood");
    }
    void hostilePeerIsDropped()
    {
        QFETCH(QString, kind);
        Peer peer;
        RawPeer raw;
        QTimer pinger;
        raw.afterHandshake = [&](QTcpSocket *socket) {
            if (kind == QLatin1String("header")) {
                socket->write(RawPeer::header(0x1, 2ull * 1024 * 1024 * 1024));
                socket->write(QByteArray(64 * 1024, 'a'));
            } else if (kind == QLatin1String("pingflood")) {
                socket->setReadBufferSize(1); // never reads what the remote answers
                const QByteArray ping = RawPeer::header(0x9, 125) + QByteArray(125, 'p');
                connect(&pinger, &QTimer::timeout, socket, [socket, ping] {
                    if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 1024 * 1024)
                        socket->write(ping.repeated(4096));
                });
                pinger.start(0);
            }
        };
        const bool viaRaw = kind != QLatin1String("bigmessage");
        const ServerItem s = serverAt(viaRaw ? raw.port() : peer.port());
        QList<bool> states;
        startRemote(&s, [&] {
            connect(ws(), &WebsocketController::connectedChanged, this, [&] { states << ws()->isConnected(); });
        });
        QTRY_VERIFY(!states.isEmpty()); // connected first (a 2 GB header follows at once)
        QCOMPARE(states.first(), true);
        if (!viaRaw) {
            QTRY_VERIFY(peer.last());
            peer.last()->sendTextMessage(QStringLiteral("{\"curepeat\":\"")
                                         + QString(int(WebsocketController::kMaxIncomingMessageBytes), QLatin1Char('a'))
                                         + QStringLiteral("\"}"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!ws()->isConnected(), 20000);
        pinger.stop();
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
        QCOMPARE(ws()->currentServer(), s); // a loss, not a logout
        QVERIFY(ws()->channel() == nullptr);
    }

    // A server that stops answering (a half-open link) is a loss once the pings go unanswered
    // for the silence limit, not before.
    void silentPeerIsALoss()
    {
        RawPeer raw;
        QByteArray sent; // what the remote wrote after the handshake
        raw.afterHandshake = [&sent](QTcpSocket *socket) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &sent] { sent += socket->readAll(); });
        };
        const ServerItem s = serverAt(raw.port());
        QElapsedTimer up;
        qint64 upFor = -1;
        startRemote(&s, [&] {
            ws()->setLinkTiming(kShortLink);
            connect(ws(), &WebsocketController::connectedChanged, this, [&] {
                if (ws()->isConnected())
                    up.start();
                else
                    upFor = up.elapsed();
            });
        });
        QTRY_VERIFY(ws()->isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(!ws()->isConnected(), 10 * kShortLink.silenceLimitMs);
        QVERIFY2(upFor >= kShortLink.silenceLimitMs, qPrintable(QString::number(upFor)));
        QTRY_VERIFY(pingsIn(sent) >= 1);
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
        QCOMPARE(ws()->currentServer(), s);
    }

    // A live server answers the pings, so a quiet but healthy link outlives the silence limit.
    void answeredPingsKeepTheLinkUp()
    {
        Peer peer;
        const ServerItem s = serverAt(peer.port());
        startRemote(&s, [&] { ws()->setLinkTiming(kShortLink); });
        QTRY_VERIFY(ws()->isConnected());
        QSignalSpy changes(ws(), &WebsocketController::connectedChanged);
        QSignalSpy pongs(ws()->channel(), &WsClient::pong);
        // Pings go out at least one interval apart: this many answers span more than the limit.
        const int answers = kShortLink.silenceLimitMs / kShortLink.pingIntervalMs + 2;
        QTRY_VERIFY_WITH_TIMEOUT(pongs.count() >= answers || changes.count() > 0, 20 * kShortLink.silenceLimitMs);
        QCOMPARE(changes.count(), 0);
    }

    // A big message on a slow link keeps the link up while its bytes keep coming, though no
    // pong gets through (here: the peer never answers one) for several silence limits.
    void slowBigMessageKeepsTheLink()
    {
        constexpr int kPieces = 30;
        constexpr int kPieceMs = 150; // a tenth of the silence limit
        const QByteArray value(kPieces * 1024 - 16, 'a');
        const QByteArray message = "{\"curepeat\":\"" + value + "\"}";
        QTimer trickle;
        qsizetype sent = 0;
        RawPeer raw;
        raw.afterHandshake = [&](QTcpSocket *socket) {
            socket->write(RawPeer::header(0x1, quint64(message.size())));
            connect(&trickle, &QTimer::timeout, socket, [&, socket] {
                const qsizetype piece = (message.size() + kPieces - 1) / kPieces;
                socket->write(message.mid(sent, piece));
                sent += piece;
                if (sent >= message.size())
                    trickle.stop();
            });
            trickle.start(kPieceMs);
        };
        const ServerItem s = serverAt(raw.port());
        startRemote(&s, [&] { ws()->setLinkTiming(kShortLink); });
        QTRY_VERIFY(ws()->isConnected());
        QSignalSpy changes(ws(), &WebsocketController::connectedChanged);
        QSignalSpy handled(ws(), &WebsocketController::frameHandled);
        QTRY_VERIFY_WITH_TIMEOUT(handled.count() == 1 || changes.count() > 0, kPieces * kPieceMs * 10);
        QCOMPARE(changes.count(), 0);
        QVERIFY(sent >= message.size()); // the last piece came after several silence limits
        QVERIFY(kPieces * kPieceMs > 2 * kShortLink.silenceLimitMs);
    }

    // Every loss says why on the console as the window does, and never what the server sent;
    // only a switched-off server is not tried again.
    void lossesSayWhy_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("retry");
        const QByteArray closeFrame = RawPeer::header(0x8, 2 + 13) + QByteArray("\x0F\xA0secret-reason", 15);
        QTest::newRow("reserved bit") << QByteArray("\xC1\x01x", 3)
                                      << "connection done: the server broke the protocol (reserved bits set); "
                                         "closed with code 1002"
                                      << "broke the WebSocket protocol (1002)" << true;
        QTest::newRow("not UTF-8") << QByteArray("\x81\x02\xC3\x28", 4)
                                   << "(a text message that is not UTF-8); closed with code 1007"
                                   << "not UTF-8 (1007)" << true;
        QTest::newRow("1 TB header") << RawPeer::header(0x1, 1ull << 40)
                                     << "the server sent a message over 32 MB; connection closed"
                                     << "over 32 MB (1009)" << true;
        QTest::newRow("close with a reason")
            << closeFrame << "connection done: the server closed the link with code 4000"
            << "closed the link (code 4000: secret-reason)" << true;
        QTest::newRow("cut") << QByteArray() << "the link broke off without a close"
                             << "broke off" << true;
        QTest::newRow("silence") << QByteArray("silent")
                                 << "no answer from the server within the silence limit; connection dropped"
                                 << "stopped answering" << true;
        QTest::newRow("serveroff") << RawPeer::header(0x1, 29) + R"({"servermessage":"serveroff"})"
                                   << "Player Server closed"
                                   << "was switched off" << false;
    }
    void lossesSayWhy()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QFETCH(bool, retry);
        const bool silent = sent == "silent";
        RawPeer raw;
        raw.afterHandshake = [&](QTcpSocket *socket) {
            if (sent.isEmpty()) // cut once the remote is up and sends its first requests
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->abort(); });
            else if (!silent)
                socket->write(sent);
        };
        const ServerItem s = serverAt(raw.port());
        startRemote(&s, [&] { ws()->setLinkTiming(kShortLink); });
        QTRY_VERIFY_WITH_TIMEOUT(m_screens.contains(0) && !ws()->isConnected(), 10000);
        auto *reconnect = m_registry->find<ReconnectController>();
        QVERIFY2(reconnect->lossText().contains(shown), qPrintable(reconnect->lossText()));
        QVERIFY(reconnect->lossText().contains(QLatin1String("Peer")));
        QCOMPARE(reconnect->isRetrying(), retry);
        const QString console = g_console.join(QLatin1Char('\n'));
        QVERIFY2(console.contains(line), qPrintable(console));
        QVERIFY(!console.contains(QLatin1String("secret-reason")));
        QVERIFY(!console.contains(QLatin1String("servermessage")));
    }

    // The server's last words before its close count; a close behind a flood still ends the
    // connection (how fast is measured end to end).
    void lastWordsBeforeTheCloseCount_data()
    {
        QTest::addColumn<int>("flood");
        QTest::newRow("alone") << 0;
        QTest::newRow("behind 100,000 frames") << 100000;
    }
    void lastWordsBeforeTheCloseCount()
    {
        QFETCH(int, flood);
        Peer peer;
        const ServerItem s = serverAt(peer.port());
        startRemote(&s);
        QTRY_VERIFY(ws()->isConnected());
        QTRY_VERIFY(peer.last());
        for (int i = 0; i < flood; ++i)
            peer.last()->sendTextMessage(QStringLiteral("{\"positionchanged\":%1.5}").arg(i % 3600));
        peer.last()->sendTextMessage(QStringLiteral(R"({"servermessage":"serveroff"})"));
        peer.last()->close();
        QTRY_VERIFY_WITH_TIMEOUT(!ws()->isConnected(), 10000);
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
        // Behind a flood the peer's socket may end before its last frames were read (a race
        // inside the WebSocket library), so only the lone serveroff must be a logout.
        if (flood == 0)
            QTRY_VERIFY(ws()->currentServer().isPlaceholder());
    }

    void garbageThenServeroffStillLogsOut()
    {
        Peer peer;
        const ServerItem s = serverAt(peer.port());
        startRemote(&s);
        QTRY_VERIFY(ws()->isConnected());
        QSignalSpy handled(ws(), &WebsocketController::frameHandled);
        const QStringList garbage = {
            QStringLiteral("not json"),
            QStringLiteral("[1,2,3]"),
            QStringLiteral("\"text\""),
            QString(300, QLatin1Char('[')) + QString(300, QLatin1Char(']')),
            QStringLiteral(R"({"cuvol":null,"cumute":true})"),
            QStringLiteral(R"({"positionchanged":"soon"})"),
            QStringLiteral(R"({"unknown":{"deep":[1,2]}})"),
            QStringLiteral(R"({"getplaylistitems":{"currentIndex":0,"items":[{"fileid":"x"}]}})"),
            QStringLiteral("{\"title\":\"\xC3") + QChar(0xD800) + QStringLiteral("\"}"),
            QStringLiteral("{\"big\":\"") + QString(16 * 1024 * 1024, QLatin1Char('a')) + QStringLiteral("\"}"),
        };
        for (const QString &g : garbage)
            peer.last()->sendTextMessage(g);
        QTRY_COMPARE_WITH_TIMEOUT(handled.count(), garbage.size(), 20000);
        QVERIFY(ws()->isConnected());
        peer.last()->sendTextMessage(QStringLiteral(R"({"servermessage":"serveroff"})"));
        QTRY_VERIFY(!ws()->isConnected());
        QTRY_VERIFY(peer.last()->state() != QAbstractSocket::ConnectedState); // the remote closed it
        QVERIFY(ws()->currentServer().isPlaceholder());
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
    }
};

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
