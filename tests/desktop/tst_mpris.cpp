// The desktop's media controls over MPRIS on a private session bus (the CTest entry runs
// this under dbus-run-session): each method sends the frame of its on-screen control to a
// loopback peer, and the player's state reaches the bus.
#include "desktop/MprisService.h"
#include "features/remote/PlayerStateController.h"
#include "shell/LifeCycleController.h"
#include "storage/AppSettings.h"

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace tuneloft;

namespace {

// Works the MPRIS service from both ends: calls made over a second bus connection come out as
// frames at a LoopbackPeer, and frames pushed by that peer come back as property values and change
// signals. Remote, service and peer are set up once and share this thread with the tests, so every
// wait has to keep the event loop running. What one test teaches, such as the 10 s seek step, is
// still known to the tests after it, so the order of the slots matters.
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
// Get, Set and PropertiesChanged belong to this standard interface; the player interface is only
// named in their arguments.
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// Sent after the action under test. Frames keep their order on a WebSocket, so whatever the action
// sent is in front of it, and nothing in front of it proves that nothing was sent.
const QString kMarker = QStringLiteral("marker");

// transport("play") gives {'send':{'cmd':'play'}}. Frames are compared as plain text, so quotes
// and spacing have to match exactly.
QString transport(const char *cmd)
{
    return QStringLiteral("{'send':{'cmd':'%1'}}").arg(QLatin1String(cmd));
}

} // namespace

class TestMpris : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;
    // Created only after the service has started, so that initTestCase() can see the state without
    // a player.
    std::unique_ptr<LoopbackPeer> m_peer;
    // Borrowed from the remote's registry, and not to be used once m_remote.stop() has run.
    MprisService *m_mpris = nullptr;
    // The desktop's side: a connection of its own, as a panel applet has.
    QDBusConnection m_client{QString()};
    // One map for each PropertiesChanged signal of the player interface, oldest first. init()
    // leaves it alone; a test that counts or looks at the last one clears it first.
    QList<QVariantMap> m_changes;

    PlayerStateController *state() { return m_remote.find<PlayerStateController>(); }

    // Calls without blocking: the service answers from this thread's event loop.
    QDBusMessage call(const QString &interface, const QString &method, const QVariantList &args = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(MprisService::baseServiceName(), kPath, interface, method);
        m.setArguments(args);
        QDBusPendingCall pending = m_client.asyncCall(m);
        // A timeout gives a default message, whose type is not ReplyMessage, so callers that
        // compare the type fail rather than hang.
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 10000))
            return {};
        return pending.reply();
    }
    QList<QVariantMap> metadataChanges() const
    {
        QList<QVariantMap> out;
        for (const QVariantMap &change : m_changes) {
            // A nested map arrives still marshalled as a QDBusArgument; qdbus_cast unpacks it,
            // where toMap() would give an empty one.
            if (change.contains(QStringLiteral("Metadata")))
                out.append(qdbus_cast<QVariantMap>(change.value(QStringLiteral("Metadata"))));
        }
        return out;
    }
    QVariant property(const QString &name)
    {
        // Get wraps the value in a D-Bus variant, which is taken off below. A reply without
        // arguments, as after a timeout, becomes an invalid QVariant.
        const QDBusMessage reply = call(kProperties, QStringLiteral("Get"), {kPlayer, name});
        return reply.arguments().isEmpty() ? QVariant() : reply.arguments().first().value<QDBusVariant>().variant();
    }
    // Goes to the newest link, which after a reconnection is the live one. There must have been a
    // client, as last() is null before the first.
    void push(const QByteArray &frame) { m_peer->last()->sendTextMessage(QString::fromUtf8(frame)); }
    QStringList framesUpToMarker()
    {
        m_remote.find<Connection>()->sendCommandToPlayer(kMarker);
        // The text returned on a timeout equals no expected frame, so the caller's comparison
        // fails and shows the reason.
        if (!QTest::qWaitFor([this] { return m_peer->frames.contains(kMarker); }, 5000))
            return {QStringLiteral("no marker")};
        // With play and then the marker recorded, this returns play alone. Clearing afterwards
        // also drops the marker, which the next call would otherwise find at once.
        QStringList sent = m_peer->frames.mid(0, m_peer->frames.indexOf(kMarker));
        m_peer->frames.clear();
        return sent;
    }

