#include "ui/NetworkPictures.h"

#include "core/Registry.h"

#include <QMutex>
#include <QQmlEngine>
#include <QQuickTextureFactory>

#include <cmath>

namespace tuneloft {

namespace {

QImage defaultImage(const QSize &size)
{
    QImage image(QString::fromLatin1(NetworkPictureProvider::kDefaultPicture));
    if (size.isValid() && size.width() > 0 && size.height() > 0 && image.width() > size.width())
        image = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return image;
}

class PictureResponse : public QQuickImageResponse
{
public:
    PictureResponse(NetworkPictureLoader *loader, const QUrl &url, const QSize &size)
    {
        if (!loader) {
            m_image = defaultImage(size);
            QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
            return;
        }
        // The engine keeps a response until it reports finished, so the loader's answer
        // always finds it; it is handed over to the response's own thread.
        loader->load(url, size, [this, size](const QImage &image) {
            QImage shown = image.isNull() ? defaultImage(size) : image;
            QMetaObject::invokeMethod(
                this,
                [this, shown = std::move(shown)] {
                    m_image = shown;
                    emit finished();
                },
                Qt::QueuedConnection);
        });
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

private:
    QImage m_image;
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
    if (!size.isValid() || size.isEmpty())
        size = requestedSize;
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
    return QUrl(QStringLiteral("qrc") + QString::fromLatin1(NetworkPictureProvider::kDefaultPicture));
}

} // namespace tuneloft

#include "moc_NetworkPictures.cpp"
