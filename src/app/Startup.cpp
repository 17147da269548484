#include "app/Startup.h"

#include "app/ControllerWiring.h"
#include "connection/SessionCoordinator.h"
#include "core/Registry.h"
#include "shell/LifeCycleController.h"
#include "shell/Navigator.h"
#include "shell/ShellController.h"
#include "storage/MyStorageController.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QQuickStyle>
#include <QTimer>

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

// The loaders in the order the store expects them; the settings take the secrets known so far.
void loadStoredValues(MyStorageController &storage, const Secrets &secrets)
{
    storage.getAllSettings(secrets);
    storage.restoreServerList();
    storage.getDefaultServer();
    storage.getWatchedList();
    storage.getWatchedString();
    storage.getFavChList();
}

} // namespace

void startUp(Registry &registry, const StartupOptions &options, std::function<void()> ready,
             std::function<void()> storeLoaded)
{
    // Controllers look their peers up through the current registry while they are made.
    Registry::setInstance(&registry);
    ControllerWiring::dependencies(registry, options);

    registry.find<LifeCycleController>();
    registry.find<ShellController>();
    auto *storage = registry.find<MyStorageController>();
    registry.find<Navigator>();

    // The plain store is read first; the secrets come from the keychain, which may take seconds
    // to answer. The window does not wait for them, the connection does.
    auto loadStore = [&registry, storage, ready = std::move(ready), storeLoaded = std::move(storeLoaded)] {
        storage->store().open();
        loadStoredValues(*storage, {});
        storage->credentials().setSecretsPending(true);
        if (storeLoaded)
            storeLoaded();
        auto applySecrets = [&registry, storage, ready](const Secrets &secrets) {
            if (!secrets.isEmpty())
                storage->getAllSettings(secrets);
            // The connection controller exists before any screen, so that no screen has to name
            // it to bring it into being, and the session's rules come with it; both stand before
            // the secrets are released, which starts the connection to the stored server.
            registry.find<SessionCoordinator>();
            storage->credentials().setSecretsPending(false);
            if (ready)
                ready();
        };
        storage->credentials().readAll(CredentialStore::secretKeys(), applySecrets);
    };
    QTimer::singleShot(0, storage, loadStore);
}

} // namespace tuneloft
