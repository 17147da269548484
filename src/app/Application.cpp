#include "app/Application.h"

#include "controllers/LifeCycleController.h"
#include "controllers/MyStorageController.h"
#include "controllers/TabletMainController.h"
#include "core/Registry.h"
#include "domain/bindings/SplashBinding.h"
#include "routes/Navigator.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <memory>

Q_LOGGING_CATEGORY(lcApp, "tuneloft.app")

namespace tuneloft {

int runApplication(QGuiApplication &app)
{
    // 1-2: the platform binding is the application object; system overlays have no desktop counterpart.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf")) < 0)
        qCWarning(lcApp) << "icon font missing";

    Registry &registry = Registry::instance();
    registry.put(new LifeCycleController(nullptr));  // 3
    registry.put(new TabletMainController(nullptr)); // 4: loading the server list may select a screen
    auto *storage = new MyStorageController(nullptr);
    registry.put(storage);                    // 5
    registry.put(new Navigator(nullptr));

    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);

    storage->initStorage([engine = engine.get(), &registry] {
        // 6: everything stored is in memory; start the root.
        SplashBinding::dependencies(registry);
        engine->load(QUrl(QStringLiteral("qrc:/Tuneloft/app/Main.qml")));
        const auto roots = engine->rootObjects();
        if (roots.isEmpty())
            return;
        if (auto *window = qobject_cast<QQuickWindow *>(roots.first()))
            registry.find<LifeCycleController>()->attachWindow(window);
    });

    const int code = app.exec();
    // The views go first, then the controllers they watch.
    engine.reset();
    registry.clear();
    return code;
}

} // namespace tuneloft
