#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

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
    virtual void writeAll(const Secrets &secrets, std::function<void(bool ok)> done) = 0;
    virtual QString describe() const = 0;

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
    void readAll(const QStringList &keys, std::function<void(Secrets)> done) override;
    void writeAll(const Secrets &secrets, std::function<void(bool ok)> done) override;
    QString describe() const override;
    QString filePath() const;

private:
    QString m_dir;
};

} // namespace tuneloft
