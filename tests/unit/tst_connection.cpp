// The connection against a real WebSocket peer on loopback.
#include "app/Startup.h"
#include "controllers/MyStorageController.h"
#include "controllers/ServerDataController.h"
#include "controllers/TabletMainController.h"
#include "controllers/WebsocketController.h"
#include "core/Registry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "../common/InitialRequests.h"
#include "../common/LoopbackPeer.h"

#include <functional>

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

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Registry> m_registry;
    TabletMainController *m_nav = nullptr;
    MyStorageController *m_storage = nullptr;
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
            if (atReady)
                atReady();
        });
        m_nav = m_registry->find<TabletMainController>();
        m_storage = m_registry->find<MyStorageController>();
        m_screens = {m_nav->selectedMenuIndex()};
        connect(m_nav, &TabletMainController::selectedMenuIndexChanged, this,
                [this] { m_screens << m_nav->selectedMenuIndex(); });
        QTRY_VERIFY(ready);
    }
    WebsocketController *ws() { return m_registry->find<WebsocketController>(); }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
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
        // Nothing stored: the logout screen, then start-up's attempt at the placeholder fails.
        QTRY_COMPARE(m_screens, (QList<int>{10, 112, 10}));
        QVERIFY(ws()->currentServer().isPlaceholder());
        m_nav->setSelectedMenuIndex(1200); // not remembered
        ws()->wsConnect();
        QTRY_COMPARE(m_nav->selectedMenuIndex(), 10); // the placeholder fails
        ws()->setCurrentServer(s);
        ws()->wsConnect();
        QTRY_VERIFY(ws()->isConnected());
        QCOMPARE(m_nav->selectedMenuIndex(), 0);
        QTRY_COMPARE(peer.frames.size(), 14);
        m_storage->store().waitForWrites();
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
        m_nav->setSelectedMenuIndex(7);
        m_storage->setChkAdmin(true);
        QTRY_VERIFY(peer.last());
        peer.last()->close();
        QTRY_VERIFY(!ws()->isConnected());
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
        QCOMPARE(ws()->currentServer(), s);
        QVERIFY(!m_storage->settings().chkadmin);

        // Reconnecting returns to the screen shown before the loss.
        ws()->wsConnect();
        QTRY_VERIFY(ws()->isConnected());
        QCOMPARE(m_nav->selectedMenuIndex(), 7);

        auto *data = m_registry->find<ServerDataController>();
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
        m_nav->setSelectedMenuIndex(4);
        ws()->sendCommandToPlayer(QString());
        QCOMPARE(m_nav->selectedMenuIndex(), 4);
        ws()->sendCommandToPlayer(QStringLiteral("{'send':{'cmd':'play'}}"));
        QTRY_COMPARE(peer.frames.size(), 15);

        ws()->wsConnectionLosed();
        m_nav->setSelectedMenuIndex(4);
        ws()->sendCommandToPlayer(QStringLiteral("{'send':{'cmd':'stop'}}"));
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
        QTest::qWait(100);
        QCOMPARE(peer.frames.size(), 15);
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

    void failuresEndOnTheServerList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("refused port") << QStringLiteral("refused");
        QTest::newRow("handshake never completes") << QStringLiteral("silent");
        QTest::newRow("placeholder address") << QStringLiteral("placeholder");
        QTest::newRow("bad port") << QStringLiteral("badport");
    }
    void failuresEndOnTheServerList()
    {
        QFETCH(QString, kind);
        QTcpServer silent; // accepts TCP, never answers the upgrade
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        ServerItem s = serverAt(QString::number(silent.serverPort()));
        if (kind == QLatin1String("refused")) {
            s.serverPort = QString::number(silent.serverPort());
            silent.close();
        } else if (kind == QLatin1String("placeholder")) {
            s = ServerItem::placeholder();
        } else if (kind == QLatin1String("badport")) {
            s.serverPort = QStringLiteral("eighty");
        }
        startRemote(nullptr);
        QTRY_COMPARE(m_screens, (QList<int>{10, 112, 10})); // start-up's attempt (placeholder) is over
        ws()->setCurrentServer(s);
        m_nav->setSelectedMenuIndex(0);
        QSignalSpy failed(ws(), &WebsocketController::connectFailed);
        ws()->wsConnect();
        QTRY_VERIFY_WITH_TIMEOUT(failed.count() >= 1, 6000);
        QVERIFY(!ws()->isConnected());
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
        QTest::qWait(300);
        QVERIFY(!ws()->isConnected()); // nothing retried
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
