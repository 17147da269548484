#include "helper/Base64ImageProvider.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QRunnable>
#include <QThreadPool>

namespace tuneloft {

QMutex Base64ImageStore::s_mutex;
QHash<QString, QByteArray> Base64ImageStore::s_pictures;

QString Base64ImageStore::put(const QByteArray &base64)
{
    // The hash covers the text as sent, before decode() strips blanks, so the same picture with
    // other line breaks gets a second key.
    const QString key = QString::fromLatin1(QCryptographicHash::hash(base64, QCryptographicHash::Sha1).toHex());
    const QMutexLocker lock(&s_mutex);
    s_pictures.insert(key, base64);
    return key;
}

void Base64ImageStore::keepOnly(const QSet<QString> &keys)
{
    const QMutexLocker lock(&s_mutex);
    for (auto it = s_pictures.begin(); it != s_pictures.end();)
        it = keys.contains(it.key()) ? std::next(it) : s_pictures.erase(it);
}

// Leaves the entry in the map, so a key can be requested again. The lock covers only the lookup,
// not the slow decoding.
QByteArray Base64ImageStore::take(const QString &key)
{
    const QMutexLocker lock(&s_mutex);
    return s_pictures.value(key);
}

QImage Base64ImageStore::decode(const QByteArray &base64, const QSize &size)
{
    QByteArray text = base64;
    text.removeIf([](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    QBuffer buffer(&decoded.decoded);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // A size with a zero side counts as no limit. Pictures are only shrunk: 400x200 asked for at
    // 100x100 is read at 100x50, while 50x50 stays as it is.
    if (size.isValid() && !size.isEmpty()) {
        const QSize full = reader.size();
        if (full.isValid() && (full.width() > size.width() || full.height() > size.height()))
            reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
    }
    return reader.read();
}

namespace {

// Decodes on a pool thread. It is its own object, deleted by the pool when done, so a
// response the view has already dropped is never touched from that thread.
class DecodeJob : public QObject, public QRunnable
{
    Q_OBJECT
public:
    DecodeJob(QString key, QSize size)
        : m_key(std::move(key))
        , m_size(size)
    {
    }

    void run() override
    {
        const QByteArray text = Base64ImageStore::take(m_key);
        const QImage image = Base64ImageStore::decode(text, m_size);
        QString error;
        if (image.isNull())
            error = text.isEmpty() ? QStringLiteral("unknown picture") : QStringLiteral("broken picture");
        emit done(image, error);
    }

signals:
    void done(const QImage &image, const QString &error);

private:
    QString m_key;
    QSize m_size;
};

class DecodeResponse : public QQuickImageResponse
{
    Q_OBJECT
public:
    DecodeResponse(const QString &key, QSize size)
    {
        auto *job = new DecodeJob(key, size);
        // Connected before the job starts, so its result can't be missed. The queued connection
        // runs finish() on the response's own thread, and is dropped if the response is destroyed
        // first.
        connect(job, &DecodeJob::done, this, &DecodeResponse::finish, Qt::QueuedConnection);
        QThreadPool::globalInstance()->start(job);
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }

private:
    void finish(const QImage &image, const QString &error)
    {
        m_image = image;
        m_error = error;
        // Emitted on failure too, since the engine waits for it, and only after both fields are
        // set, since it reads them in reply.
        emit finished();
    }

    QImage m_image;
    QString m_error;
};

} // namespace

QQuickImageResponse *Base64ImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new DecodeResponse(id, requestedSize);
}

Base64Images::Base64Images(QObject *parent)
    : QObject(parent)
{
}

Base64Images *Base64Images::create(QQmlEngine *engine, QJSEngine *)
{
    const QString scheme = QString::fromLatin1(Base64ImageProvider::kScheme);
    // The engine owns its provider, so a second one is not added under the same scheme.
    if (!engine->imageProvider(scheme))
        engine->addImageProvider(scheme, new Base64ImageProvider);
    return new Base64Images(engine);
}

QUrl Base64Images::url(const QString &key) const
{
    if (key.isEmpty())
        return {};
    return QUrl(QStringLiteral("image://%1/%2").arg(QString::fromLatin1(Base64ImageProvider::kScheme), key));
}

} // namespace tuneloft

#include "Base64ImageProvider.moc"
