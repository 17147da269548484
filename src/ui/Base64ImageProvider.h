#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QQuickAsyncImageProvider>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWaitCondition>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tuneloft {

// Pictures the player sends as Base64 text, held by a hash of their content so that the
// same picture is one entry and one decoded image however often it is sent. Safe from any
// thread.
class Base64ImageStore
{
public:
    static QString keyOf(const QByteArray &base64);

    // A picture whose owner names the whole set it still needs with keepOnly.
    static QString put(const QByteArray &base64);
    // Drops every picture given to put whose key is not listed.
    static void keepOnly(const QSet<QString> &keys);

    // A picture that a view names by itself (thumbnails, artist photos). These share a pool
    // bounded by size, the least recently named leaving first; a view names its picture again
    // whenever it is created, so only pictures long out of sight leave.
    static QString share(const QByteArray &base64);
    static void setSharedBudget(qsizetype bytes);

    // Empty when the key is unknown.
    static QByteArray take(const QString &key);

    // Decodes a picture (standard alphabet, blanks ignored), scaled down to fit `size` when it
    // is valid. A null image when the text or the picture is broken.
    static QImage decode(const QByteArray &base64, const QSize &size = {});

    // The picture of a key at a size, decoded at most once while it stays in the bounded
    // cache: a caller asking for a picture that another thread is decoding waits for it.
    // Blocks for the decoding, so it is for worker threads.
    static QImage image(const QString &key, const QSize &size, bool round = false);
    // The centre square of a picture inside a circle, transparent around it.
    static QImage roundCrop(const QImage &image);
    static void setImageBudget(qsizetype bytes);
    // False for a picture that did not decode, or whose text is not held (any more).
    static bool decodes(const QString &key);
    // How many pictures were decoded so far.
    static int decodeCount();
    // Forgets every decoded picture (the texts stay).
    static void clearImages();

private:
    static QMutex s_mutex;
    static QWaitCondition s_decoded;
    static QHash<QString, QByteArray> s_pictures;
    static QCache<QString, QByteArray> s_shared;
    static QCache<QString, QImage> s_images;
    static QSet<QString> s_decoding;
    static QSet<QString> s_broken;
    static int s_decodeCount;
};

// Serves "image://<kScheme>/<key>[/<options>[/<width>x<height>]]" by decoding the stored text on a worker thread, so a
// grid of pictures never stalls the interface. Options: "r" cuts the picture to a circle; "s" serves a picture that
// does not decode as an empty one instead of an error, for views that show their own fallback (see
// Base64Images::decodes) rather than a load failure. A size in the address wins over the view's source size.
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
    // The address for a view with its own fallback picture, decoded to fit `size` (rounded up;
    // empty when there is no size yet); cut to a circle when round.
    Q_INVOKABLE QUrl pictureUrl(const QString &key, bool round, const QSizeF &size) const;
    Q_INVOKABLE bool decodes(const QString &key) const { return Base64ImageStore::decodes(key); }
    // Keeps a picture's text for the provider and returns its key; empty for no text.
    Q_INVOKABLE QString keyFor(const QString &base64) const;
    // The key of one of the app's own pictures ("qrc:/..." or ":/..."), so that it can be cut
    // round like the player's; empty when there is no such picture.
    Q_INVOKABLE QString assetKey(const QString &path) const;

private:
    explicit Base64Images(QObject *parent);
};

} // namespace tuneloft
