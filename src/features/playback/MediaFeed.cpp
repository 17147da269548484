#include "features/playback/MediaFeed.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

Q_LOGGING_CATEGORY(lcMediaFeed, "tuneloft.playback.feed")

namespace tuneloft {

namespace {

// What the stream keeps ahead of the player; the rest waits in the server's socket.
constexpr qint64 kReadAheadBytes = 4 * 1024 * 1024;

void setPlayerSource(QObject *player, const QUrl &url)
{
    if (player)
        QMetaObject::invokeMethod(player, "setSource", Qt::DirectConnection, Q_ARG(QUrl, url));
}

} // namespace

MediaFeed::MediaFeed(QObject *parent)
    : QObject(parent)
{
}

MediaFeed::~MediaFeed()
{
    // The player must let go of the stream before it goes.
    if (m_stream)
        setPlayerSource(m_player, QUrl());
    delete m_probe;
    delete m_stream;
}

void MediaFeed::setPlayer(QObject *player)
{
    if (m_player == player)
        return;
    release();
    m_player = player;
    emit playerChanged();
    scheduleStart();
}

void MediaFeed::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    scheduleStart();
}

void MediaFeed::reload()
{
    scheduleStart();
}

void MediaFeed::scheduleStart()
{
    // Player and source are set one after the other while the screen is made: one start.
    if (m_startPending)
        return;
    m_startPending = true;
    QTimer::singleShot(0, this, [this] {
        m_startPending = false;
        start();
    });
}

void MediaFeed::release()
{
    const bool changed = m_probe || m_stream;
    if (m_stream)
        setPlayerSource(m_player, QUrl());
    for (QNetworkReply *reply : {m_probe, m_stream}) {
        if (!reply)
            continue;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_probe = nullptr;
    m_stream = nullptr;
    if (changed)
        emit stateChanged();
}

void MediaFeed::start()
{
    release();
    if (!m_player)
        return;
    const QString scheme = m_source.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        setPlayerSource(m_player, m_source);
        return;
    }
    // The player still shows the last video until this one is ready: clear it now.
    setPlayerSource(m_player, QUrl());
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(m_source);
    // From byte 1: a server that honours ranges cannot answer with the whole file.
    request.setRawHeader("Range", "bytes=1-");
    // The length must be the file's, as the player would get it.
    request.setRawHeader("Accept-Encoding", "identity");
    m_probe = m_network->get(request);
    m_probe->setReadBufferSize(kReadAheadBytes);
    connect(m_probe, &QNetworkReply::metaDataChanged, this, &MediaFeed::probeAnswered);
    connect(m_probe, &QNetworkReply::finished, this, &MediaFeed::probeAnswered);
    emit stateChanged();
}

void MediaFeed::probeAnswered()
{
    QNetworkReply *reply = m_probe;
    if (!reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 && !reply->isFinished())
        return; // a redirect's head, or no head yet
    const bool whole = status == 200 && reply->error() == QNetworkReply::NoError
                       && reply->header(QNetworkRequest::ContentLengthHeader).isValid();
    if (!whole) {
        giveAddress();
        return;
    }
    qCInfo(lcMediaFeed) << "the server ignores byte ranges: played as a stream, without seeking";
    reply->disconnect(this);
    m_probe = nullptr;
    m_stream = reply;
    if (m_player)
        QMetaObject::invokeMethod(m_player, "setSourceDevice", Qt::DirectConnection, Q_ARG(QIODevice *, reply),
                                  Q_ARG(QUrl, m_source));
    emit stateChanged();
}

void MediaFeed::giveAddress()
{
    release();
    setPlayerSource(m_player, m_source);
}

} // namespace tuneloft

#include "moc_MediaFeed.cpp"
