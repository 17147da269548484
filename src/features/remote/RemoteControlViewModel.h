#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <initializer_list>

namespace tuneloft {

class PlayerStateController;
class ShellController;

// What the remote control screen and the control bars show, derived from the player
// state store: formatted texts, ring fills, which optional controls exist, and the
// navigation rules of their buttons. Holds no state of its own.
class RemoteControlViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(RemoteControlViewModel)
    // One notifier per value, so that a binding re-evaluates only for what it shows. Position
    // and volume arrive in streams: their notifiers fire at most once per frame interval,
    // for the last value, and only when it differs from what was shown.
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionTextChanged)
    Q_PROPERTY(double positionFill READ positionFill NOTIFY positionFillChanged)
    Q_PROPERTY(double percentFill READ percentFill NOTIFY percentFillChanged)
    Q_PROPERTY(bool showsPlayIcon READ showsPlayIcon NOTIFY showsPlayIconChanged)
    Q_PROPERTY(double volumeFill READ volumeFill NOTIFY volumeFillChanged)
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY volumeTextChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    Q_PROPERTY(QString repeatLine READ repeatLine NOTIFY repeatLineChanged)
    Q_PROPERTY(QString ratioLine READ ratioLine NOTIFY ratioLineChanged)
    Q_PROPERTY(QString audioLine READ audioLine NOTIFY audioLineChanged)
    Q_PROPERTY(QString ratioTarget READ ratioTarget NOTIFY ratioTargetChanged)
    // A count, not a list: a view's repeater rebuilds only when the number changes.
    Q_PROPERTY(int audioTrackCount READ audioTrackCount NOTIFY audioTrackCountChanged)
    Q_PROPERTY(bool singShown READ singShown NOTIFY singShownChanged)
    Q_PROPERTY(bool tvModeShown READ tvModeShown NOTIFY tvModeShownChanged)

public:
    // A server could announce any number of tracks; more buttons than this would only
    // stall the screen.
    static constexpr int kMaxAudioTracks = 64;
    // How long position and volume changes are gathered into one notification: one frame.
    static constexpr int kFrameIntervalMs = 16;
    RemoteControlViewModel(PlayerStateController *data, ShellController *nav, QObject *parent);

    QString positionText() const;
    double positionFill() const;
    double percentFill() const;
    bool showsPlayIcon() const;
    double volumeFill() const;
    QString volumeText() const;
    bool muted() const;
    QString repeatLine() const;
    QString ratioLine() const;
    QString audioLine() const;
    QString ratioTarget() const;
    int audioTrackCount() const;
    bool singShown() const;
    bool tvModeShown() const;

    // On a phone the playlist is a screen of its own; wider layouts show it beside the main area.
    Q_INVOKABLE void togglePlaylist(double width);

    // The position ring needs room: always on a phone, elsewhere only above 300 high.
    Q_INVOKABLE bool showsPositionRing(double width, double height) const;
    Q_INVOKABLE double positionRingRadius(double width, double height) const;

signals:
    // Something the view model derives from changed, at once and for every change; for C++
    // watchers. Views bind to the per-value notifiers.
    void changed();

    void positionTextChanged();
    void positionFillChanged();
    void percentFillChanged();
    void showsPlayIconChanged();
    void volumeFillChanged();
    void volumeTextChanged();
    void mutedChanged();
    void repeatLineChanged();
    void ratioLineChanged();
    void audioLineChanged();
    void ratioTargetChanged();
    void audioTrackCountChanged();
    void singShownChanged();
    void tvModeShownChanged();

private:
    enum Value : int {
        PositionText,
        PositionFill,
        PercentFill,
        ShowsPlayIcon,
        VolumeFill,
        VolumeText,
        Muted,
        RepeatLine,
        RatioLine,
        AudioLine,
        RatioTarget,
        AudioTrackCount,
        SingShown,
        TvModeShown,
        ValueCount
    };
    using Values = std::initializer_list<Value>;

    void watch();
    // Notifies, now, the given values that differ from what was last notified.
    void notifyNow(Values values);
    // Gathers the given values for the next frame.
    void notifyNextFrame(Values values);
    void flushFrame();
    QVariant current(Value v) const;
    void emitChanged(Value v);

    std::array<QVariant, ValueCount> m_shown;
    quint32 m_pending = 0;
    QTimer m_frame;

    QPointer<PlayerStateController> m_data;
    QPointer<ShellController> m_nav;
};

} // namespace tuneloft
