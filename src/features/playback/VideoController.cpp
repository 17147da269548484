#include "features/playback/VideoController.h"

#include "features/playback/LocalFileController.h"
#include "features/playback/VideoAddress.h"
#include "features/playback/VideoPlayerService.h"
#include "features/playlist/PlaylistCommands.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"
#include "ui/Converters.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVideo, "tuneloft.playback.video")

namespace tuneloft {

VideoController::VideoController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_returnMenuIndex(ScreenTable::HomeTvShow)
{
    m_initLimit.setSingleShot(true);
    m_initLimit.setInterval(kInitTimeLimitMs);
    connect(&m_initLimit, &QTimer::timeout, this, [this] {
        fail(
            tr("TimeoutException: Video initialization timed out after %1 seconds").arg(m_initLimit.interval() / 1000));
    });
    m_playPauseLock.setSingleShot(true);
    m_playPauseLock.setInterval(kPlayPauseLockMs);
    connect(&m_playPauseLock, &QTimer::timeout, this, [this] { setProcessing(false); });
}

QString VideoController::displayTitle() const
{
    if (m_youTube) {
        const QString t = video::cleanUrl(m_youTubeTitle);
        return t.isEmpty() || t == QLatin1String("Loading...") ? tr("YouTube Video") : t;
    }
    return m_title.isEmpty() ? tr("Video") : m_title;
}

bool VideoController::isVideoReady() const
{
    if (m_youTube)
        return m_webViewCreated && !m_loading;
    return m_playerInitialised && !m_loading;
}

void VideoController::open(const QString &url, const QString &title, int returnIndex, int screen)
{
    if (m_currentUrl != url) {
        m_currentUrl = url;
        emit currentUrlChanged();
    }
    if (m_title != title) {
        m_title = title;
        emit titleChanged();
    }
    if (m_returnMenuIndex != returnIndex) {
        m_returnMenuIndex = returnIndex;
        emit returnMenuIndexChanged();
    }
    if (m_parts.shell)
        m_parts.shell->show(screen);
}

void VideoController::openChannelVideo(const QString &url, const QString &title, int returnIndex)
{
    setYouTubeTitle({});
    open(url, title, returnIndex, ScreenTable::ChannelVideo);
}

void VideoController::openOnlineVideo(const QString &url, const QString &title, int returnIndex)
{
    // The search result's title is the embedded video's own: shown instead of "YouTube Video".
    setYouTubeTitle(title);
    open(url, title, returnIndex, ScreenTable::OnlineVideo);
}

void VideoController::setYouTubeTitle(const QString &title)
{
    if (m_youTubeTitle == title)
        return;
    m_youTubeTitle = title;
    emit titleChanged();
}

void VideoController::playNetworkFile(const QString &folder, const QString &name, const QString &fullPath)
{
    if (m_parts.files)
        m_parts.files->selectNetworkFile(folder, name, fullPath);
    if (m_parts.shell)
        m_parts.shell->show(ScreenTable::NetworkVideoPlayer);
}

void VideoController::initializePlayer(const QString &url)
{
    ++m_load;
    m_initLimit.stop();
    m_loading = true;
    m_errorMessage.clear();
    m_playing = false;
    m_buffering = true;
    m_webViewReady = false;
    setProcessing(false);
    m_playPauseLock.stop();

    const QString normalized = video::normalizeYouTubeUrl(url);
    if (m_currentUrl != normalized) {
        m_currentUrl = normalized;
        emit currentUrlChanged();
    }
    m_youTube = video::isValidYouTubeUrl(normalized);
    dispose();
    emit titleChanged();

    if (m_youTube) {
        startEmbedded(normalized);
        return;
    }
    m_sourceTag = QStringLiteral("[TV Show]");
    m_playerSource = QUrl(normalized);
    if (!m_playerSource.isValid() || normalized.isEmpty()) {
        fail(tr("Invalid address: %1").arg(normalized));
        return;
    }
    m_initLimit.start();
    emit stateChanged();
}

void VideoController::startEmbedded(const QString &url)
{
    m_youTube = true;
    m_sourceTag = QStringLiteral("[YouTube]");
    m_playerSource.clear();
    emit titleChanged();
    const std::optional<QString> id = video::extractYouTubeVideoId(url);
    // An empty id would open the embedded player on nothing.
    if (!id || id->isEmpty()) {
        fail(tr("Exception: Invalid YouTube URL: %1").arg(url));
        return;
    }
    m_embedUrl = QUrl(video::embedUrl(*id));
    m_webViewReady = true;
    m_initLimit.start();
    emit stateChanged();
}

void VideoController::reloadVideo()
{
    if (!m_currentUrl.isEmpty())
        initializePlayer(m_currentUrl);
}

void VideoController::succeed()
{
    m_initLimit.stop();
    m_loading = false;
    m_buffering = false;
    // An embedded video starts by itself; the media player waits for the user, and its own
    // state says when it plays.
    m_playing = m_youTube;
    emit stateChanged();
}

void VideoController::fail(const QString &error)
{
    m_initLimit.stop();
    ++m_load; // whatever the old player still reports is stale now
    qCInfo(lcVideo) << "video failed to load";
    m_errorMessage = tr("Failed to load video: %1").arg(error);
    dispose();
    m_loading = false;
    m_buffering = false;
    m_playing = false;
    emit stateChanged();
}

void VideoController::dispose()
{
    m_playerSource.clear();
    m_embedUrl.clear();
    m_playerInitialised = false;
    m_webViewCreated = false;
    m_webViewReady = false;
    emit stateChanged();
}

void VideoController::playerLoaded(int load)
{
    if (load != m_load || m_youTube || !m_loading)
        return;
    m_playerInitialised = true;
    succeed();
}

void VideoController::playerFailed(int load, const QString &error)
{
    if (load != m_load || m_youTube)
        return;
    const QString url = m_currentUrl;
    if (video::isYouTubeUrl(url)) {
        ++m_load;
        m_initLimit.stop();
        dispose();
        startEmbedded(url);
        return;
    }
    fail(error.isEmpty() ? tr("the player could not open the address") : error);
}

void VideoController::playerStateChanged(int load, bool playing, bool buffering)
{
    if (load != m_load || (playing == m_playing && buffering == m_buffering))
        return;
    m_playing = playing;
    m_buffering = buffering;
    emit stateChanged();
}

void VideoController::webViewCreated(int load)
{
    if (load != m_load || !m_youTube || !m_loading)
        return;
    m_webViewCreated = true;
    succeed();
}

void VideoController::setProcessing(bool on)
{
    if (m_processing == on)
        return;
    m_processing = on;
    emit processingChanged();
}

void VideoController::playPause()
{
    if (m_processing)
        return;
    setProcessing(true);
    if (!m_youTube && m_playerInitialised) {
        if (m_playing)
            emit pauseRequested();
        else
            emit playRequested();
    }
    m_playPauseLock.start();
}

void VideoController::pauseVideo()
{
    if (!m_youTube) {
        if (!m_playerInitialised || !m_playing)
            return;
        emit pauseRequested();
    }
    if (m_playing) {
        m_playing = false;
        emit stateChanged();
    }
}

void VideoController::screenLeft()
{
    pauseVideo();
    ++m_load;
    m_initLimit.stop();
    m_playing = false;
    dispose();
}

bool VideoController::queue(QueueAction::Action action)
{
    return sendQueueAction(m_parts.send, action, protocol::kStreamQueue, m_currentUrl,
                           m_sourceTag + QLatin1Char(' ') + m_title);
}

QString VideoController::clockText(qint64 ms) const
{
    return printDuration(ms > 0 ? ms / 1000.0 : 0.0);
}

QUrl VideoController::tvModePageAddress() const
{
    return m_parts.service ? VideoPlayerService::tvModePageUrl(m_parts.service->endpoint()) : QUrl();
}

} // namespace tuneloft

#include "moc_VideoController.cpp"
