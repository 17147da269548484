#include "storage/AppSettings.h"

#include "storage/StoreService.h"

#include <memory>
#include <optional>

namespace tuneloft {

AppSettings::AppSettings(StoreService *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

void AppSettings::setSettings(const Settings &settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit settingsChanged();
}

QString AppSettings::sortDirection() const
{
    return m_settings.sorting == QLatin1String("ZA") ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

void AppSettings::restore(const Secrets &secrets)
{
    if (!m_store)
        return;
    std::optional<Settings> loaded;
    m_store->read("appsettings", [&](const Json *stored) {
        Json map = stored ? *stored : Settings().toMap();
        if (!map.is_object())
            json::fail("appsettings", "an object", map);
        for (const QString &k : CredentialStore::secretKeys()) {
            if (secrets.contains(k))
                map[utf8(k)] = utf8(secrets.value(k));
        }
        loaded = Settings::fromMap(map);
    });
    if (!loaded)
        return;
    m_settings = *loaded;
    emit settingsChanged();
    emit restored();
}

void AppSettings::save(std::function<void(bool)> done)
{
    if (!m_store) {
        if (done)
            done(false);
        return;
    }
    Secrets secrets;
    secrets.insert(QStringLiteral("adminkey"), m_settings.adminkey);
    secrets.insert(QStringLiteral("userkey"), m_settings.userkey);
    secrets.insert(QStringLiteral("tvmodepassword"), m_settings.tvmodepassword);
    // Both writes must land before the caller hears that the settings are saved.
    auto pending = std::make_shared<int>(2);
    auto allOk = std::make_shared<bool>(true);
    auto finish = [pending, allOk, done = std::move(done)](bool ok) {
        *allOk = *allOk && ok;
        if (--*pending == 0 && done)
            done(*allOk);
    };
    m_store->write("appsettings", m_settings.toPlainMap(), finish);
    m_store->writeSecrets(secrets, finish);
}

void AppSettings::setSecretsPending(bool pending)
{
    if (pending == m_secretsPending)
        return;
    m_secretsPending = pending;
    if (!pending)
        emit secretsArrived();
}

} // namespace tuneloft
