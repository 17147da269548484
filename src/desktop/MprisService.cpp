/*
 * Offers the player on the session bus while the connection is up and translates between MPRIS and
 * the player's commands. Outwards, signals from the state controller and the playlist start a
 * zero-interval timer, after which announceChanges() compares a fresh snapshot with m_announced
 * and sends the difference. Inwards, requests become transport() commands, with seeks and volume
 * writes broken into steps. A non-empty m_serviceName is the mark of being published, and the
 * announcing code checks it first. Nothing is offered until start() has been called.
 */
#include "desktop/MprisService.h"

#include "connection/Connection.h"
#include "desktop/MprisAdaptors.h"
#include "features/playlist/PlaylistModel.h"
#include "features/remote/PlayerController.h"
#include "features/remote/PlayerStateController.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tuneloft {

namespace {

const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

} // namespace

MprisRootAdaptor::MprisRootAdaptor(MprisService *service, QObject *exported)
    : QDBusAbstractAdaptor(exported)
    , m_service(service)
{
}

QString MprisRootAdaptor::identity() const
{
    return QStringLiteral("tuneloft remote");
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService *service, QObject *exported)
    : QDBusAbstractAdaptor(exported)
    , m_service(service)
{
}

QString MprisService::baseServiceName()
{
    return QStringLiteral("org.mpris.MediaPlayer2.tuneloft_remote");
}

QString MprisService::desktopEntry()
{
    return QStringLiteral("org.tuneloft.Remote");
}

