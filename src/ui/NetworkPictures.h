#pragma once

#include "ui/NetworkPictureLoader.h"

#include <QObject>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tuneloft {

// Serves "image://<kScheme>/<width>x<height>/<address, base64url>" through the loader. A
// picture that cannot be had is served as the bundled default picture, so a view needs no
// error state of its own.
class NetworkPictureProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr auto kScheme = "networkpicture";
    static constexpr auto kDefaultPicture = ":/assets/images/nochannel.png";

    explicit NetworkPictureProvider(NetworkPictureLoader *loader);
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    // The engine may outlive the loader at the very end.
    QPointer<NetworkPictureLoader> m_loader;
};

// The QML face of the loader (made in ControllerWiring): using it installs the provider on
// the engine that asks.
class NetworkPictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    NetworkPictures(NetworkPictureLoader *loader, QObject *parent);
    static NetworkPictures *create(QQmlEngine *engine, QJSEngine *js);

    // Whether an address names a picture to fetch; anything else shows the default picture.
    Q_INVOKABLE bool fetchable(const QString &address) const;
    // The provider's address of a picture at a size (device pixels, rounded up); empty while
    // the size is unknown or the address cannot be fetched.
    Q_INVOKABLE QUrl pictureUrl(const QString &address, const QSizeF &size) const;
    Q_INVOKABLE QUrl defaultPicture() const;

private:
    NetworkPictureLoader *m_loader;
};

} // namespace tuneloft
