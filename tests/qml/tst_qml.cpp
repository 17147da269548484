// Qt Quick Test runner for every tests/qml/tst_*.qml. The run has one QML engine; with
// it come a fresh controller registry, a temporary data directory (never the user's)
// and a loopback peer that plays the player server.

#include "TestFrames.h"
#include "TestLanguage.h"
#include "TestPeer.h"

#include "app/EmbeddedWeb.h"
#include "app/Startup.h"
#include "connection/ReconnectController.h"
#include "connection/WebsocketController.h"
#include "core/Registry.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest>

#include <memory>

namespace {
TestPeer *g_peer = nullptr;

// The web engine needs its settings before the application object, which the test main makes.
void prepareWeb()
{
    tuneloft::prepareEmbeddedWeb();
}
Q_CONSTRUCTOR_FUNCTION(prepareWeb)
} // namespace

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        tuneloft::prepareQuick();
        qmlRegisterSingletonType<TestPeer>("TestSupport", 1, 0, "TestPeer", [](QQmlEngine *, QJSEngine *) -> QObject * {
            QJSEngine::setObjectOwnership(g_peer, QJSEngine::CppOwnership);
            return g_peer;
        });
        qmlRegisterSingletonType<TestFrames>("TestSupport", 1, 0, "TestFrames",
                                             [](QQmlEngine *, QJSEngine *) -> QObject * { return new TestFrames; });
        qmlRegisterSingletonType<TestLanguage>(
            "TestSupport", 1, 0, "TestLanguage",
            [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new TestLanguage(engine); });
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        resetRun();
        m_dataDir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_dataDir->path().toUtf8());
        qputenv("XDG_CACHE_HOME", m_dataDir->filePath(QStringLiteral("cache")).toUtf8());

        m_registry = std::make_unique<tuneloft::Registry>();
        bool ready = false;
        tuneloft::startUp(*m_registry, {m_dataDir->path(), tuneloft::CredentialStore::Backend::File},
                          [&ready] { ready = true; });
        if (!QTest::qWaitFor([&ready] { return ready; }, 5000))
            qFatal("the store did not load");

        m_peer = std::make_unique<TestPeer>(m_registry->find<tuneloft::WebsocketController>());
        // A test looks at the notice after a loss: a try of its own must not race it.
        m_registry->find<tuneloft::ReconnectController>()->setBackoff({60000, 60000});
        g_peer = m_peer.get();

        engine->addImportPath(QStringLiteral("qrc:/"));
    }

public:
    // The engine still uses the controllers while the tests clean up; they go last.
    ~Setup() override { resetRun(); }

private:
    void resetRun()
    {
        g_peer = nullptr;
        m_peer.reset();
        if (m_registry) {
            m_registry->clear();
            tuneloft::Registry::setInstance(nullptr);
            m_registry.reset();
        }
        m_dataDir.reset();
    }

    std::unique_ptr<QTemporaryDir> m_dataDir;
    std::unique_ptr<tuneloft::Registry> m_registry;
    std::unique_ptr<TestPeer> m_peer;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml, Setup)

#include "tst_qml.moc"
