// Start-up order: the stored values (and with them the window) come before the secrets; the
// connection, which sends the keys, waits for the secrets even when the window asks for it.
#include "app/Startup.h"
#include "connection/Connection.h"
#include "core/Registry.h"
#include "features/servers/ServerListModel.h"
#include "storage/AppSettings.h"
#include "storage/WatchedItems.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "../common/LoopbackPeer.h"

using namespace tuneloft;

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void windowFirstConnectionAfterSecrets()
    {
        LoopbackPeer peer;
        QTemporaryDir dir;
        QFile store(dir.filePath(QStringLiteral("store.json")));
        QVERIFY(store.open(QIODevice::WriteOnly));
        const QString server = QStringLiteral(R"({"serverID":"a","serverName":"Den","serverIP":"127.0.0.1",)"
                                              R"("serverPort":"%1"})")
                                   .arg(peer.port());
        store.write(QStringLiteral(R"({"serverlist":{"currentServerIndex":-1,"servers":[%1]},"defaultserver":%1,)"
                                   R"("watchedstring":"Seen"})")
                        .arg(server)
                        .toUtf8());
        store.close();
        QFile secrets(dir.filePath(QStringLiteral("secrets.json")));
        QVERIFY(secrets.open(QIODevice::WriteOnly));
        secrets.write(R"({"adminkey":"k-9"})");
        secrets.close();

        Registry registry;
        QStringList steps;
        startUp(
            registry, {dir.path(), CredentialStore::Backend::File},
            [&] {
                steps << QStringLiteral("ready");
                QCOMPARE(registry.find<AppSettings>()->settings().adminkey, QStringLiteral("k-9"));
            },
            [&] {
                steps << QStringLiteral("store");
                QCOMPARE(registry.find<ServerListModel>()->count(), 1);
                QCOMPARE(registry.find<WatchedItems>()->marker(), QStringLiteral("Seen"));
                // The window names the connection at once: it exists, but does not connect yet.
                QVERIFY(registry.find<Connection>()->currentServer().serverPort != peer.port());
            });
        QVERIFY(steps.isEmpty()); // both in the event loop
        QTRY_COMPARE(steps, (QStringList{QStringLiteral("store"), QStringLiteral("ready")}));
        // The first request already carries the key from the secrets.
        QTRY_VERIFY(!peer.frames.isEmpty());
        QCOMPARE(peer.frames.first(), QStringLiteral("{'chkadmin': 'k-9'}"));
        registry.clear();
        Registry::setInstance(nullptr);
    }

    // A small store is in memory after one turn of the event loop; the secrets follow.
    void smallStoreNeedsOneTurn()
    {
        QTemporaryDir dir;
        QFile store(dir.filePath(QStringLiteral("store.json")));
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write(R"({"watchedstring":"Seen"})");
        store.close();
        Registry registry;
        QStringList steps;
        startUp(
            registry, {dir.path(), CredentialStore::Backend::File}, [&] { steps << QStringLiteral("ready"); },
            [&] { steps << QStringLiteral("store"); });
        QVERIFY(steps.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(steps.value(0), QStringLiteral("store"));
        QCOMPARE(registry.find<WatchedItems>()->marker(), QStringLiteral("Seen"));
        QTRY_COMPARE(steps, (QStringList{QStringLiteral("store"), QStringLiteral("ready")}));
        registry.clear();
        Registry::setInstance(nullptr);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
