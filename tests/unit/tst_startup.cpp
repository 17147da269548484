// Start-up order: the stored values (and with them the window) come before the secrets; the
// connection waits for the secrets.
#include "app/Startup.h"
#include "controllers/MyStorageController.h"
#include "controllers/WebsocketController.h"
#include "core/Registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tuneloft;

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void windowFirstConnectionAfterSecrets()
    {
        QTemporaryDir dir;
        QFile store(dir.filePath(QStringLiteral("store.json")));
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write(R"({"serverlist":{"currentServerIndex":-1,"servers":[{"serverID":"a","serverName":"Den",)"
                    R"("serverIP":"127.0.0.1","serverPort":"1"}]},"watchedstring":"Seen"})");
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
                auto *storage = registry.find<MyStorageController>();
                steps << QStringLiteral("ready");
                QVERIFY(registry.isCreated<WebsocketController>());
                QCOMPARE(storage->settings().adminkey, QStringLiteral("k-9"));
            },
            [&] {
                auto *storage = registry.find<MyStorageController>();
                steps << QStringLiteral("store");
                QCOMPARE(storage->serverList().servers.size(), 1);
                QCOMPARE(storage->watchedString(), QStringLiteral("Seen"));
                QVERIFY(!registry.isCreated<WebsocketController>());
            });
        QVERIFY(steps.isEmpty()); // both in the event loop
        QTRY_COMPARE(steps, (QStringList{QStringLiteral("store"), QStringLiteral("ready")}));
        registry.clear();
        Registry::setInstance(nullptr);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
