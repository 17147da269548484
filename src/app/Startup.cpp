#include "app/Startup.h"

#include "controllers/LifeCycleController.h"
#include "controllers/MyStorageController.h"
#include "controllers/TabletMainController.h"
#include "controllers/WebsocketController.h"
#include "core/Registry.h"
#include "domain/bindings/SplashBinding.h"
#include "routes/Navigator.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QQuickStyle>

Q_LOGGING_CATEGORY(lcStartup, "tuneloft.startup")

namespace tuneloft {

void prepareQuick()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf")) < 0)
        qCWarning(lcStartup) << "icon font missing";
}

void startUp(Registry &registry, const StartupOptions &options, std::function<void()> ready)
{
    // Controllers look their peers up through the current registry while they are made.
    Registry::setInstance(&registry);
    SplashBinding::dependencies(registry, options);

    registry.find<LifeCycleController>();
    registry.find<TabletMainController>();
    auto *storage = registry.find<MyStorageController>();
    registry.find<Navigator>();

    storage->initStorage([&registry, ready = std::move(ready)] {
        // Making the connection controller connects to the stored server; it exists before any
        // screen, so that no screen has to name it to bring it into being.
        registry.find<WebsocketController>();
        if (ready)
            ready();
    });
}

} // namespace tuneloft
