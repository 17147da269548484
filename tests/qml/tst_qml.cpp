// Qt Quick Test runner for every tests/qml/tst_*.qml. The run has one QML engine; with
// it come a fresh controller registry, a temporary data directory (never the user's)
// and a loopback peer that plays the player server.

#include "TestPeer.h"

#include "controllers/LifeCycleController.h"
#include "controllers/MyStorageController.h"
#include "controllers/TabletMainController.h"
#include "core/Registry.h"
#include "domain/bindings/SplashBinding.h"
#include "routes/Navigator.h"

#include <QFontDatabase>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest>

#include <memory>

namespace {
TestPeer *g_peer = nullptr;
}

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf")) < 0)
            qWarning("icon font missing");
        qmlRegisterSingletonType<TestPeer>("TestSupport", 1, 0, "TestPeer",
                                           [](QQmlEngine *, QJSEngine *) -> QObject * {
                                               QJSEngine::setObjectOwnership(g_peer, QJSEngine::CppOwnership);
                                               return g_peer;
                                           });
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        resetRun();
        m_dataDir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_dataDir->path().toUtf8());

        m_registry = std::make_unique<tuneloft::Registry>();
        tuneloft::Registry::setInstance(m_registry.get());
        m_registry->put(new tuneloft::LifeCycleController(nullptr));
        m_registry->put(new tuneloft::TabletMainController(nullptr));
        auto *storage = new tuneloft::MyStorageController(m_dataDir->path(),
                                                           tuneloft::CredentialStore::Backend::File);
        m_registry->put(storage);
        bool ready = false;
        storage->initStorage([&ready] { ready = true; });
        if (!QTest::qWaitFor([&ready] { return ready; }, 5000))
            qFatal("the store did not load");
        m_registry->put(new tuneloft::Navigator(nullptr));
        tuneloft::SplashBinding::dependencies(*m_registry);

        m_peer = std::make_unique<TestPeer>();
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
