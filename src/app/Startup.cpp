#include "app/Startup.h"

#include "app/ControllerWiring.h"
#include "connection/ReconnectController.h"
#include "connection/SessionCoordinator.h"
#include "core/Registry.h"
#include "features/channels/FavouriteChannels.h"
#include "features/servers/ServerListModel.h"
#include "features/settings/SettingsFormController.h"
#include "shell/LifeCycleController.h"
#include "shell/Navigator.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"
#include "storage/StoreService.h"
#include "storage/StoreStatus.h"
#include "storage/WatchedItems.h"
#include "ui/AccessiblePress.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QQuickStyle>

#include <future>

Q_LOGGING_CATEGORY(lcStartup, "tuneloft.startup")

namespace tuneloft {

namespace {

// The icon font's registration, running beside the engine's construction.
std::future<bool> &iconFontLoad()
{
    static std::future<bool> load;
    return load;
}

} // namespace

void beginPrepareQuick()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    installAccessiblePress();
    // Registering the first font sets up the whole font database (some 10 ms); that needs
    // no QML, so it runs while the engine and the controllers are made.
    if (!iconFontLoad().valid())
        iconFontLoad() = std::async(std::launch::async, [] {
            return QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf")) >= 0;
        });
}

void finishPrepareQuick()
{
    if (iconFontLoad().valid() && !iconFontLoad().get())
        qCWarning(lcStartup) << "icon font missing";
}

void prepareQuick()
{
    beginPrepareQuick();
    finishPrepareQuick();
}

namespace {

// Each holder of stored values reads its own; the settings take the secrets known so far.
void loadStoredValues(Registry &registry, const Secrets &secrets)
{
    registry.find<AppSettings>()->restore(secrets);
    // With no list stored at all the server list is where the remote starts.
    if (!registry.find<ServerListModel>()->restore())
        registry.find<ShellController>()->show(ScreenTable::Logout);
    registry.find<WatchedItems>()->restore();
    registry.find<FavouriteChannels>()->restore();
}

} // namespace

void startUp(Registry &registry, const StartupOptions &options, std::function<void()> ready,
             std::function<void()> storeLoaded)
{
    // Controllers look their peers up through the current registry while they are made.
    Registry::setInstance(&registry);
    ControllerWiring::dependencies(registry, options);

    // The plain store's read starts before the controllers are made, so that it runs meanwhile;
    // it is parsed on the store's writer, so that a large store does not hold the window. The
    // secrets come from the keychain, which may take seconds to answer, and whose first call
    // costs the interface thread some time: they are asked for once the window is on its way.
    // The window does not wait for them, the connection does.
    auto *store = registry.find<StoreService>();
    store->openInBackground([&registry, store, ready = std::move(ready), storeLoaded = std::move(storeLoaded)] {
        auto *settings = registry.find<AppSettings>();
        registry.find<StoreStatus>()->storeOpened();
        loadStoredValues(registry, {});
        settings->setSecretsPending(true);
        if (storeLoaded)
            storeLoaded();
        auto applySecrets = [&registry, settings, ready](const Secrets &secrets) {
            if (!secrets.isEmpty())
                settings->restore(secrets);
            // The connection controller exists before any screen, so that no screen has to name
            // it to bring it into being, and the session's rules come with it; both stand before
            // the secrets are released, which starts the connection to the stored server.
            registry.find<SessionCoordinator>();
            registry.find<ReconnectController>();
            settings->setSecretsPending(false);
            if (ready)
                ready();
        };
        store->readSecrets(AppSettings::storedSecretKeys(), applySecrets);
    });

    registry.find<LifeCycleController>();
    registry.find<ShellController>();
    // The form's fields follow every reading of the settings, the first one included.
    registry.find<AppSettings>();
    registry.find<SettingsFormController>();
    registry.find<Navigator>();
}

} // namespace tuneloft
