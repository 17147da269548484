#pragma once

#include "storage/CredentialStore.h"
#include "storage/KeyValueStore.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tuneloft {

// The remote's persistence: the plain store and the credential store of one data directory.
// The values' owners know their keys and layouts; this reads and writes them.
class StoreService : public QObject
{
    Q_OBJECT
public:
    using Done = KeyValueStore::Done;
    using Timing = KeyValueStore::Timing;

    // Empty directory: the platform's application data location.
    StoreService(const QString &directory, CredentialStore::Backend backend);
    // A credential store of the caller's (a test's wrapper).
    StoreService(const QString &directory, std::unique_ptr<CredentialStore> credentials);
    ~StoreService() override;
    StoreService(const StoreService &) = delete;
    StoreService &operator=(const StoreService &) = delete;

    static QString defaultDirectory();

    // Reads store.json; see KeyValueStore::open.
    bool open() { return m_store->open(); }
    // The same, reading and parsing on the writer thread; done runs on the caller's thread.
    void openInBackground(std::function<void()> done) { m_store->openInBackground(std::move(done)); }

    bool contains(const char *key) const { return m_store->value(key) != nullptr; }
    // Hands the stored value (nullptr when the key is absent) to read. A value of the wrong
    // shape (read throws TypeError) is reported and skipped: false, and whatever read had
    // already taken stays with the caller.
    bool read(const char *key, const std::function<void(const Json *)> &read) const;
    // A reader that left out part of a stored value says so here (valueIgnored).
    void reportIgnored(const char *key) const;
    void write(const char *key, Json value, Done done = {}, Timing timing = Timing::Now);
    // A list of texts, turned into JSON on the writer thread.
    void writeTexts(const char *key, const QStringList &texts, Done done = {}, Timing timing = Timing::Now);

    void readSecrets(const QStringList &keys, std::function<void(Secrets)> done);
    // Nothing is written in a read-only session; done hears why.
    void writeSecrets(const Secrets &secrets, Done done);

    // A stored list of texts; false (and a report) when it is not one. Absent: true, out untouched.
    bool readTexts(const char *key, QStringList *out) const;

    // Lists of texts, as the store keeps them.
    static QStringList texts(const Json &value, const char *key); // throws TypeError
    static Json textArray(const QStringList &texts);

    KeyValueStore &store() { return *m_store; }
    CredentialStore &credentials() { return *m_credentials; }

signals:
    // A stored value, or part of it, was not of its type and the defaults stand in for it; the
    // file keeps it as it is until the key is written again.
    void valueIgnored(const QString &key);

private:
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<CredentialStore> m_credentials;
};

} // namespace tuneloft
