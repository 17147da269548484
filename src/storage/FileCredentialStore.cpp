/*
 * Keeps the secrets as one JSON object in a file of their own, read on the calling thread and
 * written on a pool of one thread. Both directions report through a callback that runs later from
 * the event loop, so it is not entered from inside the call that asked for it. A write job works
 * on bytes and paths copied beforehand and needs the object to post its result back, which is why
 * the destructor waits for the pool.
 */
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
    m_writer.setMaxThreadCount(1); // one writer keeps the writes in order
    // A negative expiry keeps the idle writer thread alive between writes.
    m_writer.setExpiryTimeout(-1);
}

FileCredentialStore::~FileCredentialStore()
{
    m_writer.waitForDone();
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
        // With exceptions off, broken JSON comes back as a discarded value, which fails
        // is_object() and ends in the warning.
        const Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        if (doc.is_object()) {
            for (const QString &k : keys) {
                // A value that is not a string is left out, just like an absent key.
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

void FileCredentialStore::writeAll(const Secrets &secrets, std::function<void(const SaveResult &)> done)
{
    // Starts empty, not from the file, so a key missing from secrets is not carried over.
    Json doc = Json::object();
    for (auto it = secrets.cbegin(); it != secrets.cend(); ++it)
        doc[utf8(it.key())] = utf8(it.value());
    const QByteArray bytes = QByteArray::fromStdString(doc.dump(2));

    m_writer.start([this, bytes, dir = m_dir, path = filePath(), done = std::move(done)] {
        QString error;
        int code = 0;
        const bool ok = makePrivateDirectory(dir, &error, &code)
                        && writePrivateFileAtomically(path, bytes, &error, &code);
        if (!ok)
            qCWarning(lcSecrets) << "saving the secrets failed; the previous ones are kept";
        const SaveResult result{ok, ok ? QString() : KeyValueStore::reasonFor(code), false};
        QMetaObject::invokeMethod(
            this,
            [done, result] {
                if (done)
                    done(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace tuneloft
