#include "storage/CredentialStore.h"

#include "models/JsonTypes.h"
#include "storage/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcSecrets, "tuneloft.secrets")

namespace tuneloft {

FileCredentialStore::FileCredentialStore(const QString &directory, QObject *parent)
    : CredentialStore(parent)
    , m_dir(directory)
{
}

QString FileCredentialStore::filePath() const
{
    return QDir(m_dir).filePath(QStringLiteral("secrets.json"));
}

QString FileCredentialStore::describe() const
{
    return QStringLiteral("protected file ") + filePath();
}

void FileCredentialStore::readAll(const QStringList &keys, std::function<void(Secrets)> done)
{
    Secrets out;
    QFile f(filePath());
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        const Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        if (doc.is_object()) {
            for (const QString &k : keys) {
                auto it = doc.find(utf8(k));
                if (it != doc.end() && it->is_string())
                    out.insert(k, qstr(it->get<std::string>()));
            }
        } else {
            qCWarning(lcSecrets) << "the secrets file is unreadable; using defaults";
        }
    }
    QTimer::singleShot(0, this, [done, out] { done(out); });
}

void FileCredentialStore::writeAll(const Secrets &secrets, std::function<void(bool)> done)
{
    Json doc = Json::object();
    for (auto it = secrets.cbegin(); it != secrets.cend(); ++it)
        doc[utf8(it.key())] = utf8(it.value());
    const QByteArray bytes = QByteArray::fromStdString(doc.dump(2));

    QString error;
    const bool ok = makePrivateDirectory(m_dir, &error) && writePrivateFileAtomically(filePath(), bytes, &error);
    if (!ok)
        qCWarning(lcSecrets) << "saving the secrets failed; the previous ones are kept";
    QTimer::singleShot(0, this, [done, ok] {
        if (done)
            done(ok);
    });
}

} // namespace tuneloft
