#include "storage/KeyValueStore.h"

#include "storage/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStore, "tuneloft.store")

namespace tuneloft {

KeyValueStore::KeyValueStore(const QString &directory, QObject *parent)
    : QObject(parent)
    , m_dir(directory)
{
    m_writer.setMaxThreadCount(1); // one writer keeps the writes in order
    m_writer.setExpiryTimeout(-1);
}

KeyValueStore::~KeyValueStore()
{
    m_writer.waitForDone();
}

QString KeyValueStore::filePath() const
{
    return QDir(m_dir).filePath(QStringLiteral("store.json"));
}

bool KeyValueStore::open()
{
    if (QFileInfo::exists(m_dir)) {
        QString error;
        if (!makePrivateDirectory(m_dir, &error))
            qCWarning(lcStore) << error;
        // A save killed half-way leaves its temporary file; the secrets' ones hold old secrets.
        const int removed = removeLeftoverTemporaries(m_dir,
                                                      {QStringLiteral("store.json"), QStringLiteral("secrets.json")});
        if (removed > 0)
            qCInfo(lcStore) << "removed" << removed << "temporary files of an interrupted save";
        // Files an earlier version wrote with the umask's modes become private too.
        for (const QString &name : {QStringLiteral("store.json"), QStringLiteral("secrets.json")}) {
            const QString path = QDir(m_dir).filePath(name);
            if (QFileInfo::exists(path))
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    QFile f(filePath());
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcStore) << "cannot read the store:" << f.errorString() << "- keeping it, not saving this session";
        m_writable = false;
        return false;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (!doc.is_discarded() && doc.is_object()) {
        m_doc = std::move(doc);
        return true;
    }
    const QString aside = filePath() + QStringLiteral(".corrupt-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFile::rename(filePath(), aside)) {
        qCWarning(lcStore) << "the store was not a JSON object; moved it aside to" << aside << "and started empty";
    } else {
        // Never overwrite what we could not move aside.
        qCWarning(lcStore) << "the store was not a JSON object and could not be moved aside;"
                           << "starting empty without saving";
        m_writable = false;
    }
    return true;
}

const Json *KeyValueStore::value(const char *key) const
{
    auto it = m_doc.find(key);
    return it == m_doc.end() ? nullptr : &*it;
}

void KeyValueStore::write(const char *key, Json value, std::function<void(bool)> done)
{
    m_doc[key] = std::move(value);
    if (!m_writable) {
        reportWriteResult(false, QStringLiteral("the store file is kept read-only this session"));
        if (done)
            QMetaObject::invokeMethod(
                this, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    const QByteArray bytes = QByteArray::fromStdString(m_doc.dump(2)) + '\n';
    const QString dir = m_dir;
    const QString path = filePath();
    m_writer.start([this, bytes, dir, path, done] {
        QString error;
        const bool ok = makePrivateDirectory(dir, &error) && writePrivateFileAtomically(path, bytes, &error);
        QMetaObject::invokeMethod(
            this,
            [this, ok, error, done] {
                reportWriteResult(ok, error);
                if (done)
                    done(ok);
                emit writeFinished(ok);
            },
            Qt::QueuedConnection);
    });
}

void KeyValueStore::waitForWrites()
{
    m_writer.waitForDone();
}

void KeyValueStore::reportWriteResult(bool ok, const QString &error)
{
    if (ok) {
        m_failureReported = false;
        return;
    }
    if (!m_failureReported)
        qCWarning(lcStore) << "saving failed, the previous store is kept:" << error;
    m_failureReported = true;
}

} // namespace tuneloft
