/*
 * Forwards what QML asks to a screen opener, which holds the address and titles, and to a player
 * load, which holds the playing state; signals of both are passed on as the controller's own. An
 * address enters through initializePlayer, is normalised, stored in the opener and then started in
 * the load. The screen's player reports back with its load number, by which the load drops events
 * of an older one.
 */
#include "features/playback/VideoController.h"

#include "features/playback/TvModeGuard.h"
#include "features/playback/VideoAddress.h"
#include "features/playback/VideoPlayerService.h"
#include "features/playback/VideoTexts.h"
#include "features/playlist/PlaylistCommands.h"
#include "shell/ScreenTable.h"

namespace tuneloft {

VideoController::VideoController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_send(std::move(parts.send))
    , m_service(parts.service)
    // Back leads to the channel list until a screen hands over its own index.
    , m_opener(parts.shell, parts.files, ScreenTable::HomeTvShow)
{
    // The properties read straight from m_opener and m_load, so QML learns of a change there only
    // through these signal-to-signal relays.
    connect(&m_opener, &VideoScreenOpener::currentUrlChanged, this, &VideoController::currentUrlChanged);
    connect(&m_opener, &VideoScreenOpener::titleChanged, this, &VideoController::titleChanged);
    connect(&m_opener, &VideoScreenOpener::returnMenuIndexChanged, this, &VideoController::returnMenuIndexChanged);
    connect(&m_load, &PlayerLoad::stateChanged, this, &VideoController::stateChanged);
    connect(&m_load, &PlayerLoad::processingChanged, this, &VideoController::processingChanged);
    // The title shown depends on which player plays.
    connect(&m_load, &PlayerLoad::kindChanged, this, &VideoController::titleChanged);
    connect(&m_load, &PlayerLoad::playRequested, this, &VideoController::playRequested);
    connect(&m_load, &PlayerLoad::pauseRequested, this, &VideoController::pauseRequested);
}

QString VideoController::displayTitle() const
{
    return VideoTexts::displayTitle(m_load.embedded(), m_opener.onlineTitle(), m_opener.title());
}

void VideoController::openChannelVideo(const QString &url, const QString &title, int returnIndex)
{
    m_opener.openChannelVideo(url, title, returnIndex);
}

void VideoController::openOnlineVideo(const QString &url, const QString &title, int returnIndex)
{
    m_opener.openOnlineVideo(url, title, returnIndex);
}

void VideoController::playNetworkFile(const QString &folder, const QString &name, const QString &fullPath)
{
    m_opener.playNetworkFile(folder, name, fullPath);
}

void VideoController::initializePlayer(const QString &url)
{
    const QString normalized = video::normalizeYouTubeUrl(url);
    m_opener.setCurrentUrl(normalized);
    m_load.start(normalized);
}

void VideoController::reloadVideo()
{
    if (!m_opener.currentUrl().isEmpty())
        initializePlayer(m_opener.currentUrl());
}

void VideoController::playPause()
{
    m_load.playPause();
}

void VideoController::pauseVideo()
{
    m_load.pause();
}

void VideoController::screenLeft()
{
    m_load.leave();
}

bool VideoController::queue(QueueAction::Action action)
{
    // The queued title starts with the load's tag: with the initial "[TV Show]" and the title
    // "News" it reads "[TV Show] News".
    return sendQueueAction(m_send, action, protocol::kStreamQueue, m_opener.currentUrl(),
                           m_load.sourceTag() + QLatin1Char(' ') + m_opener.title());
}

QUrl VideoController::tvModePageAddress() const
{
    // The endpoint is asked for at each call, so a changed server or password shows in the next
    // address; without a service the address is empty.
    return m_service ? tvmode::pageUrl(m_service->endpoint()) : QUrl();
}

bool VideoController::tvModeAllows(const QUrl &page, const QUrl &target) const
{
    return tvmode::staysOnPageHost(page, target);
}

void VideoController::confineTvModeView(QObject *profile, const QUrl &page) const
{
    tvmode::confineProfile(profile, page);
}

QString VideoController::clockText(qint64 ms) const
{
    return VideoTexts::clockText(ms);
}

void VideoController::playerLoaded(int load)
{
    m_load.playerLoaded(load);
}

void VideoController::playerFailed(int load, const QString &error)
{
    // The current address goes along so that the load can switch to the embedded player when it
    // names an online video.
    m_load.playerFailed(load, error, m_opener.currentUrl());
}

void VideoController::playerStateChanged(int load, bool playing, bool buffering)
{
    m_load.playerStateChanged(load, playing, buffering);
}

void VideoController::webViewCreated(int load)
{
    m_load.webViewCreated(load);
}

} // namespace tuneloft

#include "moc_VideoController.cpp"
