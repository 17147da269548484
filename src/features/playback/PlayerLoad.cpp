/*
 * Takes one video from its address to playback, either as an embedded YouTube page or in the media
 * player, and keeps the loading, playing, buffering and error state. start() gives the load a
 * number and arms a time limit; the player or web view then reports back with that number, and
 * reports under an older one are ignored. succeed() and fail() both stop the limit and end the
 * loading, while dispose() clears the addresses and the ready flags.
 */
#include "features/playback/PlayerLoad.h"

#include "features/playback/VideoAddress.h"
#include "ui/DisplayText.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVideo, "tuneloft.playback.video")

namespace tuneloft {

PlayerLoad::PlayerLoad(QObject *parent)
    : QObject(parent)
{
    m_initLimit.setSingleShot(true);
    m_initLimit.setInterval(kInitTimeLimitMs);
    connect(&m_initLimit, &QTimer::timeout, this, [this] {
        // The seconds are taken from the timer itself, so the text follows the limit in use.
        fail(
            tr("TimeoutException: Video initialization timed out after %1 seconds").arg(m_initLimit.interval() / 1000));
    });
    m_playPauseLock.setSingleShot(true);
    m_playPauseLock.setInterval(kPlayPauseLockMs);
    connect(&m_playPauseLock, &QTimer::timeout, this, [this] { setProcessing(false); });
}

bool PlayerLoad::isReady() const
{
    if (m_embedded)
        return m_webViewCreated && !m_loading;
    return m_playerInitialised && !m_loading;
}

void PlayerLoad::start(const QString &url)
{
    // Raised before dispose() clears the sources, so anything the old player reports because of
    // that already has an outdated number.
    ++m_number;
    m_initLimit.stop();
    m_loading = true;
    m_errorMessage.clear();
    m_playing = false;
    m_buffering = true;
    m_webViewReady = false;
    setProcessing(false);
    m_playPauseLock.stop();

    // Set before dispose() emits stateChanged, so listeners already see the new kind.
    m_embedded = video::isValidYouTubeUrl(url);
    dispose();
    emit kindChanged();

    if (m_embedded) {
        startEmbedded(url);
        return;
    }
    m_sourceTag = QStringLiteral("[TV Show]");
    m_playerSource = QUrl(url);
    if (!m_playerSource.isValid() || url.isEmpty()) {
        fail(tr("Invalid address: %1").arg(url));
        return;
    }
    m_initLimit.start();
    emit stateChanged();
}

void PlayerLoad::startEmbedded(const QString &url)
{
    // Set here as well because playerFailed() comes straight to this method when it switches from
    // the media player to the page.
    m_embedded = true;
    m_sourceTag = QStringLiteral("[YouTube]");
    m_playerSource.clear();
    emit kindChanged();
    const QUrl embed = video::embeddedPlayerUrl(url);
    if (embed.isEmpty()) {
        fail(tr("Exception: Invalid YouTube URL: %1").arg(url));
        return;
    }
    m_embedUrl = embed;
    m_webViewReady = true;
    m_initLimit.start();
    emit stateChanged();
}

void PlayerLoad::succeed()
{
    m_initLimit.stop();
    m_loading = false;
    m_buffering = false;
    // An embedded video starts by itself; the media player waits for the user, and its own
    // state says when it plays.
    m_playing = m_embedded;
    emit stateChanged();
}

void PlayerLoad::fail(const QString &error)
{
    m_initLimit.stop();
    ++m_number; // whatever the old player still reports is stale now
    qCInfo(lcVideo) << "video failed to load";
    // dispose() emits stateChanged itself, so the text is stored before it; the signal at the end
    // covers the flags changed afterwards.
    m_errorMessage = tr("Failed to load video: %1").arg(clipForDisplay(error));
    dispose();
    m_loading = false;
    m_buffering = false;
    m_playing = false;
    emit stateChanged();
}

void PlayerLoad::dispose()
{
    m_playerSource.clear();
    m_embedUrl.clear();
    m_playerInitialised = false;
    m_webViewCreated = false;
    m_webViewReady = false;
    emit stateChanged();
}

void PlayerLoad::playerLoaded(int load)
{
    // The m_loading test lets one report per load through: succeed() clears the flag, so a
    // repeated report changes nothing.
    if (load != m_number || m_embedded || !m_loading)
        return;
    m_playerInitialised = true;
    succeed();
}

void PlayerLoad::playerFailed(int load, const QString &error, const QString &fallbackUrl)
{
    if (load != m_number || m_embedded)
        return;
    if (video::isYouTubeUrl(fallbackUrl)) {
        // The page gets a number of its own, so late reports from the media player cannot touch
        // it, and startEmbedded() arms the limit anew with its full time.
        ++m_number;
        m_initLimit.stop();
        dispose();
        startEmbedded(fallbackUrl);
        return;
    }
    fail(error.isEmpty() ? tr("the player could not open the address") : error);
}

void PlayerLoad::playerStateChanged(int load, bool playing, bool buffering)
{
    if (load != m_number || (playing == m_playing && buffering == m_buffering))
        return;
    m_playing = playing;
    m_buffering = buffering;
    emit stateChanged();
}

void PlayerLoad::webViewCreated(int load)
{
    if (load != m_number || !m_embedded || !m_loading)
        return;
    m_webViewCreated = true;
    succeed();
}

void PlayerLoad::setProcessing(bool on)
{
    if (m_processing == on)
        return;
    m_processing = on;
    emit processingChanged();
}

void PlayerLoad::playPause()
{
    if (m_processing)
        return;
    setProcessing(true);
    // Only a request goes out; m_playing changes once playerStateChanged() brings the player's
    // answer. The lock runs its full time even when no request was made.
    if (!m_embedded && m_playerInitialised) {
        if (m_playing)
            emit pauseRequested();
        else
            emit playRequested();
    }
    m_playPauseLock.start();
}

void PlayerLoad::pause()
{
    if (!m_embedded) {
        if (!m_playerInitialised || !m_playing)
            return;
        emit pauseRequested();
    }
    if (m_playing) {
        // Cleared at once, without waiting for the player's report, which then counts as no change
        // if it agrees.
        m_playing = false;
        emit stateChanged();
    }
}

void PlayerLoad::leave()
{
    // Has to come before dispose(), which clears m_playerInitialised; pause() would then return
    // without asking the media player to stop.
    pause();
    ++m_number;
    m_initLimit.stop();
    m_playing = false;
    dispose();
}

} // namespace tuneloft
