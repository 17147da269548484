/*
 * Runs the simulator executable as a child process and checks it from outside, through its exit
 * code, its console output and a WebSocket client. Tests that need a running simulator start it
 * through one helper, which asks for port 0 and reads the real ports back from the READY line, so
 * a WebSocket port of 0 in the result means the start failed. Each test owns its own process, so
 * the switches of one cannot affect another. They stop it at the end, except for the power-off
 * test, which waits for it to exit by itself.
 */
#include "SimTestClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The executable itself: its start-up line, its refusals and its fault switches.
class TstSimProcess : public QObject
{
    Q_OBJECT

    struct Running
    {
        // Destroying a QProcess that still runs kills the child, so a test that returns early from
        // a failed QVERIFY leaves no simulator behind.
        std::unique_ptr<QProcess> process;
        quint16 ws = 0, control = 0;
    };

    // Does not report failure itself: the ports stay 0 if the program does not start, exits early,
    // stays silent for ten seconds or prints something else first.
    Running launch(QStringList args)
    {
        Running r;
        r.process = std::make_unique<QProcess>();
        r.process->setProgram(QStringLiteral(SIM_EXECUTABLE));
        r.process->setArguments(args << QStringLiteral("--ws-port") << QStringLiteral("0")
                                     << QStringLiteral("--tvmode-port") << QStringLiteral("0"));
        r.process->start();
        if (!r.process->waitForStarted(5000))
            return r;
        (void)QTest::qWaitFor([&] { return r.process->canReadLine() || r.process->state() == QProcess::NotRunning; },
                              10000);
        // The wait above runs the event loop until a whole line or an exit is seen. After an exit
        // or a timeout this may be empty or partial, and the match below then fails.
        const QString line = QString::fromUtf8(r.process->readLine()).trimmed();
        // Anchored at both ends, so extra text on the line is refused. "READY ws=4001 tvmode=4002
        // upload=4003 control=4004" gives ws 4001 and control 4004, captures 1 and 4.
        const auto m = QRegularExpression(
                           QStringLiteral("^READY ws=(\\d+) tvmode=(\\d+) upload=(\\d+) control=(\\d+)$"))
                           .match(line);
        if (m.hasMatch()) {
            r.ws = quint16(m.captured(1).toUInt());
            r.control = quint16(m.captured(4).toUInt());
        }
        return r;
    }

    // Does nothing for a process that has already ended. One that ignores the request for three
    // seconds is killed later, when its QProcess is destroyed.
    static void stop(Running &r)
    {
        if (r.process && r.process->state() != QProcess::NotRunning) {
            r.process->terminate();
            r.process->waitForFinished(3000);
        }
    }

private slots:
    void refusesAnyAddressButLoopback_data()
    {
        // Even "::1" and "localhost", which also mean this machine, have to be refused.
        QTest::addColumn<QString>("host");
        for (const char *h : {"0.0.0.0", "::1", "localhost", "::"})
            QTest::newRow(h) << QString::fromLatin1(h);
    }

