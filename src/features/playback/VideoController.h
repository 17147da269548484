#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/playback/PlayerLoad.h"
#include "features/playback/VideoScreenOpener.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class LocalFileController;
class ShellController;
class VideoPlayerService;

// What QML sees of playing an address on this device. It forwards to the parts that do the
// work: the screen opener, the player's load, the TV Mode address and the screens' texts.
class VideoController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(VideoController)

    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY currentUrlChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY stateChanged)
    Q_PROPERTY(int returnMenuIndex READ returnMenuIndex NOTIFY returnMenuIndexChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool processing READ processing NOTIFY processingChanged)
    Q_PROPERTY(bool youTube READ youTube NOTIFY stateChanged)
    Q_PROPERTY(bool webViewReady READ webViewReady NOTIFY stateChanged)
    Q_PROPERTY(QString sourceTag READ sourceTag NOTIFY stateChanged)
    Q_PROPERTY(QString youTubeTitle READ youTubeTitle NOTIFY titleChanged)
    Q_PROPERTY(bool titleLoading READ titleLoading NOTIFY titleChanged)
    Q_PROPERTY(QString displayTitle READ displayTitle NOTIFY titleChanged)
    Q_PROPERTY(bool videoReady READ isVideoReady NOTIFY stateChanged)
    // What the screen's media player or web view is to load; empty when there is none.
    Q_PROPERTY(QUrl playerSource READ playerSource NOTIFY stateChanged)
    Q_PROPERTY(QUrl embedUrl READ embedUrl NOTIFY stateChanged)
    // The load the screen's player belongs to; it passes it back with every event.
    Q_PROPERTY(int loadNumber READ loadNumber NOTIFY stateChanged)

public:
    static constexpr int kInitTimeLimitMs = PlayerLoad::kInitTimeLimitMs;
    static constexpr int kPlayPauseLockMs = PlayerLoad::kPlayPauseLockMs;

    struct Parts
    {
        SendCommand send;
        ShellController *shell = nullptr;
        LocalFileController *files = nullptr;
        VideoPlayerService *service = nullptr;
    };
    VideoController(Parts parts, QObject *parent);

    bool loading() const { return m_load.loading(); }
    QString errorMessage() const { return m_load.errorMessage(); }
    QString currentUrl() const { return m_opener.currentUrl(); }
    bool playing() const { return m_load.playing(); }
    bool buffering() const { return m_load.buffering(); }
    int returnMenuIndex() const { return m_opener.returnMenuIndex(); }
    QString title() const { return m_opener.title(); }
    bool processing() const { return m_load.processing(); }
    bool youTube() const { return m_load.embedded(); }
    bool webViewReady() const { return m_load.webViewReady(); }
    QString sourceTag() const { return m_load.sourceTag(); }
    QString youTubeTitle() const { return m_opener.onlineTitle(); }
    bool titleLoading() const { return false; }
    QString displayTitle() const;
    bool isVideoReady() const { return m_load.isReady(); }
    QUrl playerSource() const { return m_load.playerSource(); }
    QUrl embedUrl() const { return m_load.embedUrl(); }
    int loadNumber() const { return m_load.number(); }

    // Where other screens send a video: a TV channel's stream (shown at 781) or an online
    // video (shown at 871); returnIndex is the screen that leaving it selects.
    Q_INVOKABLE void openChannelVideo(const QString &url, const QString &title, int returnIndex);
    Q_INVOKABLE void openOnlineVideo(const QString &url, const QString &title, int returnIndex);
    // A network-drive file (folder as the player sent it, the file's name and its full path),
    // played through the stream lookup at 61.
    Q_INVOKABLE void playNetworkFile(const QString &folder, const QString &name, const QString &fullPath);

    Q_INVOKABLE void initializePlayer(const QString &url);
    // Loads the current address again; nothing when there is none.
    Q_INVOKABLE void reloadVideo();
    // Ignored while a toggle is under way and for 100 ms after it.
    Q_INVOKABLE void playPause();
    Q_INVOKABLE void pauseVideo();
    // The video screen went away: its player goes with it, and later events of this load are
    // dropped.
    Q_INVOKABLE void screenLeft();
    // Queues the current address on the player server; whether the command went out.
    Q_INVOKABLE bool queue(tuneloft::QueueAction::Action action);
    // "http://host:port/video_page?password=…" for the current server and settings.
    Q_INVOKABLE QUrl tvModePageAddress() const;
    // Whether the TV Mode page's view may go to `target`: only to the host and port of `page`.
    Q_INVOKABLE bool tvModeAllows(const QUrl &page, const QUrl &target) const;
    // The TV Mode view's own web profile loads nothing from another host than `page`'s.
    Q_INVOKABLE void confineTvModeView(QObject *profile, const QUrl &page) const;

    // A player position or length, "MM:SS" or "H:MM:SS".
    Q_INVOKABLE QString clockText(qint64 ms) const;

    // Events of the screen's player, each with the load it was made for.
    Q_INVOKABLE void playerLoaded(int load);
    Q_INVOKABLE void playerFailed(int load, const QString &error);
    Q_INVOKABLE void playerStateChanged(int load, bool playing, bool buffering);
    Q_INVOKABLE void webViewCreated(int load);

    void setInitTimeLimitMs(int ms) { m_load.setInitTimeLimitMs(ms); }

signals:
    void stateChanged();
    void currentUrlChanged();
    void returnMenuIndexChanged();
    void titleChanged();
    void processingChanged();
    // The screen's media player is asked to start or pause.
    void playRequested();
    void pauseRequested();

private:
    SendCommand m_send;
    VideoPlayerService *m_service;
    VideoScreenOpener m_opener;
    PlayerLoad m_load;
};

} // namespace tuneloft
