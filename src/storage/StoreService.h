#pragma once

#include "storage/CredentialStore.h"
#include "storage/KeyValueStore.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tuneloft {

// The remote's persistence: the plain store and the credential store of one data directory.
// The values' owners know their keys and layouts; this reads and writes them.
class StoreService
{
public:
    // Empty directory: the platform's application data location.
    StoreService(const QString &directory, CredentialStore::Backend backend);
    ~StoreService();
    StoreService(const StoreService &) = delete;
    StoreService &operator=(const StoreService &) = delete;

    static QString defaultDirectory();

    // Reads store.json; see KeyValueStore::open.
    bool open() { return m_store->open(); }

    bool contains(const char *key) const { return m_store->value(key) != nullptr; }
    // Hands the stored value (nullptr when the key is absent) to read. A value of the wrong
    // shape (read throws TypeError) is reported and skipped: false, and whatever read had
    // already taken stays with the caller.
    bool read(const char *key, const std::function<void(const Json *)> &read) const;
    void write(const char *key, Json value, std::function<void(bool ok)> done = {});

    void readSecrets(std::function<void(Secrets)> done);
    void writeSecrets(const Secrets &secrets, std::function<void(bool ok)> done);

    // Lists of texts, as the store keeps them.
    static QStringList texts(const Json &value, const char *key); // throws TypeError
    static Json textArray(const QStringList &texts);

    KeyValueStore &store() { return *m_store; }
    CredentialStore &credentials() { return *m_credentials; }

private:
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<CredentialStore> m_credentials;
};

} // namespace tuneloft
