/*
 * Joins the plain key-value store and the credential store of one directory behind a single
 * object. Reads go through a callback that gets the stored JSON, and a TypeError thrown there
 * becomes a log line, the valueIgnored signal and a false result. Writes are handed on with their
 * done callback, except that secrets are refused while the plain store is not writable. readTexts
 * and writeTexts are the pair for lists of strings, and texts and textArray hold the conversion
 * between the two forms.
 */
#include "storage/StoreService.h"

#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcStorage, "tuneloft.storage")

namespace tuneloft {

namespace {

QString directoryOrDefault(const QString &directory)
{
    return directory.isEmpty() ? StoreService::defaultDirectory() : directory;
}

} // namespace

StoreService::StoreService(const QString &directory, CredentialStore::Backend backend)
    : StoreService(directory, CredentialStore::make(backend, directoryOrDefault(directory)))
{
}

StoreService::StoreService(const QString &directory, std::unique_ptr<CredentialStore> credentials)
    : m_store(std::make_unique<KeyValueStore>(directoryOrDefault(directory)))
    , m_credentials(std::move(credentials))
{
}

StoreService::~StoreService()
{
    m_store->waitForWrites();
    m_credentials.reset(); // its writer finishes first
}

QString StoreService::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The parameter hides the method of the same name, so the call inside runs the caller's callback.
// Only TypeError is caught; another exception passes through.
bool StoreService::read(const char *key, const std::function<void(const Json *)> &read) const
{
    try {
        read(m_store->value(key));
        return true;
    } catch (const TypeError &e) {
        qCWarning(lcStorage) << "stored" << key << "ignored:" << e.what();
        reportIgnored(key);
        return false;
    }
}

void StoreService::reportIgnored(const char *key) const
{
    // Reading changes nothing of the service; telling about it is not a change either.
    emit const_cast<StoreService *>(this)->valueIgnored(QString::fromLatin1(key));
}

void StoreService::write(const char *key, Json value, Done done, Timing timing)
{
    m_store->write(key, std::move(value), std::move(done), timing);
}

void StoreService::writeTexts(const char *key, const QStringList &texts, Done done, Timing timing)
{
    // The list is shared, not copied; a long one is converted off the interface thread.
    m_store->writeProduced(
        key, [texts] { return textArray(texts); }, std::move(done), timing);
}

void StoreService::readSecrets(const QStringList &keys, std::function<void(Secrets)> done)
{
    m_credentials->readAll(keys, std::move(done));
}

void StoreService::writeSecrets(const Secrets &secrets, Done done)
{
    if (!m_store->writable()) {
        const SaveResult result{false, m_store->readOnlyReason(), true};
        // Queued, so done never runs inside this call; the result is copied because the locals are
        // gone by then, and the call is dropped if the service is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [done, result] {
                if (done)
                    done(result);
            },
            Qt::QueuedConnection);
        return;
    }
    m_credentials->writeAll(secrets, std::move(done));
}

bool StoreService::readTexts(const char *key, QStringList *out) const
{
    if (const QStringList *decoded = m_store->texts(key)) {
        *out = *decoded; // shared, not copied
        return true;
    }
    // No decoded list is at hand, so the JSON is converted here. texts throws before the
    // assignment, which leaves out as it was.
    return read(key, [&](const Json *stored) {
        if (stored)
            *out = texts(*stored, key);
    });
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

#include "moc_StoreService.cpp"
