#pragma once

#include "core/Registry.h"
#include "models/RecordListModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class PlayerFeatures;

// What the remote knows of the player's state: playback and sound, the keyboard layouts and
// the feature switches; the current playlist's entries are the playlist feature's
// (PlaylistController.playlist). Written by the server messages; nothing
// here is persisted. What the player offers to browse is in LibraryContentController.
class PlayerStateController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(PlayerStateController)

    Q_PROPERTY(QString playState READ playState NOTIFY playStateChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double percent READ percent NOTIFY percentChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(int audioTrackCount READ audioTrackCount NOTIFY audioTrackCountChanged)
    Q_PROPERTY(QString audioChannel READ audioChannel NOTIFY audioChannelChanged)
    // The player's channel as the PlayerController action that selects it; -1 for none known.
    Q_PROPERTY(int currentChannelAction READ currentChannelAction NOTIFY audioChannelChanged)
    Q_PROPERTY(int currentAudioTrack READ currentAudioTrack NOTIFY currentAudioTrackChanged)
    Q_PROPERTY(double volumeFraction READ volumeFraction NOTIFY volumeChanged)
    Q_PROPERTY(int volumePercent READ volumePercent NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    // Entries in the player's current playlist (the list itself is the playlist feature's).
    Q_PROPERTY(int playlistCount READ playlistCount NOTIFY playlistCountChanged)
    Q_PROPERTY(QString repeatMode READ repeatMode NOTIFY repeatModeChanged)
    Q_PROPERTY(bool originalRatio READ originalRatio NOTIFY originalRatioChanged)
    // Maps of "name" (the tab caption) and "keys" (rows of key texts).
    Q_PROPERTY(tuneloft::RecordListModel *keyboardLayouts READ keyboardLayouts CONSTANT)
    Q_PROPERTY(QVariantMap featureMap READ featureMap NOTIFY featureMapChanged)

public:
    // The feature map is features' (the shell and other features read it there); without one
    // the controller keeps a map of its own.
    explicit PlayerStateController(QObject *parent);
    PlayerStateController(PlayerFeatures *features, QObject *parent);

    QString playState() const { return m_playState; }
    double position() const { return m_position; }
    double percent() const { return m_percent; }
    int currentIndex() const { return m_currentIndex; }
    double duration() const { return m_duration; }
    int audioTrackCount() const { return m_audioTrackCount; }
    QString audioChannel() const { return m_audioChannel; }
    int currentChannelAction() const;
    int currentAudioTrack() const { return m_currentAudioTrack; }
    double volumeFraction() const { return m_volumeFraction; }
    int volumePercent() const { return m_volumePercent; }
    bool muted() const { return m_muted; }
    int playlistCount() const { return m_playlistCount; }
    void setPlaylistCount(int count)
    {
        if (count == m_playlistCount)
            return;
        m_playlistCount = count;
        emit playlistCountChanged();
    }
    QString repeatMode() const { return m_repeatMode; }
    bool originalRatio() const { return m_originalRatio; }
    RecordListModel *keyboardLayouts() const { return m_keyboardLayouts; }
    QVariantMap featureMap() const;

    // A feature switch counts only when the player sent the boolean true for it.
    Q_INVOKABLE bool feature(const QString &key) const;
    Q_INVOKABLE QString printDuration(double seconds) const;

    // Position and duration in seconds. Both also mean the player is playing.
    void setCurrentPosition(double position);
    void setDuration(double duration);
    // Percent, position and duration back to 0, in that order.
    void resetPercent();

    // Texts the player sends are kept cut to a displayable length (clipForDisplay).
    void setPlayState(const QString &state);
    void setCurrentIndex(int index);
    void setAudioTrackCount(int count);
    void setAudioChannel(const QString &channel);
    void setCurrentAudioTrack(int track);
    // volume in percent, 0..100
    void setVolume(double volume);
    void setMuted(bool muted);
    void setRepeatMode(const QString &mode);
    void setOriginalRatio(bool on);
    void setKeyboardLayouts(const QVariantList &layouts);
    // The player's feature switches, replaced as a whole.
    void setFeatureMap(const QVariantMap &features);

    // The connection's resets: a lost connection forgets the keyboard layouts, a logout
    // also stops playback.
    void clearKeyboardLayouts() { setKeyboardLayouts({}); }
    void resetOnLogout();

signals:
    void playStateChanged();
    void positionChanged();
    void percentChanged();
    void currentIndexChanged();
    void durationChanged();
    void audioTrackCountChanged();
    void audioChannelChanged();
    void currentAudioTrackChanged();
    void volumeChanged();
    void mutedChanged();
    void playlistCountChanged();
    void repeatModeChanged();
    void originalRatioChanged();
    void featureMapChanged();

private:
    template <class T>
    void assign(T &member, const T &value, void (PlayerStateController::*changed)())
    {
        if (member == value)
            return;
        member = value;
        emit(this->*changed)();
    }
    void setPosition(double p) { assign(m_position, p, &PlayerStateController::positionChanged); }
    void setPercent(double p) { assign(m_percent, p, &PlayerStateController::percentChanged); }
    void setDurationValue(double d) { assign(m_duration, d, &PlayerStateController::durationChanged); }

    QString m_playState = QStringLiteral("stop");
    double m_position = 0;
    double m_percent = 0;
    int m_currentIndex = 1;
    double m_duration = 0;
    int m_audioTrackCount = 1;
    QString m_audioChannel = QStringLiteral("s");
    int m_currentAudioTrack = 1;
    double m_volumeFraction = 1;
    int m_volumePercent = 0;
    bool m_muted = false;
    int m_playlistCount = 0;
    QString m_repeatMode = QStringLiteral("None");
    bool m_originalRatio = false;
    RecordListModel *m_keyboardLayouts;
    PlayerFeatures *m_features;
};

} // namespace tuneloft