    void refusesAnyAddressButLoopback()
    {
        QFETCH(QString, host);
        QProcess p;
        p.start(QStringLiteral(SIM_EXECUTABLE),
                {QStringLiteral("--host"), host, QStringLiteral("--ws-port"), QStringLiteral("0")});
        // A simulator that accepted the address would go on running, so a timeout here is the sign
        // of a missing refusal.
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardOutput().isEmpty()); // no READY: nothing was bound
    }

    void powerOffEndsTheProcess()
    {
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("rec.txt"));
        Running r = launch({QStringLiteral("--record"), record, QStringLiteral("--admin-key"), QStringLiteral("k9")});
        QVERIFY(r.ws != 0);
        SimTestClient c;
        QVERIFY(c.open(r.ws));
        c.send(QStringLiteral("{'poweroff':'482731'}")); // the default key is not this simulator's key
        QVERIFY(c.silentOn("servermessage"));
        c.send(QStringLiteral("{'poweroff':'k9'}"));
        QVERIFY(c.waitFor("servermessage"));
        QVERIFY(r.process->waitForFinished(5000));
        QCOMPARE(r.process->exitCode(), 0);
        QFile f(record);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Read after the exit, when nothing is left to be written. The refused frame is in the
        // file too: the record holds what arrived, not what was obeyed.
        QCOMPARE(f.readAll(), QByteArray("{'poweroff':'482731'}\n{'poweroff':'k9'}\n"));
        // The key was given on the command line, never echoed to the console.
        QVERIFY(!r.process->readAllStandardError().contains("k9"));
    }

    void neverHandshakeAcceptsTcpOnly()
    {
        Running r = launch({QStringLiteral("--never-handshake")});
        QVERIFY(r.ws != 0);
        QTcpSocket tcp;
        tcp.connectToHost(QStringLiteral("127.0.0.1"), r.ws);
        QVERIFY(tcp.waitForConnected(3000));
        SimTestClient c;
        // The TCP connection above succeeds while the WebSocket one does not open within 1.5
        // seconds, which tells a withheld handshake from a closed port.
        QVERIFY(!c.open(r.ws, 1500));
        stop(r);
    }

    void handshakeDelayIsHonoured()
    {
        Running r = launch({QStringLiteral("--handshake-delay"), QStringLiteral("600")});
        QVERIFY(r.ws != 0);
        QElapsedTimer t;
        t.start();
        SimTestClient c;
        QVERIFY(c.open(r.ws, 5000));
        // The timer starts before the connection is made. 550 instead of 600 leaves 50 ms for
        // timer inaccuracy.
        QVERIFY(t.elapsed() >= 550);
        c.send(QStringLiteral("{'get': 'gas'}"));
        QVERIFY(c.waitFor("gas"));
        stop(r);
    }

    void closeAfterFrames()
    {
        Running r = launch({QStringLiteral("--close-after"), QStringLiteral("2")});
        SimTestClient c;
        QVERIFY(c.open(r.ws));
        c.send(QStringLiteral("{'get': 'gas'}"));
        // One frame of the two allowed must leave the link open. The second is still answered
        // before the close.
        QVERIFY(!c.waitClosed(400));
        c.send(QStringLiteral("{'get': 'kb'}"));
        QVERIFY(c.waitFor("kb"));
        QVERIFY(c.waitClosed());
        stop(r);
    }

    void garbageIsMixedIn()
    {
        Running r = launch({QStringLiteral("--garbage")});
        SimTestClient c;
        QVERIFY(c.open(r.ws));
        for (const char *get : {"gas", "kb", "geteq", "getlibraries", "getemojimsg"})
            c.send(QStringLiteral("{'get': '%1'}").arg(QLatin1String(get)));
        QVERIFY(c.waitFor("getemojimsg"));
        int junk = 0;
        for (const QString &frame : c.rawFrames()) {
            try {
                const Json j = Json::parse(frame.toStdString());
                // Two kinds count as junk: valid JSON that is not an object, such as [1], and text
                // that does not parse at all, which lands in the catch.
                junk += j.is_object() ? 0 : 1;
            } catch (const Json::exception &) {
                ++junk;
            }
        }
        QVERIFY(junk >= 2);
        QVERIFY(c.waitFor("gas")); // real answers still come through
        stop(r);
    }

    // The hostile switches, seen from a well-behaved client.
    void noPongAnswersNothing()
    {
        Running r = launch({QStringLiteral("--no-pong")});
        SimTestClient c;
        QVERIFY(c.open(r.ws)); // the hand-made handshake is a valid one
        QSignalSpy pongs(&c.socket(), &QWebSocket::pong);
        c.socket().ping();
        c.send(QStringLiteral("{'get': 'gas'}"));
        QVERIFY(c.silentOn("gas", 1000));
        // The silent second above also runs the event loop, so a pong would have had time to
        // arrive and be counted.
        QCOMPARE(pongs.count(), 0);
        stop(r);
    }

    // Each link is cut without a close; a new one is welcome.
    void dropEveryCutsTheLinks()
    {
        Running r = launch({QStringLiteral("--drop-every"), QStringLiteral("1")});
        SimTestClient c;
        QVERIFY(c.open(r.ws));
        QVERIFY(c.waitClosed(10000));
        SimTestClient again;
        QVERIFY(again.open(r.ws));
        QVERIFY(again.waitClosed(10000));
        stop(r);
    }

    void bigFrameHasTheAnnouncedSize()
    {
        Running r = launch({QStringLiteral("--big-frame"), QStringLiteral("2")});
        SimTestClient c;
        QVERIFY(c.open(r.ws));
        QTRY_COMPARE_WITH_TIMEOUT(c.rawFrames().size(), 1, 10000);
        // The switch counts mebibytes of the whole frame, JSON wrapper included: 2 gives 2097152
        // characters.
        QCOMPARE(c.rawFrames().first().size(), 2 * 1024 * 1024);
        QVERIFY(c.rawFrames().first().startsWith(QLatin1String("{\"curepeat\":\"aaa")));
        stop(r);
    }

    void pushingSwitches()
    {
        Running r = launch({QStringLiteral("--flood-rate"), QStringLiteral("2000"), QStringLiteral("--markup"),
                            QStringLiteral("9"), QStringLiteral("--session-storm"), QStringLiteral("3")});
        SimTestClient c;
        QVERIFY(c.open(r.ws));
        // The counts below are taken over this one second.
        QTest::qWait(1000);
        int positions = 0, sessions = 0;
        bool markup = false;
        int markupPlaylists = 0;
        for (const QString &f : c.rawFrames()) {
            positions += f.startsWith(QLatin1String("{\"positionchanged\":")) ? 1 : 0;
            sessions += f.startsWith(QLatin1String("{\"sessioninfo\":")) ? 1 : 0;
            // Raw frames are not parsed, so the quote is looked for in its escaped form, with the
            // backslash. Port 9 is the value given to --markup.
            markup |= f.contains(QLatin1String("<img src=\\\"http://127.0.0.1:9/"));
            // The markup playlist is typed as a real one is, so a remote shows it.
            if (f.startsWith(QLatin1String("{\"getplaylistitems\":")) && f.contains(QLatin1String("<img"))) {
                ++markupPlaylists;
                for (const Json &item : Json::parse(f.toStdString())["getplaylistitems"]["items"])
                    QVERIFY(item["fileid"].is_number_integer());
            }
        }
        QVERIFY(markupPlaylists > 0);
        // The switch asks for 2000 a second; the low bound lets a slow machine pass.
        QVERIFY2(positions > 300, qPrintable(QString::number(positions)));
        // Two frames for each unit of --session-storm: 3 gives exactly 6.
        QCOMPARE(sessions, 6);
        QVERIFY(markup);
        stop(r);
    }
};

// Provides an event loop without a display, which the sockets and the child process need.
QTEST_GUILESS_MAIN(TstSimProcess)
#include "tst_SimProcess.moc"
