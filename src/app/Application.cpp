#include "app/Application.h"

#include "app/Startup.h"
#include "app/Translations.h"
#include "core/Registry.h"
#include "desktop/DesktopSession.h"
#include "desktop/MprisService.h"
#include "desktop/QuitOnSignal.h"
#include "shell/LifeCycleController.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

namespace tuneloft {

int runApplication(QGuiApplication &app, const LaunchRequest &launch)
{
    beginPrepareQuick();
    installTranslations();
    // The installed theme's icon, the one the application menu shows.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(MprisService::desktopEntry()));
    // A terminated remote ends as a closed one: its instance socket goes with it.
    QuitOnSignal quitOnSignal;

    Registry &registry = Registry::instance();
    auto desktop = std::make_unique<DesktopSession>(registry, launch);
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);

    // The window shows as soon as the plain store is read; the secrets follow.
    const auto connectionReady = [desktop = desktop.get()] { desktop->connectionReady(); };
    startUp(registry, StartupOptions{}, connectionReady, [engine = engine.get(), &registry, desktop = desktop.get()] {
        if (!desktop->applyLaunchRequest()) {
            // Ending at once: the font registration still running beside start-up ends here,
            // not during the process's static clean-up, where it would outlive Qt's font data.
            finishPrepareQuick();
            return;
        }
        finishPrepareQuick();
        engine->load(QUrl(QStringLiteral("qrc:/Tuneloft/app/Main.qml")));
        const auto roots = engine->rootObjects();
        if (roots.isEmpty())
            return;
        if (auto *window = qobject_cast<QQuickWindow *>(roots.first())) {
            registry.find<LifeCycleController>()->attachWindow(window);
            desktop->attachWindow(window);
        }
    });

    const int code = app.exec();
    // The views go first, then the controllers they watch.
    engine.reset();
    desktop.reset();
    registry.clear();
    finishPrepareQuick(); // however start-up ended
    return code;
}

} // namespace tuneloft
