#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace tuneloft {

class PlayerController;
class PlayerStateController;
class PlaylistModel;
class Connection;

// The desktop's media controls (the panel's applet, media keys handled by the desktop,
// playerctl) over MPRIS 2 on the session bus, while the remote is connected to a player.
// Every method is the intent of the on-screen control that does the same. The player steps
// rather than jumps: a seek is one step back or forward, a written volume is approached in
// volume steps. Without a session bus nothing is offered and nothing is said.
class MprisService : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kObjectPath = "/org/mpris/MediaPlayer2";
    static QString baseServiceName();
    static QString desktopEntry();
    // A volume write takes at most this many steps, whatever the player's step size.
    static constexpr int kMaxVolumeSteps = 50;
    // A reported position further than this from the last one, or behind it, is a jump.
    static constexpr double kSeekJumpSeconds = 3.0;

    MprisService(PlayerController *player, PlayerStateController *state, PlaylistModel *playlist,
                 Connection *connection, QObject *parent);
    ~MprisService() override;

    void setRaiseWindow(std::function<void()> raise) { m_raise = std::move(raise); }
    // Follows the connection from now on.
    void start();
    // The bus name while offered, empty otherwise.
    QString serviceName() const { return m_serviceName; }

    QString playbackStatus() const;
    QVariantMap metadata() const;
    double volume() const;
    qint64 positionMicroseconds() const;
    QString trackPath() const;

    void playPause();
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void seek(qint64 offsetMicroseconds);
    void setPosition(const QString &trackPath, qint64 positionMicroseconds);
    void setVolume(double volume);
    void raise();

signals:
    void serviceNameChanged();
    void seeked(qint64 positionMicroseconds);

private:
    void followConnection();
    void publish();
    void withdraw();
    void announceChanges();
    void positionMoved();
    void stepVolume();

    PlayerController *m_player;
    PlayerStateController *m_state;
    PlaylistModel *m_playlist;
    Connection *m_connection;
    std::function<void()> m_raise;
    QObject *m_exported = nullptr;
    QString m_serviceName;
    QVariantMap m_announced;
    double m_lastPosition = 0;
    // A written volume in percent while it is being approached, and what was learnt of the
    // player's step.
    double m_volumeTarget = -1;
    int m_volumeDirection = 0;
    int m_volumeStepsLeft = 0;
    double m_volumeAtStep = 0;
    double m_volumeStep = 0;
};

} // namespace tuneloft