MprisService::MprisService(PlayerController *player, PlayerStateController *state, PlaylistModel *playlist,
                           Connection *connection, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_state(state)
    , m_playlist(playlist)
    , m_connection(connection)
{
    m_announceTimer.setSingleShot(true);
    // An interval of 0 fires from the event loop once the code now running has returned, so all
    // slots of one report have their say first.
    m_announceTimer.setInterval(0);
    connect(&m_announceTimer, &QTimer::timeout, this, &MprisService::announceChanges);
    m_lengthWait.setSingleShot(true);
    m_lengthWait.setInterval(kLengthWaitMs);
    // The same slot as above: when it runs on this timeout the timer is no longer active, and that
    // lets the metadata go without a length.
    connect(&m_lengthWait, &QTimer::timeout, this, &MprisService::announceChanges);
}

MprisService::~MprisService()
{
    // Gives the name and the path back while the members this needs still exist; the exported
    // object goes later, as a QObject child.
    withdraw();
}

void MprisService::start()
{
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    connect(m_connection, &Connection::connectedChanged, this, &MprisService::followConnection);
    // The list has one element type, so a signal added here must have the same signature as the
    // others.
    for (auto signal : {&PlayerStateController::playStateChanged, &PlayerStateController::volumeChanged,
                        &PlayerStateController::mutedChanged})
        connect(m_state, signal, this, &MprisService::announceSoon);
    connect(m_state, &PlayerStateController::durationChanged, this, &MprisService::durationMoved);
    connect(m_playlist, &PlaylistModel::currentIndexChanged, this, &MprisService::announceSoon);
    connect(m_playlist, &QAbstractItemModel::dataChanged, this, &MprisService::announceSoon);
    connect(m_playlist, &QAbstractItemModel::rowsInserted, this, &MprisService::announceSoon);
    connect(m_playlist, &QAbstractItemModel::rowsRemoved, this, &MprisService::announceSoon);
    connect(m_playlist, &QAbstractItemModel::modelReset, this, &MprisService::announceSoon);
    connect(m_state, &PlayerStateController::positionChanged, this, &MprisService::positionMoved);
    // Drives a volume write onwards: each reported change leads to the next step.
    connect(m_state, &PlayerStateController::volumeChanged, this, &MprisService::stepVolume);
    // The link may already be up, and then no connectedChanged would come to cause the first
    // publish.
    followConnection();
}

void MprisService::followConnection()
{
    if (m_connection->isConnected())
        publish();
    else
        withdraw();
}

void MprisService::publish()
{
    // Already published; a repeated call must not register a second name.
    if (!m_serviceName.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Built at the first publish and kept through later withdrawals, so a reconnect registers the
    // same object again.
    if (!m_exported) {
        m_exported = new QObject(this);
        new MprisRootAdaptor(this, m_exported);
        new MprisPlayerAdaptor(this, m_exported);
    }
    // The object comes before the name, so that a client that sees the name appear finds the
    // interfaces in place.
    if (!bus.registerObject(QString::fromLatin1(kObjectPath), m_exported, QDBusConnection::ExportAdaptors))
        return;
    // A second remote on other data takes a name of its own, as the interface allows.
    QString name = baseServiceName();
    if (!bus.registerService(name)) {
        // Process 4242 would get org.mpris.MediaPlayer2.tuneloft_remote.instance4242.
        name += QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
        if (!bus.registerService(name)) {
            // Without a name the path is released too; m_serviceName stays empty and the next
            // publish() can start over.
            bus.unregisterObject(QString::fromLatin1(kObjectPath));
            return;
        }
    }
    m_serviceName = name;
    // The next report is measured against the position and the clock as they stand now.
    m_lastPosition = m_state->position();
    m_sincePosition.start();
    // A length known before the link is the entry's the player was on.
    if (m_state->duration() > 0 && m_lengthIndex < 0)
        takeLengthOwner();
    // Seeds the comparison with the values a client can read from the start, so only later
    // differences are announced.
    m_announced = {{QStringLiteral("PlaybackStatus"), playbackStatus()},
                   {QStringLiteral("Metadata"), metadata()},
                   {QStringLiteral("Volume"), volume()}};
    emit serviceNameChanged();
}

void MprisService::withdraw()
{
    // These resets come before the early return because a volume write or a step probe can be
    // pending with nothing published. The learnt m_seekStep and m_volumeStep are kept for the next
    // connection.
    m_volumeTarget = -1;
    m_probeDirection = 0;
    m_probeJump.reset();
    m_announceTimer.stop();
    m_lengthWait.stop();
    if (m_serviceName.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(m_serviceName);
    bus.unregisterObject(QString::fromLatin1(kObjectPath));
    // Cleared before the signal, so that a listener reading serviceName() already finds it empty.
    m_serviceName.clear();
    emit serviceNameChanged();
}

void MprisService::announceSoon()
{
    if (!m_serviceName.isEmpty())
        m_announceTimer.start();
}

void MprisService::learnSeekStep()
{
    // Needs both a single step on its way and a report measured since; otherwise there is nothing
    // to judge.
    if (m_probeDirection == 0 || !m_probeJump)
        return;
    // Taking the value out leaves the optional empty, so one report is judged once even if
    // announceChanges() runs again before the next.
    const double jump = *std::exchange(m_probeJump, std::nullopt);
    // The product is positive only for a move in the asked direction: direction -1 and a jump of
    // -9.8 give 9.8, above 0.5, and the step becomes 9.8 s. A jump of 0.1, or one the other way,
    // uses up one of the three reports, and after the third the probe is dropped.
    if (jump * m_probeDirection > kStepNoiseSeconds) {
        m_seekStep = std::abs(jump);
        m_probeDirection = 0;
    } else if (--m_probeReportsLeft <= 0) {
        m_probeDirection = 0;
    }
}

void MprisService::announceChanges()
{
    if (m_serviceName.isEmpty())
        return;
    // Runs here, after the whole report, because durationMoved() may have cancelled the probe in
    // the meantime.
    learnSeekStep();
    const QString metadataKey = QStringLiteral("Metadata");
    const QVariantMap now{{QStringLiteral("PlaybackStatus"), playbackStatus()},
                          {metadataKey, metadata()},
                          {QStringLiteral("Volume"), volume()}};
    QVariantMap changed;
    for (auto it = now.begin(); it != now.end(); ++it) {
        // Metadata is compared and sent as a whole map, so a new title alone sends the track id
        // and the length again too.
        if (m_announced.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    }
    // The player names its new entry before the entry's length: the entry waits a moment for
    // its length, so that an applet hears of each entry once and with its length.
    const QString track = trackPath();
    const QString announcedTrack
        = m_announced.value(metadataKey).toMap().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
    // Only a track not yet announced is held back; a new title for the announced one goes out at
    // once.
    if (changed.contains(metadataKey) && track != announcedTrack && track != kNoTrack && !lengthIsCurrent()) {
        // The wait starts once per track. Restarting it at every change could put the metadata off
        // without end, and after the timeout the remembered track keeps it from starting again.
        if (m_lengthWaitTrack != track) {
            m_lengthWaitTrack = track;
            m_lengthWait.start();
        }
        // Status and volume still go out now. The held metadata does not enter m_announced, so the
        // next pass finds the difference again.
        if (m_lengthWait.isActive())
            changed.remove(metadataKey);
    } else if (changed.contains(metadataKey)) {
        m_lengthWait.stop();
    }
    if (changed.isEmpty())
        return;
    // Forgotten once sent, so that coming back to this track later gets a wait of its own.
    if (changed.contains(metadataKey))
        m_lengthWaitTrack.clear();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        m_announced.insert(it.key(), it.value());
    // The signal is put together by hand: interface name, changed values, then the list of
    // invalidated properties, empty because each change carries its new value.
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kObjectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << kPlayerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

void MprisService::takeLengthOwner()
{
    // Records whom the length belongs to. With currentIndex 4 and a list of 3 items only the place
    // is kept, and lengthIsCurrent() then compares places.
    const Playlist &playlist = m_playlist->playlist();
    m_lengthIndex = playlist.currentIndex;
    m_lengthFile.reset();
    if (playlist.currentIndex >= 0 && playlist.currentIndex < playlist.items.size())
        m_lengthFile = playlist.items.at(playlist.currentIndex).fileid;
}

bool MprisService::lengthIsCurrent() const
{
    // The negated comparison also turns away a NaN duration.
    if (!(m_state->duration() > 0) || m_lengthIndex < 0)
        return false;
    const Playlist &playlist = m_playlist->playlist();
    // The file tells best (an entry moved in the list keeps its length); before the list has
    // arrived the place does.
    if (m_lengthFile && playlist.currentIndex >= 0 && playlist.currentIndex < playlist.items.size())
        return playlist.items.at(playlist.currentIndex).fileid == *m_lengthFile;
    return playlist.currentIndex == m_lengthIndex;
}

void MprisService::durationMoved()
{
    // A duration of 0 leaves the old owner noted; lengthIsCurrent() rejects it by its value.
    if (m_state->duration() > 0)
        takeLengthOwner();
    // A new length is a new entry: a step sent before it says nothing about the step's size.
    m_probeDirection = 0;
    m_probeJump.reset();
    announceSoon();
}

void MprisService::positionMoved()
{
    const double now = m_state->position();
    const double moved = now - m_lastPosition;
    // While playing the position runs on between reports; a step is what the report adds
    // beyond that.
    const double ran = m_state->playState() == QLatin1String("play") && m_sincePosition.isValid()
                           ? std::min(m_sincePosition.elapsed() / 1000.0, kSeekJumpSeconds)
                           : 0.0;
    m_lastPosition = now;
    // Restarted only after the elapsed time has been read above.
    m_sincePosition.start();
    // Judged once the whole report is in: a new entry's length, reported with it, means the
    // move was no step.
    if (m_probeDirection != 0) {
        m_probeJump = moved - ran;
        announceSoon();
    }
    // Takes the raw move, playing time included: 60 to 62 s is ordinary progress, while 60 to 64 s
    // or 60 to 59.5 s is announced as a jump.
    if (m_serviceName.isEmpty() || (moved >= 0 && moved <= kSeekJumpSeconds))
        return;
    const qint64 at = positionMicroseconds();
    emit seeked(at);
    // The adaptor is looked up among the children, as m_exported is held as a plain QObject.
    if (auto *adaptor = m_exported ? m_exported->findChild<MprisPlayerAdaptor *>() : nullptr)
        emit adaptor->Seeked(at);
}

QString MprisService::playbackStatus() const
{
    const QString state = m_state->playState();
    if (state == QLatin1String("play"))
        return QStringLiteral("Playing");
    if (state == QLatin1String("pause"))
        return QStringLiteral("Paused");
    return QStringLiteral("Stopped");
}

// Place 2 with file 57 ends in 2_57. A minus sign is not allowed in a D-Bus object path, so file
// -1 at that place ends in 2_m1.
QString MprisService::trackPath() const
{
    const Playlist &playlist = m_playlist->playlist();
    if (playlist.currentIndex < 0 || playlist.currentIndex >= playlist.items.size())
        return kNoTrack;
    // The entry's place and file: a new file at the same place is another track.
    return QStringLiteral("/org/tuneloft/Remote/track/%1_%2")
        .arg(playlist.currentIndex)
        .arg(playlist.items.at(playlist.currentIndex).fileid)
        .replace(QLatin1Char('-'), QLatin1Char('m'));
}

QVariantMap MprisService::metadata() const
{
    // Wrapped as QDBusObjectPath so that it travels as an object path and not as a string;
    // announceChanges() reads it back by the same type.
    QVariantMap map{{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(trackPath()))}};
    const Playlist &playlist = m_playlist->playlist();
    if (playlist.currentIndex >= 0 && playlist.currentIndex < playlist.items.size())
        map.insert(QStringLiteral("xesam:title"), playlist.items.at(playlist.currentIndex).title);
    // Left out rather than given wrongly while the length may be the previous entry's. A length of
    // 12.5 s becomes 12500000.
    if (lengthIsCurrent())
        map.insert(QStringLiteral("mpris:length"), qint64(std::llround(m_state->duration() * 1e6)));
    return map;
}

double MprisService::volume() const
{
    // Muted, nothing is heard.
    return m_state->muted() ? 0.0 : m_state->volumePercent() / 100.0;
}

qint64 MprisService::positionMicroseconds() const
{
    return qint64(std::llround(m_state->position() * 1e6));
}

void MprisService::playPause()
{
    m_player->transport(PlayerController::Play);
}

// The player has one command that plays or pauses; Play and Pause send it only when it
// moves the player the asked way.
void MprisService::play()
{
    if (m_state->playState() != QLatin1String("play"))
        m_player->transport(PlayerController::Play);
}

void MprisService::pause()
{
    if (m_state->playState() == QLatin1String("play"))
        m_player->transport(PlayerController::Play);
}

void MprisService::stop()
{
    m_player->transport(PlayerController::Stop);
}

void MprisService::next()
{
    m_player->transport(PlayerController::Next);
}

void MprisService::previous()
{
    m_player->transport(PlayerController::Previous);
}

// As many steps as bring the position closest to the asked one; one while the step is unknown,
// and that one teaches it.
void MprisService::seek(qint64 offsetMicroseconds)
{
    if (offsetMicroseconds == 0)
        return;
    const int direction = offsetMicroseconds > 0 ? 1 : -1;
    // One step in the asked direction, whatever the size of the offset.
    if (!(m_seekStep > 0)) {
        sendSeekSteps(direction);
        return;
    }
    // With a step of 10 s, an offset of 34 s is 3.4 and sends 3 steps, while 4 s rounds to 0 and
    // sends none. An hour would be 360 and is cut to 30; the cut comes before the conversion, so a
    // huge offset cannot overflow the int.
    const double steps = std::round(std::abs(offsetMicroseconds / 1e6) / m_seekStep);
    sendSeekSteps(direction * int(std::min(steps, double(kMaxSeekSteps))));
}

void MprisService::sendSeekSteps(int steps)
{
    if (steps == 0)
        return;
    const auto action = steps > 0 ? PlayerController::StepForward : PlayerController::StepBackward;
    // A single step is measured: the next reports show how far it went.
    m_probeDirection = std::abs(steps) == 1 ? (steps > 0 ? 1 : -1) : 0;
    // Read only while a direction is set, so it has no effect after a run of several steps.
    m_probeReportsLeft = kProbeReports;
    m_probeJump.reset();
    for (int i = 0; i < std::abs(steps); ++i) {
        // The first refused command ends the run.
        if (!m_player->transport(action))
            return;
    }
}

void MprisService::setPosition(const QString &track, qint64 positionMicroseconds)
{
    // A position for another track is stale, as the interface says.
    if (track != trackPath() || positionMicroseconds < 0)
        return;
    // From 60 s, a target of 90 s becomes an offset of +30000000. The this-> is needed because the
    // parameter hides the method of that name.
    seek(positionMicroseconds - this->positionMicroseconds());
}

void MprisService::setVolume(double target)
{
    // Keeps NaN out, which clamp would not bring into range.
    if (!std::isfinite(target))
        return;
    // Held in percent, 0 to 100; a negative target means no write is under way, so 0 is a real
    // target.
    m_volumeTarget = std::clamp(target, 0.0, 1.0) * 100;
    // Zero says that no step of this write has been sent yet, so stepVolume() learns nothing from
    // an older m_volumeAtStep.
    m_volumeDirection = 0;
    // A volume to hear ends the silence first.
    if (m_state->muted() && m_volumeTarget > 0 && !m_player->transport(PlayerController::Mute)) {
        m_volumeTarget = -1;
        return;
    }
    m_volumeStepsLeft = kMaxVolumeSteps;
    // Sends the first step now; volumeChanged brings the later ones.
    stepVolume();
}

void MprisService::stepVolume()
{
    if (m_volumeTarget < 0)
        return;
    const double now = m_state->volumePercent();
    // A step sent at 40 and a report of 45 teach a step of 5.
    if (m_volumeDirection != 0 && now != m_volumeAtStep)
        m_volumeStep = std::abs(now - m_volumeAtStep);
    const double gap = m_volumeTarget - now;
    const int direction = gap > 0 ? 1 : -1;
    // Done when within half a step, past the target, or out of steps.
    const double closeEnough = m_volumeStep > 0 ? m_volumeStep / 2 : 0.5;
    // With a target of 62 and a step of 5, a volume of 50 goes to 55 and 60, where the gap of 2 is
    // within 2.5 and the write ends. The direction test stops a write that overshot, which would
    // otherwise swing to and fro around the target.
    if (std::abs(gap) <= closeEnough || (m_volumeDirection != 0 && direction != m_volumeDirection)
        || m_volumeStepsLeft <= 0) {
        m_volumeTarget = -1;
        return;
    }
    --m_volumeStepsLeft;
    // Stored before the command goes out, so that the report it causes finds them ready.
    m_volumeDirection = direction;
    m_volumeAtStep = now;
    if (!m_player->transport(direction > 0 ? PlayerController::VolumeUp : PlayerController::VolumeDown))
        m_volumeTarget = -1;
}

void MprisService::raise()
{
    // Does nothing until setRaiseWindow() has supplied a callback.
    if (m_raise)
        m_raise();
}

} // namespace tuneloft

#include "moc_MprisService.cpp"
