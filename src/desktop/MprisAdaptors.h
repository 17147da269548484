/*
 * Exposes MprisService on D-Bus as two adaptors, one for each MPRIS interface, that turn property
 * reads, property writes and method calls into calls on the service. Both are children of one
 * plain exported object, where Qt finds them when that object is registered with ExportAdaptors.
 * They hold no state beyond the service pointer, so playback values are read afresh on each
 * request. No property has a NOTIFY signal: MprisService sends PropertiesChanged itself and emits
 * Seeked through the player adaptor.
 */
#pragma once

#include "desktop/MprisService.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>

namespace tuneloft {

// org.mpris.MediaPlayer2: who the remote is.
class MprisRootAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supported)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supported)

public:
    // The exported object becomes the parent and owns the adaptor; the service is only borrowed.
    MprisRootAdaptor(MprisService *service, QObject *exported);

    // Goes with the empty Quit() below: change both together.
    bool canQuit() const { return false; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const;
    QString desktopEntry() const { return MprisService::desktopEntry(); }
    // Serves both the URI schemes and the MIME types; the empty list agrees with OpenUri(), which
    // does nothing.
    QStringList supported() const { return {}; }

public slots:
    void Raise() { m_service->raise(); }
    // Quitting is the window's to decide.
    void Quit() { }

private:
    MprisService *m_service;
};

// org.mpris.MediaPlayer2.Player: the transport and the sound.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ can)
    Q_PROPERTY(bool CanGoPrevious READ can)
    Q_PROPERTY(bool CanPlay READ can)
    Q_PROPERTY(bool CanPause READ can)
    Q_PROPERTY(bool CanSeek READ can)
    Q_PROPERTY(bool CanControl READ can)

public:
    MprisPlayerAdaptor(MprisService *service, QObject *exported);

    QString playbackStatus() const { return m_service->playbackStatus(); }
    // Also read as MinimumRate and MaximumRate, so the offered range is the single value 1.0.
    double rate() const { return 1.0; }
    // The player has one speed.
    void setRate(double) { }
    QVariantMap metadata() const { return m_service->metadata(); }
    double volume() const { return m_service->volume(); }
    void setVolume(double v) { m_service->setVolume(v); }
    qlonglong position() const { return m_service->positionMicroseconds(); }
    // Offered only while connected, when every control acts.
    bool can() const { return true; }

public slots:
    void PlayPause() { m_service->playPause(); }
    void Play() { m_service->play(); }
    void Pause() { m_service->pause(); }
    void Stop() { m_service->stop(); }
    void Next() { m_service->next(); }
    void Previous() { m_service->previous(); }
    // Relative and in microseconds, negative for backward, whereas SetPosition() takes an absolute
    // position.
    void Seek(qlonglong offset) { m_service->seek(offset); }
    void SetPosition(const QDBusObjectPath &track, qlonglong position)
    {
        // Passed on as text because the service compares it with its own trackPath() string.
        m_service->setPosition(track.path(), position);
    }
    void OpenUri(const QString &) { }

signals:
    void Seeked(qlonglong Position);

private:
    MprisService *m_service;
};

} // namespace tuneloft
