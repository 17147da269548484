#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tuneloft {

class LocalFileController;
class ShellController;
class VideoPlayerService;

// Plays an address on this device: a stream or file address in the media player, an online
// video in its embedded web player. The player itself lives in the video screen, which hands
// its events back here; every load carries a number, and events of an older load are dropped.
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
    static constexpr int kInitTimeLimitMs = 15000;
    static constexpr int kPlayPauseLockMs = 100;

    struct Parts
    {
        SendCommand send;
        ShellController *shell = nullptr;
        LocalFileController *files = nullptr;
        VideoPlayerService *service = nullptr;
    };
    VideoController(Parts parts, QObject *parent);

    bool loading() const { return m_loading; }
    QString errorMessage() const { return m_errorMessage; }
    QString currentUrl() const { return m_currentUrl; }
    bool playing() const { return m_playing; }
    bool buffering() const { return m_buffering; }
    int returnMenuIndex() const { return m_returnMenuIndex; }
    QString title() const { return m_title; }
    bool processing() const { return m_processing; }
    bool youTube() const { return m_youTube; }
    bool webViewReady() const { return m_webViewReady; }
    QString sourceTag() const { return m_sourceTag; }
    QString youTubeTitle() const { return m_youTubeTitle; }
    bool titleLoading() const { return m_titleLoading; }
    QString displayTitle() const;
    bool isVideoReady() const;
    QUrl playerSource() const { return m_playerSource; }
    QUrl embedUrl() const { return m_embedUrl; }
    int loadNumber() const { return m_load; }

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

    // A player position or length, "MM:SS" or "H:MM:SS".
    Q_INVOKABLE QString clockText(qint64 ms) const;

    // Events of the screen's player, each with the load it was made for.
    Q_INVOKABLE void playerLoaded(int load);
    Q_INVOKABLE void playerFailed(int load, const QString &error);
    Q_INVOKABLE void playerStateChanged(int load, bool playing, bool buffering);
    Q_INVOKABLE void webViewCreated(int load);

    void setInitTimeLimitMs(int ms) { m_initLimit.setInterval(ms); }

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
    void open(const QString &url, const QString &title, int returnIndex, int screen);
    void startEmbedded(const QString &url);
    void succeed();
    void fail(const QString &error);
    void dispose();
    void setProcessing(bool on);
    void setYouTubeTitle(const QString &title);

    Parts m_parts;
    QTimer m_initLimit;
    QTimer m_playPauseLock;
    int m_load = 0;

    bool m_loading = true;
    QString m_errorMessage;
    QString m_currentUrl;
    bool m_playing = false;
    bool m_buffering = false;
    // Where back leads; the channel list until a screen hands over its own index.
    int m_returnMenuIndex;
    QString m_title;
    bool m_processing = false;
    bool m_youTube = false;
    bool m_webViewReady = false;
    QString m_sourceTag = QStringLiteral("[TV Show]");
    QString m_youTubeTitle;
    bool m_titleLoading = false;
    QUrl m_playerSource;
    QUrl m_embedUrl;
    bool m_playerInitialised = false;
    bool m_webViewCreated = false;
};

} // namespace tuneloft
