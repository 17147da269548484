#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class ServerDataController;
class TabletMainController;

// What the remote control screen and the control bars show, derived from the player
// state store: formatted texts, ring fills, which optional controls exist, and the
// navigation rules of their buttons. Holds no state of its own.
class RemoteControlViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(RemoteControlViewModel)
    // One notifier: every value here is derived from the player state store.
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
    Q_PROPERTY(double positionFill READ positionFill NOTIFY changed)
    Q_PROPERTY(double percentFill READ percentFill NOTIFY changed)
    Q_PROPERTY(bool showsPlayIcon READ showsPlayIcon NOTIFY changed)
    Q_PROPERTY(double volumeFill READ volumeFill NOTIFY changed)
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    Q_PROPERTY(QString repeatLine READ repeatLine NOTIFY changed)
    Q_PROPERTY(QString ratioLine READ ratioLine NOTIFY changed)
    Q_PROPERTY(QString audioLine READ audioLine NOTIFY changed)
    Q_PROPERTY(QString ratioTarget READ ratioTarget NOTIFY changed)
    // A count, not a list: a view's repeater rebuilds only when the number changes.
    Q_PROPERTY(int audioTrackCount READ audioTrackCount NOTIFY changed)
    Q_PROPERTY(bool singShown READ singShown NOTIFY changed)
    Q_PROPERTY(bool tvModeShown READ tvModeShown NOTIFY changed)

public:
    // A server could announce any number of tracks; more buttons than this would only
    // stall the screen.
    static constexpr int kMaxAudioTracks = 64;
    // Takes the controllers from the registry.
    explicit RemoteControlViewModel(QObject *parent);
    RemoteControlViewModel(ServerDataController *data, TabletMainController *nav, QObject *parent);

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
    void changed();

private:
    void watch();

    QPointer<ServerDataController> m_data;
    QPointer<TabletMainController> m_nav;
};

} // namespace tuneloft
