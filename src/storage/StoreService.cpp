#include "storage/StoreService.h"

#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcStorage, "tuneloft.storage")

namespace tuneloft {

StoreService::StoreService(const QString &directory, CredentialStore::Backend backend)
{
    const QString dir = directory.isEmpty() ? defaultDirectory() : directory;
    m_store = std::make_unique<KeyValueStore>(dir);
    m_credentials = CredentialStore::make(backend, dir);
}

StoreService::~StoreService()
{
    m_store->waitForWrites();
}

QString StoreService::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool StoreService::read(const char *key, const std::function<void(const Json *)> &read) const
{
    try {
        read(m_store->value(key));
        return true;
    } catch (const TypeError &e) {
        qCWarning(lcStorage) << "stored" << key << "ignored:" << e.what();
        return false;
    }
}

void StoreService::write(const char *key, Json value, std::function<void(bool)> done)
{
    m_store->write(key, std::move(value), std::move(done));
}

void StoreService::readSecrets(std::function<void(Secrets)> done)
{
    m_credentials->readAll(CredentialStore::secretKeys(), std::move(done));
}

void StoreService::writeSecrets(const Secrets &secrets, std::function<void(bool)> done)
{
    m_credentials->writeAll(secrets, std::move(done));
}

QStringList StoreService::texts(const Json &value, const char *key)
{
    QStringList out;
    for (const auto &e : json::list(value, key))
        out.append(json::text(e, key));
    return out;
}

Json StoreService::textArray(const QStringList &texts)
{
    Json j = Json::array();
    for (const QString &s : texts)
        j.push_back(utf8(s));
    return j;
}

} // namespace tuneloft
