#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace tuneloft {

class PlayerController;
class PlayerStateController;
class PlaylistModel;
class Connection;

// The desktop's media controls (the panel's applet, media keys handled by the desktop,
// playerctl) over MPRIS 2 on the session bus, while the remote is connected to a player.
// Every method is the intent of the on-screen control that does the same. The player steps
// rather than jumps: a seek or a new position is approached in the player's seek steps, a
// written volume in its volume steps; both step sizes are learnt from what the player reports.
// Without a session bus nothing is offered and nothing is said.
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
    // A seek or a new position takes at most this many steps.
    static constexpr int kMaxSeekSteps = 30;
    // How long a new track's metadata waits for the track's length before it goes without.
    static constexpr int kLengthWaitMs = 1500;
    // A single step shows in one of the next few position reports, as a move of more than this
    // beyond the playing time.
    static constexpr int kProbeReports = 3;
    static constexpr double kStepNoiseSeconds = 0.5;

    MprisService(PlayerController *player, PlayerStateController *state, PlaylistModel *playlist,
                 Connection *connection, QObject *parent);
    ~MprisService() override;

    void setRaiseWindow(std::function<void()> raise) { m_raise = std::move(raise); }
    // Follows the connection from now on.
    void start();
    // The bus name while offered, empty otherwise.
    QString serviceName() const { return m_serviceName; }
    // The player's seek step in seconds as learnt so far; 0 while unknown.
    double seekStep() const { return m_seekStep; }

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
    void announceSoon();
    void announceChanges();
    void durationMoved();
    void positionMoved();
    void stepVolume();
    void sendSeekSteps(int steps);
    void learnSeekStep();
    // Whether the reported length is the current entry's, not the one before it.
    bool lengthIsCurrent() const;
    void takeLengthOwner();

    PlayerController *m_player;
    PlayerStateController *m_state;
    PlaylistModel *m_playlist;
    Connection *m_connection;
    std::function<void()> m_raise;
    QObject *m_exported = nullptr;
    QString m_serviceName;
    QVariantMap m_announced;
    // Changes reported together (a new entry, its length, its position) go out as one.
    QTimer m_announceTimer;
    QTimer m_lengthWait;
    QString m_lengthWaitTrack;
    // The entry the reported length belongs to: its place, and its file once the list is known.
    int m_lengthIndex = -1;
    std::optional<qint64> m_lengthFile;
    double m_lastPosition = 0;
    QElapsedTimer m_sincePosition;
    // One step sent to learn the seek step from: its direction and the reports left to see it in.
    int m_probeDirection = 0;
    int m_probeReportsLeft = 0;
    std::optional<double> m_probeJump;
    double m_seekStep = 0;
    // A written volume in percent while it is being approached, and what was learnt of the
    // player's step.
    double m_volumeTarget = -1;
    int m_volumeDirection = 0;
    int m_volumeStepsLeft = 0;
    double m_volumeAtStep = 0;
    double m_volumeStep = 0;
};

} // namespace tuneloft
