#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QQuickAsyncImageProvider>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tuneloft {

// Pictures the player sends as Base64 text, held by a hash of their content so that the
// same picture is one entry and one cached image however often it is sent.
class Base64ImageStore
{
public:
    // Keeps the text and returns its key. Safe from any thread.
    static QString put(const QByteArray &base64);
    // Drops every picture whose key is not listed.
    static void keepOnly(const QSet<QString> &keys);
    // Empty when the key is unknown.
    static QByteArray take(const QString &key);

    // Decodes a picture (standard alphabet, blanks ignored), scaled down to fit `size` when it
    // is valid. A null image when the text or the picture is broken.
    static QImage decode(const QByteArray &base64, const QSize &size = {});

private:
    static QMutex s_mutex;
    static QHash<QString, QByteArray> s_pictures;
};

// Serves "image://<kScheme>/<key>" by decoding the stored text on a worker thread, so a grid of
// pictures never stalls the interface.
class Base64ImageProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr auto kScheme = "base64picture";

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};

// The QML face of the pictures: using it installs the provider on the engine that asks, so the
// app and the tests get it without any start-up step.
class Base64Images : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Base64Images *create(QQmlEngine *engine, QJSEngine *);

    // The address of a stored picture; empty for no key.
    Q_INVOKABLE QUrl url(const QString &key) const;

private:
    explicit Base64Images(QObject *parent);
};

} // namespace tuneloft
