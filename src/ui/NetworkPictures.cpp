/*
 * Turns a picture address and a size into an image URL for QML, and later answers that URL with a
 * picture. NetworkPictures packs size and address into one id; the provider unpacks it and starts
 * a PictureResponse, which asks the loader. The loader answers on its own thread, so the result is
 * queued to the response's thread, where it is stored and finished is emitted. A null answer or a
 * missing loader ends in the bundled picture.
 */
#include "ui/NetworkPictures.h"

#include "core/Registry.h"

#include <QMutex>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextureFactory>

#include <cmath>
#include <memory>

namespace tuneloft {

namespace {

QImage defaultImage(const QSize &size)
{
    QImage image(QString::fromLatin1(NetworkPictureProvider::kDefaultPicture));
    // Only shrinks, and only by width: a 400x400 picture asked for at 100x50 becomes 100x100,
    // covering the box, while one no wider than asked is returned as it is.
    if (size.isValid() && size.width() > 0 && size.height() > 0 && image.width() > size.width())
        image = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return image;
}

// Runs on the engine's picture thread: made there, answered there (the loader's answer is
// handed over), cancelled there.
class PictureResponse : public QQuickImageResponse
{
public:
    PictureResponse(NetworkPictureLoader *loader, const QUrl &url, const QSize &size)
        : m_loader(loader)
        , m_relay(std::make_shared<Relay>())
    {
        m_relay->response = this;
        if (!loader) {
            // Queued even though the image is ready: finished emitted inside the constructor would
            // reach nobody, since no one can have connected yet.
            answer(defaultImage(size));
            return;
        }
        // The callback owns a share of the relay, not of the response, so the mutex it locks still
        // exists when the response is already deleted.
        m_ticket = loader->load(url, size, [relay = m_relay, size](const QImage &image) {
            QImage shown = image.isNull() ? defaultImage(size) : image;
            // The response may be gone by now (cancelled); a queued call to it goes with it.
            QMutexLocker lock(&relay->mutex);
            // The lock is held while the call is posted, so the destructor cannot finish between
            // this test and the use of the pointer.
            if (relay->response) {
                QMetaObject::invokeMethod(
                    relay->response, [response = relay->response, shown = std::move(shown)] { response->take(shown); },
                    Qt::QueuedConnection);
            }
        });
    }

    ~PictureResponse() override
    {
        // Waits for a callback that is just posting; later ones find null and drop their picture.
        QMutexLocker lock(&m_relay->mutex);
        m_relay->response = nullptr;
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

    // The picture's view is gone: its fetch is dropped unless another view waits for it too.
    // The engine still waits for finished to let the response go.
    void cancel() override
    {
        if (m_done)
            return;
        if (m_loader)
            m_loader->cancel(m_ticket);
        m_done = true;
        emit finished();
    }

private:
    struct Relay
    {
        QMutex mutex;
        PictureResponse *response = nullptr;
    };

    void answer(const QImage &image)
    {
        QMetaObject::invokeMethod(
            this, [this, image] { take(image); }, Qt::QueuedConnection);
    }
    void take(const QImage &image)
    {
        // An answer may already be queued when cancel runs; this test keeps finished from being
        // emitted a second time.
        if (m_done)
            return;
        m_done = true;
        m_image = image;
        emit finished();
    }

    QPointer<NetworkPictureLoader> m_loader;
    std::shared_ptr<Relay> m_relay;
    QImage m_image;
    quint64 m_ticket = 0;
    bool m_done = false;
};

} // namespace

NetworkPictureProvider::NetworkPictureProvider(NetworkPictureLoader *loader)
    : m_loader(loader)
{
}

QQuickImageResponse *NetworkPictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QStringList wh = id.left(slash).split(QLatin1Char('x'));
    QSize size(wh.value(0).toInt(), wh.value(1).toInt());
    // Missing or unreadable numbers become 0, so an id without a usable size falls back to the
    // size the engine asked for.
    if (!size.isValid() || size.isEmpty())
        size = requestedSize;
    // The flags must match those in pictureUrl. This alphabet has no slash, so the first slash in
    // the id always ends the size.
    const QByteArray address = QByteArray::fromBase64(id.mid(slash + 1).toLatin1(),
                                                      QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return new PictureResponse(m_loader.data(), QUrl::fromEncoded(address), size);
}

NetworkPictures::NetworkPictures(NetworkPictureLoader *loader, QObject *parent)
    : QObject(parent)
    , m_loader(loader)
{
}

NetworkPictures *NetworkPictures::create(QQmlEngine *engine, QJSEngine *)
{
    // The registry's instance, as for every singleton; the provider goes on each engine.
    NetworkPictures *pictures = Registry::instance().findForQml<NetworkPictures>();
    const QString scheme = QString::fromLatin1(NetworkPictureProvider::kScheme);
    // An engine that already has the provider keeps it; a new one becomes the engine's property.
    if (!engine->imageProvider(scheme))
        engine->addImageProvider(scheme, new NetworkPictureProvider(pictures->m_loader));
    return pictures;
}

bool NetworkPictures::fetchable(const QString &address) const
{
    return address.contains(QLatin1String("http")) && NetworkPictureLoader::fetchable(QUrl(address));
}

QUrl NetworkPictures::pictureUrl(const QString &address, const QSizeF &size) const
{
    // Rounding up keeps the picture from being smaller than its view: 120.5 by 67.2 asks for
    // 121x68.
    const int w = int(std::ceil(size.width()));
    const int h = int(std::ceil(size.height()));
    if (!m_loader || w <= 0 || h <= 0 || !fetchable(address))
        return {};
    const QByteArray encoded = QUrl(address).toEncoded().toBase64(QByteArray::Base64UrlEncoding
                                                                  | QByteArray::OmitTrailingEquals);
    return QUrl(QStringLiteral("image://%1/%2x%3/%4")
                    .arg(QString::fromLatin1(NetworkPictureProvider::kScheme), QString::number(w), QString::number(h),
                         QString::fromLatin1(encoded)));
}

QUrl NetworkPictures::defaultPicture() const
{
    // The constant starts with the colon QImage needs for a resource path; a URL needs qrc before
    // it.
    return QUrl(QStringLiteral("qrc") + QString::fromLatin1(NetworkPictureProvider::kDefaultPicture));
}

} // namespace tuneloft

#include "moc_NetworkPictures.cpp"
