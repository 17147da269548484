#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

namespace tuneloft {

// The video screen's player, one load at a time: a stream or file address in the media player,
// an online video in its embedded web player. The player itself lives in the screen, which hands
// its events back here; every load carries a number, and events of an older load are dropped.
class PlayerLoad : public QObject
{
    Q_OBJECT

public:
    static constexpr int kInitTimeLimitMs = 15000;
    static constexpr int kPlayPauseLockMs = 100;

    explicit PlayerLoad(QObject *parent = nullptr);

    int number() const { return m_number; }
    bool loading() const { return m_loading; }
    QString errorMessage() const { return m_errorMessage; }
    bool playing() const { return m_playing; }
    bool buffering() const { return m_buffering; }
    bool processing() const { return m_processing; }
    // The address plays in the embedded web player.
    bool embedded() const { return m_embedded; }
    bool webViewReady() const { return m_webViewReady; }
    QString sourceTag() const { return m_sourceTag; }
    QUrl playerSource() const { return m_playerSource; }
    QUrl embedUrl() const { return m_embedUrl; }
    bool isReady() const;

    // Starts loading a normalised address, replacing the load before.
    void start(const QString &url);
    // Events of the screen's player, each with the load it was made for. An address of the online
    // video service that the media player cannot open goes to the embedded player instead.
    void playerLoaded(int load);
    void playerFailed(int load, const QString &error, const QString &fallbackUrl);
    void playerStateChanged(int load, bool playing, bool buffering);
    void webViewCreated(int load);
    // Ignored while a toggle is under way and for 100 ms after it.
    void playPause();
    void pause();
    // The screen went away with its player.
    void leave();

    void setInitTimeLimitMs(int ms) { m_initLimit.setInterval(ms); }

signals:
    void stateChanged();
    void processingChanged();
    // Which player the load uses changed.
    void kindChanged();
    // The screen's media player is asked to start or pause.
    void playRequested();
    void pauseRequested();

private:
    void startEmbedded(const QString &url);
    void succeed();
    void fail(const QString &error);
    void dispose();
    void setProcessing(bool on);

    QTimer m_initLimit;
    QTimer m_playPauseLock;
    int m_number = 0;

    bool m_loading = true;
    QString m_errorMessage;
    bool m_playing = false;
    bool m_buffering = false;
    bool m_processing = false;
    bool m_embedded = false;
    bool m_webViewReady = false;
    QString m_sourceTag = QStringLiteral("[TV Show]");
    QUrl m_playerSource;
    QUrl m_embedUrl;
    bool m_playerInitialised = false;
    bool m_webViewCreated = false;
};

} // namespace tuneloft
