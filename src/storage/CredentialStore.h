#pragma once

#include "storage/KeyValueStore.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace tuneloft {

using Secrets = QHash<QString, QString>;

// Where the admin key, user key and TV Mode password live. Never the plain store, never the log.
class CredentialStore : public QObject
{
    Q_OBJECT
public:
    enum class Backend { Automatic, Keychain, File };

    using QObject::QObject;
    // Reads every key it holds; absent keys are simply missing from the result.
    virtual void readAll(const QStringList &keys, std::function<void(Secrets)> done) = 0;
    // Off the interface thread; done runs on it.
    virtual void writeAll(const Secrets &secrets, std::function<void(const SaveResult &)> done) = 0;
    virtual QString describe() const = 0;

    // The settings' save generation and the secrets it replaced, kept with the secrets so that
    // a save cut short can be told from a whole one at the next start.
    static QString generationKey() { return QStringLiteral("generation"); }
    static QString previousKey() { return QStringLiteral("previous"); }

    // The names of the secrets the remote keeps.
    static QStringList secretKeys()
    {
        return {QStringLiteral("adminkey"), QStringLiteral("userkey"), QStringLiteral("tvmodepassword")};
    }

    // Automatic: the platform keychain, falling back to a 0600 file beside the store when
    // no keychain answers. Tests pass File.
    static std::unique_ptr<CredentialStore> make(Backend backend, const QString &directory);
};

// secrets.json beside the store, owner read/write only.
class FileCredentialStore : public CredentialStore
{
    Q_OBJECT
public:
    explicit FileCredentialStore(const QString &directory, QObject *parent = nullptr);
    ~FileCredentialStore() override;
    void readAll(const QStringList &keys, std::function<void(Secrets)> done) override;
    void writeAll(const Secrets &secrets, std::function<void(const SaveResult &)> done) override;
    QString describe() const override;
    QString filePath() const;

private:
    QString m_dir;
    QThreadPool m_writer;
};

} // namespace tuneloft
