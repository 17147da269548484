#include "ui/Base64ImageProvider.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QRunnable>
#include <QThreadPool>

#include <cmath>

namespace tuneloft {

QMutex Base64ImageStore::s_mutex;
QWaitCondition Base64ImageStore::s_decoded;
// Texts from put stay until keepOnly drops them, whereas those in s_shared make way for newer ones
// once the budget is used up.
QHash<QString, QByteArray> Base64ImageStore::s_pictures;
// A page of 200 thumbnails of 30 KB is about 8 MB of text.
QCache<QString, QByteArray> Base64ImageStore::s_shared(48 << 20);
QCache<QString, QImage> Base64ImageStore::s_images(64 << 20);
// Holds the cache keys being decoded, while s_broken holds picture keys: a picture that fails at
// one size counts as broken at every size.
QSet<QString> Base64ImageStore::s_decoding;
QSet<QString> Base64ImageStore::s_broken;
int Base64ImageStore::s_decodeCount = 0;

QString Base64ImageStore::keyOf(const QByteArray &base64)
{
    return QString::fromLatin1(QCryptographicHash::hash(base64, QCryptographicHash::Sha1).toHex());
}

QString Base64ImageStore::put(const QByteArray &base64)
{
    const QString key = keyOf(base64);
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

QString Base64ImageStore::share(const QByteArray &base64)
{
    const QString key = keyOf(base64);
    const QMutexLocker lock(&s_mutex);
    // object() also marks it as the most recently named.
    if (!s_shared.object(key))
        s_shared.insert(key, new QByteArray(base64), base64.size());
    return key;
}

void Base64ImageStore::setSharedBudget(qsizetype bytes)
{
    const QMutexLocker lock(&s_mutex);
    s_shared.setMaxCost(bytes);
}

QByteArray Base64ImageStore::take(const QString &key)
{
    const QMutexLocker lock(&s_mutex);
    if (const QByteArray *shared = s_shared.object(key))
        return *shared;
    return s_pictures.value(key);
}

QImage Base64ImageStore::decode(const QByteArray &base64, const QSize &size)
{
    QByteArray text = base64;
    // The strict decoding below stops at any character outside the alphabet, so line breaks and
    // spaces have to go first.
    text.removeIf([](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    QBuffer buffer(&decoded.decoded);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (size.isValid() && !size.isEmpty()) {
        // Only ever shrinks: 800x600 asked for at 200x200 gives 200x150, and a 100x80 picture
        // keeps its size. When the reader cannot tell the size beforehand, the picture is read in
        // full.
        const QSize full = reader.size();
        if (full.isValid() && (full.width() > size.width() || full.height() > size.height()))
            reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
    }
    return reader.read();
}

QImage Base64ImageStore::roundCrop(const QImage &image)
{
    if (image.isNull())
        return image;
    // The middle square is cut out: from 300x200 the side is 200 and the source starts at x 50, y
    // 0.
    const int side = std::min(image.width(), image.height());
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, side, side));
    p.setClipPath(circle);
    p.drawImage(QPoint(0, 0), image, QRect((image.width() - side) / 2, (image.height() - side) / 2, side, side));
    return out;
}

QImage Base64ImageStore::image(const QString &key, const QSize &size, bool round)
{
    // Each size and shape has its own entry, such as ab12@64x64 and ab12@64x64o for the round one.
    const QString cacheKey = key + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
                             + QString::number(size.height()) + (round ? QLatin1String("o") : QLatin1String(""));
    QMutexLocker lock(&s_mutex);
    // Another thread is on the same picture, so its result is awaited rather than decoded twice.
    // The loop is needed because wakeAll also wakes those waiting for other pictures.
    while (s_decoding.contains(cacheKey))
        s_decoded.wait(&s_mutex);
    if (const QImage *cached = s_images.object(cacheKey))
        return *cached;
    QByteArray text = s_shared.contains(key) ? *s_shared.object(key) : s_pictures.value(key);
    // An unknown key is not remembered, so the picture can still be put later and found.
    if (text.isEmpty())
        return {};
    // Marked before the lock is let go, so that a second request waits above; text is a copy of
    // its own and outlives an eviction during the decoding.
    s_decoding.insert(cacheKey);
    lock.unlock();

    QImage image = decode(text, size);
    if (round)
        image = roundCrop(image);

    lock.relock();
    ++s_decodeCount;
    if (image.isNull()) {
        if (s_broken.size() > 4096)
            s_broken.clear();
        s_broken.insert(key);
    }
    // A broken picture is remembered too, so it is not decoded again either.
    s_images.insert(cacheKey, new QImage(image), std::max<qsizetype>(image.sizeInBytes(), 1));
    // Every path after the insert into s_decoding must reach this, or requests for the same entry
    // would wait for ever.
    s_decoding.remove(cacheKey);
    s_decoded.wakeAll();
    return image;
}

void Base64ImageStore::setImageBudget(qsizetype bytes)
{
    const QMutexLocker lock(&s_mutex);
    s_images.setMaxCost(bytes);
}

bool Base64ImageStore::decodes(const QString &key)
{
    const QMutexLocker lock(&s_mutex);
    return !s_broken.contains(key) && (s_shared.contains(key) || s_pictures.contains(key));
}

int Base64ImageStore::decodeCount()
{
    const QMutexLocker lock(&s_mutex);
    return s_decodeCount;
}

void Base64ImageStore::clearImages()
{
    const QMutexLocker lock(&s_mutex);
    s_images.clear();
}

namespace {

// Decodes on a pool thread. It is its own object, deleted by the pool when done, so a
// response the view has already dropped is never touched from that thread.
class DecodeJob : public QObject, public QRunnable
{
    Q_OBJECT
public:
    DecodeJob(QString key, QSize size, bool round, bool soft)
        : m_key(std::move(key))
        , m_size(size)
        , m_round(round)
        , m_soft(soft)
    {
    }

    void run() override
    {
        QImage image = Base64ImageStore::image(m_key, m_size, m_round);
        QString error;
        // A soft request gets one transparent pixel in place of an error.
        if (image.isNull() && m_soft) {
            image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        } else if (image.isNull()) {
            error = QStringLiteral("unknown or broken picture");
        }
        emit done(image, error);
    }

signals:
    void done(const QImage &image, const QString &error);

private:
    QString m_key;
    QSize m_size;
    bool m_round;
    bool m_soft;
};

class DecodeResponse : public QQuickImageResponse
{
    Q_OBJECT
public:
    DecodeResponse(const QString &key, QSize size, bool round, bool soft)
    {
        auto *job = new DecodeJob(key, size, round, soft);
        // Connected before the job starts, or a fast one could finish unheard. The queued
        // connection runs finish on the response's thread, and Qt drops it with the response.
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
        emit finished();
    }

    QImage m_image;
    QString m_error;
};

} // namespace

QQuickImageResponse *Base64ImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    // The id is key, options and size: ab12/rs/64x48 is round, soft and 64 by 48, and this size
    // replaces requestedSize. Missing parts read as empty, and a size that is no number becomes 0,
    // which decode takes as full size.
    const QStringList parts = id.split(QLatin1Char('/'));
    const QString options = parts.value(1);
    QSize size = requestedSize;
    if (parts.size() > 2) {
        const QStringList wh = parts[2].split(QLatin1Char('x'));
        size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
    }
    return new DecodeResponse(parts.value(0), size, options.contains(QLatin1Char('r')),
                              options.contains(QLatin1Char('s')));
}

Base64Images::Base64Images(QObject *parent)
    : QObject(parent)
{
}

Base64Images *Base64Images::create(QQmlEngine *engine, QJSEngine *)
{
    const QString scheme = QString::fromLatin1(Base64ImageProvider::kScheme);
    if (!engine->imageProvider(scheme))
        engine->addImageProvider(scheme, new Base64ImageProvider);
    return new Base64Images(engine);
}

QUrl Base64Images::pictureUrl(const QString &key, bool round, const QSizeF &size) const
{
    const int w = int(std::ceil(size.width()));
    const int h = int(std::ceil(size.height()));
    if (key.isEmpty() || w <= 0 || h <= 0)
        return {};
    return QUrl(QStringLiteral("%1/%2/%3x%4")
                    .arg(url(key).toString(), round ? QStringLiteral("rs") : QStringLiteral("s"), QString::number(w),
                         QString::number(h)));
}

QString Base64Images::keyFor(const QString &base64) const
{
    if (base64.isEmpty())
        return {};
    return Base64ImageStore::share(base64.toLatin1());
}

QString Base64Images::assetKey(const QString &path) const
{
    // Read once: the resources do not change while the app runs.
    static QHash<QString, QByteArray> texts;
    QString file = path;
    // Takes off "qrc" and leaves the colon: qrc:/a.png becomes :/a.png, the form QFile opens.
    if (file.startsWith(QLatin1String("qrc:")))
        file.remove(0, 3);
    auto it = texts.find(file);
    if (it == texts.end()) {
        QFile f(file);
        it = texts.insert(file, f.open(QIODevice::ReadOnly) ? f.readAll().toBase64() : QByteArray());
    }
    // Shared again on each call, as the budget may have evicted the text since; a file that could
    // not be opened gives an empty key.
    return it->isEmpty() ? QString() : Base64ImageStore::share(*it);
}

QUrl Base64Images::url(const QString &key) const
{
    if (key.isEmpty())
        return {};
    return QUrl(QStringLiteral("image://%1/%2").arg(QString::fromLatin1(Base64ImageProvider::kScheme), key));
}

} // namespace tuneloft

#include "Base64ImageProvider.moc"

#include "moc_Base64ImageProvider.cpp"