public slots:
    // Kept out of the private slots, which Qt Test would run as tests. The signature has to stay
    // in step with the SLOT() text in initTestCase(), which is matched only at run time.
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        // The object path is shared with the other MPRIS interface, whose changes would arrive
        // here too.
        if (interface == kPlayer)
            m_changes.append(changed);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        // A named connection is separate from sessionBus(), so the calls really cross the bus.
        m_client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
        QVERIFY(m_client.isConnected());
        // The empty service name accepts any sender, as the service has no name on the bus yet.
        // Subscribing before it starts means no early change is missed.
        QVERIFY(m_client.connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                                 SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
        QVERIFY(m_remote.start());
        m_mpris = m_remote.find<MprisService>();
        m_mpris->start();
        // Not offered before a player is connected.
        QVERIFY(m_mpris->serviceName().isEmpty());
        m_peer = std::make_unique<LoopbackPeer>();
        // Returns with the initial requests received and cleared, so the frames seen from here on
        // are the tests' own.
        QVERIFY(m_remote.connectTo(*m_peer));
        // call() addresses exactly this name, so the service has to have obtained it and no other.
        QTRY_COMPARE(m_mpris->serviceName(), MprisService::baseServiceName());
        // The first check asks the service, this one the bus itself.
        QTRY_VERIFY(m_client.interface()->isServiceRegistered(MprisService::baseServiceName()));
    }
    void cleanupTestCase()
    {
        m_peer.reset();
        m_remote.stop();
    }
    // Runs before every test and every data row, so a late frame of one cannot be counted in the
    // next.
    void init() { m_peer->frames.clear(); }

    void methodSendsWhatItsControlSends_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QStringList>("frames");
        // The same frame as Play: the player has one command that toggles.
        QTest::newRow("PlayPause") << "PlayPause" << QVariantList{} << QStringList{transport("play")};
        QTest::newRow("Next") << "Next" << QVariantList{} << QStringList{transport("nxt")};
        QTest::newRow("Previous") << "Previous" << QVariantList{} << QStringList{transport("prev")};
        QTest::newRow("Stop") << "Stop" << QVariantList{} << QStringList{transport("stop")};
        // Offsets are in microseconds, so this is 10 s. No step has been learnt yet, so only the
        // sign counts: 10 s forward and a single microsecond back each send one frame.
        QTest::newRow("Seek forward") << "Seek" << QVariantList{qlonglong(10'000'000)} << QStringList{transport("ff")};
        QTest::newRow("Seek back") << "Seek" << QVariantList{qlonglong(-1)} << QStringList{transport("fb")};
        QTest::newRow("Seek 0") << "Seek" << QVariantList{qlonglong(0)} << QStringList{};
        // Stopped: Play starts, Pause has nothing to pause.
        QTest::newRow("Play") << "Play" << QVariantList{} << QStringList{transport("play")};
        // The call still gets a normal reply; only the frame is missing.
        QTest::newRow("Pause") << "Pause" << QVariantList{} << QStringList{};
    }
    void methodSendsWhatItsControlSends()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, args);
        const QDBusMessage reply = call(kPlayer, method, args);
        // Checked for the rows without frames too: doing nothing is not an error to the caller.
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTEST(framesUpToMarker(), "frames");
    }

    // One step teaches the player's seek step (paused, so nothing but the step moves it); then
    // a seek or a new position takes as many steps as come closest, at most kMaxSeekSteps.
    void seekApproachesInLearntSteps()
    {
        // An entry has to be current for the service to have a track path, which SetPosition needs
        // below.
        push(R"({"getplaylistitems":{"currentIndex":0,"items":[{"fileid":3,"filepath":"/m/c.mp3","title":"C"}]}})");
        push(R"({"durationchanged": 900.0, "positionchanged": 30.0})");
        push(R"({"playstatechanged": "pause"})");
        QTRY_COMPARE(state()->playState(), QStringLiteral("pause"));
        // 0 stands for a step not learnt yet: the seeks of the test before brought no new position
        // from the player.
        QCOMPARE(m_mpris->seekStep(), 0.0);
        // 60 s are asked for, but without a known step a single one is sent.
        call(kPlayer, QStringLiteral("Seek"), {qlonglong(60'000'000)});
        QCOMPARE(framesUpToMarker(), QStringList{transport("ff")});
        // From 30 to 40 after one ff makes the step 10 s.
        push(R"({"positionchanged": 40.0})");
        QTRY_COMPARE(m_mpris->seekStep(), 10.0);

        const QString track = m_mpris->trackPath();
        // No position is pushed between the cases, so each starts at 40 s with a 10 s step. Seek
        // by -24 s is 2.4 steps, so 2 back; 3 s is nearer to none than to one; 1000 s would be 100
        // and is cut to the limit. SetPosition to 12 s is 28 s back, 2.8 steps, so 3; to 97 s is
        // 57 s on, 5.7 steps, so 6.
        const struct
        {
            const char *method;
            qlonglong microseconds;
            const char *cmd;
            int steps;
        } cases[] = {
            {"Seek", 60'000'000, "ff", 6},        {"Seek", -24'000'000, "fb", 2},
            {"Seek", 3'000'000, "ff", 0},         {"Seek", 1'000'000'000, "ff", MprisService::kMaxSeekSteps},
            {"SetPosition", 12'000'000, "fb", 3}, {"SetPosition", 97'000'000, "ff", 6},
        };
        for (const auto &c : cases) {
            const QString method = QString::fromLatin1(c.method);
            // Seek takes an offset alone, SetPosition the track and an absolute position. The
            // track has to be sent as an object path; a plain string would not match the method's
            // signature.
            const QVariantList args = method == QLatin1String("Seek")
                                          ? QVariantList{c.microseconds}
                                          : QVariantList{QVariant::fromValue(QDBusObjectPath(track)), c.microseconds};
            QCOMPARE(call(kPlayer, method, args).type(), QDBusMessage::ReplyMessage);
            // With 0 steps the expected list is empty and the command in the row plays no part.
            QCOMPARE(framesUpToMarker(), QStringList(c.steps, transport(c.cmd)));
        }
    }

    // The player steps; a written volume is reached in its steps, learnt from its reports.
    void writtenVolumeIsApproachedInSteps()
    {
        push(R"({"cuvol": 50})");
        QTRY_COMPARE(state()->volumePercent(), 50);
        // 0.3 on the bus is 30 for the player, which stands at 50.
        const QDBusMessage reply = call(kProperties, QStringLiteral("Set"),
                                        {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(0.3))});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // One step is sent at a time and the next waits for the report: the write sends the first
        // vol_minus, the reports 45, 40 and 35 one more each, and 30 is the goal and sends none.
        for (int volume : {45, 40, 35, 30}) {
            QTRY_COMPARE(m_peer->frames, QStringList{transport("vol_minus")});
            // Cleared before the report is pushed, since the report sets off the next step;
            // clearing later could lose it.
            m_peer->frames.clear();
            push(QStringLiteral(R"({"cuvol": %1})").arg(volume).toUtf8());
            QTRY_COMPARE(state()->volumePercent(), volume);
        }
        QCOMPARE(framesUpToMarker(), QStringList{});
    }

    // Muted, the player is silent: Volume reads 0 until the sound comes back. A volume written
    // while muted ends the silence first.
    void muteReadsAsVolumeZero()
    {
        push(R"({"cuvol": 40, "cumute": false})");
        QTRY_COMPARE(property(QStringLiteral("Volume")).toDouble(), 0.4);
        // The frames carry no volume, so the 0.4 after the mute has to come from the 40 remembered
        // from before.
        const QList<QPair<QByteArray, double>> steps{{R"({"cumute": true})", 0.0}, {R"({"cumute": false})", 0.4}};
        for (const auto &[frame, volume] : steps) {
            m_changes.clear();
            push(frame);
            // last() may not be called on an empty list, hence the first condition.
            QTRY_VERIFY(!m_changes.isEmpty() && m_changes.last().contains(QStringLiteral("Volume")));
            QCOMPARE(m_changes.last().value(QStringLiteral("Volume")).toDouble(), volume);
            QCOMPARE(property(QStringLiteral("Volume")).toDouble(), volume);
        }

        push(R"({"cumute": true})");
        QTRY_COMPARE(property(QStringLiteral("Volume")).toDouble(), 0.0);
        call(kProperties, QStringLiteral("Set"),
             {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(0.45))});
        // Order matters: the mute command toggles the silence off first, then one step leads from
        // 40 to 45.
        QCOMPARE(framesUpToMarker(), (QStringList{transport("mute"), transport("vol_plus")}));
        push(R"({"cumute": false, "cuvol": 45})");
        QTRY_COMPARE(property(QStringLiteral("Volume")).toDouble(), 0.45);
        // 45 is what was asked for, so the report ends the approach.
        QCOMPARE(framesUpToMarker(), QStringList{});
    }

    // The player names the next entry, then starts it with its length: an applet hears of the
    // entry once, with that length. An entry whose length never comes is still told.
    void oneMetadataChangePerEntry()
    {
        // The list makes A current at index 0; B, at index 1, is the entry the test moves to.
        push(R"({"getplaylistitems":{"currentIndex":0,"items":[)"
             R"({"fileid":7,"filepath":"/m/a.mp3","title":"A"},{"fileid":8,"filepath":"/m/b.ogg","title":"B"}]}})");
        push(R"({"durationchanged": 90.0, "positionchanged": 1.0})");
        // Every change of the set-up is in before counting starts.
        QTRY_VERIFY(!metadataChanges().isEmpty()
                    && metadataChanges().last().value(QStringLiteral("mpris:length")).toLongLong() == 90'000'000);
        QCOMPARE(metadataChanges().last().value(QStringLiteral("xesam:title")).toString(), QStringLiteral("A"));

        m_changes.clear();
        // Only the index changes here. The service knows B's title from the list but not its
        // length, so announcing at once would mean a second change when the length arrives.
        push(R"({"currentIndex": 1})");
        // The path ends in the index and the file id: entry 1 with fileid 8 gives 1_8.
        QTRY_COMPARE(m_mpris->trackPath(), QStringLiteral("/org/tuneloft/Remote/track/1_8"));
        // A round trip on the bus: whatever the first frame led to has been sent meanwhile.
        QCOMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
        push(R"({"playstatechanged": "play", "durationchanged": 200.0, "positionchanged": 0.0})");
        // Signals keep their order: once this one is in, so is every change before it.
        push(R"({"cuvol": 41})");
        // Only the volume frame can make Volume the last change, so the count below is final.
        QTRY_VERIFY(!m_changes.isEmpty() && m_changes.last().contains(QStringLiteral("Volume")));
        // Two would mean that B was announced before its length was known.
        QCOMPARE(metadataChanges().size(), 1);
        const QVariantMap next = metadataChanges().first();
        QCOMPARE(next.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("B"));
        QCOMPARE(next.value(QStringLiteral("mpris:length")).toLongLong(), 200'000'000);

        m_changes.clear();
        push(R"({"currentIndex": 0})");
        // No length follows this time, so the service has to announce the entry without one.
        QTRY_COMPARE(metadataChanges().size(), 1);
        QCOMPARE(metadataChanges().first().value(QStringLiteral("xesam:title")).toString(), QStringLiteral("A"));
        // The key is left out rather than carrying B's 200 s over to A.
        QVERIFY(!metadataChanges().first().contains(QStringLiteral("mpris:length")));
    }

    void playerStateReachesTheBus()
    {
        m_changes.clear();
        push(R"({"cuvol": 35})");
        QTRY_VERIFY(!m_changes.isEmpty() && m_changes.last().contains(QStringLiteral("Volume")));
        QCOMPARE(m_changes.last().value(QStringLiteral("Volume")).toDouble(), 0.35);
        QCOMPARE(property(QStringLiteral("Volume")).toDouble(), 0.35);

        // The title contains markup characters to show that it reaches the bus unescaped.
        push(R"({"getplaylistitems":{"currentIndex":1,"items":[)"
             R"({"fileid":7,"filepath":"/m/a.mp3","title":"A"},{"fileid":8,"filepath":"/m/b.ogg","title":"B <i>"}]}})");
        push(R"({"durationchanged": 90.0})");
        push(R"({"playstatechanged": "pause"})");
        // Asked for with Get, while the next line waits for the signal: a panel may rely on
        // either.
        QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
        QTRY_COMPARE(m_changes.last().value(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
        const QVariantMap metadata = qdbus_cast<QVariantMap>(property(QStringLiteral("Metadata")));
        QCOMPARE(metadata.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("B <i>"));
        QCOMPARE(metadata.value(QStringLiteral("mpris:length")).toLongLong(), 90'000'000);
        const QString track = metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
        QCOMPARE(track, m_mpris->trackPath());

        // A position for the current track is approached in the learnt 10 s steps; one for
        // another track is stale.
        push(R"({"positionchanged": 30.0})");
        QTRY_COMPARE(state()->position(), 30.0);
        // 30 s from the player are 30'000'000 microseconds on the bus.
        QCOMPARE(property(QStringLiteral("Position")).toLongLong(), 30'000'000);
        // From 30 s to 5 s is 2.5 steps of 10 s; the half counts as a whole step, which makes 3.
        call(kPlayer, QStringLiteral("SetPosition"),
             {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(5'000'000)});
        // 0_7 is the entry at index 0 while 1_8 is current, so this call adds no frames to the
        // three.
        call(kPlayer, QStringLiteral("SetPosition"),
             {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/tuneloft/Remote/track/0_7"))), qlonglong(0)});
        QCOMPARE(framesUpToMarker(), QStringList(3, transport("fb")));
    }

    void positionJumpIsSeeked()
    {
        push(R"({"positionchanged": 10.0})");
        QTRY_COMPARE(state()->position(), 10.0);
        // Created once the position is 10, so the jump to it from the test before is not counted.
        QSignalSpy seeked(m_mpris, &MprisService::seeked);
        push(R"({"positionchanged": 11.0})");
        QTRY_COMPARE(state()->position(), 11.0);
        // One second on is ordinary playback, which clients work out for themselves.
        QCOMPARE(seeked.size(), 0);
        // 49 s at once cannot be playback, so clients have to be told the new position.
        push(R"({"positionchanged": 60.0})");
        QTRY_COMPARE(seeked.size(), 1);
        QCOMPARE(seeked.first().first().toLongLong(), 60'000'000);
    }

    void playerctlListsAndDrivesIt()
    {
        const QString playerctl = QStandardPaths::findExecutable(QStringLiteral("playerctl"));
        if (playerctl.isEmpty())
            QSKIP("playerctl is not installed (scripts/deps installs it)");
        QProcess list;
        list.start(playerctl, {QStringLiteral("-l")});
        QVERIFY(list.waitForStarted());
        // The service answers playerctl from this thread, so the wait must run events;
        // waitForFinished() would block the very answer playerctl waits for.
        QTRY_COMPARE_WITH_TIMEOUT(list.state(), QProcess::NotRunning, 20000);
        // playerctl lists a player by the part of its bus name after org.mpris.MediaPlayer2. and
        // the split makes this a match of a whole line.
        QVERIFY(list.readAllStandardOutput().split('\n').contains("tuneloft_remote"));

        QProcess toggle;
        toggle.start(playerctl,
                     {QStringLiteral("-p"), QStringLiteral("tuneloft_remote"), QStringLiteral("play-pause")});
        QVERIFY(toggle.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(toggle.state(), QProcess::NotRunning, 20000);
        QCOMPARE(toggle.exitCode(), 0);
        QCOMPARE(framesUpToMarker(), QStringList{transport("play")});
    }

    // Minimising drops the link (and with it the bus name) unless the user keeps it; kept,
    // the media controls go on driving the player. Shown again, the link is back either way.
    void minimisedWindow_data()
    {
        QTest::addColumn<bool>("stay");
        QTest::newRow("setting off") << false;
        QTest::newRow("setting on") << true;
    }
    void minimisedWindow()
    {
        QFETCH(bool, stay);
        // Set before minimising, as the setting decides what the minimising does.
        m_remote.find<AppSettings>()->setStayConnectedMinimised(stay);
        auto *lifeCycle = m_remote.find<LifeCycleController>();
        auto *connection = m_remote.find<Connection>();
        // The handler is called directly, since the test has no window to minimise.
        lifeCycle->onVisibilityChanged(QWindow::Minimized);
        if (stay) {
            QVERIFY(connection->isConnected());
            QCOMPARE(m_mpris->serviceName(), MprisService::baseServiceName());
            QCOMPARE(call(kPlayer, QStringLiteral("PlayPause")).type(), QDBusMessage::ReplyMessage);
            QCOMPARE(framesUpToMarker(), QStringList{transport("play")});
        } else {
            // The link is dropped within the call, so there is nothing to wait for; the bus name
            // goes a little later.
            QVERIFY(!connection->isConnected());
            QTRY_VERIFY(!m_client.interface()->isServiceRegistered(MprisService::baseServiceName()));
        }
        // The peer does not remove closed clients from its list, so a reconnection shows as one
        // more and a kept link as the same number.
        const int clients = m_peer->clients.size();
        lifeCycle->onVisibilityChanged(QWindow::Windowed);
        QTRY_COMPARE(m_mpris->serviceName(), MprisService::baseServiceName());
        QTRY_COMPARE(m_peer->clients.size(), stay ? clients : clients + 1);
        // A new link asks for the player's state first.
        QTRY_VERIFY(connection->isConnected() && (stay || m_peer->frames.size() >= 14));
        m_peer->frames.clear();
    }

    // Declared last, so run last: the connection ends.
    void withdrawnWhenDisconnected()
    {
        // Closed from the player's side, unlike the minimised window, where the remote itself
        // drops the link.
        m_peer->last()->close();
        QTRY_VERIFY(m_mpris->serviceName().isEmpty());
        QTRY_VERIFY(!m_client.interface()->isServiceRegistered(MprisService::baseServiceName()));
    }
};

QTEST_MAIN(TestMpris)
#include "tst_mpris.moc"
