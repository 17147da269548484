// The command line, parsed and as the real executable answers it; a second start on the same
// data hands its request to the running remote.
#include "desktop/CommandLine.h"

#include "../common/LoopbackPeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using tuneloft::CommandLine;

// Table rows feed CommandLine::parse() directly, while the other tests launch REMOTE_EXE as a
// child whose environment prepare() points at one temporary directory. seed() writes the server
// list there before a child starts, run() waits for the child to end, and the exit code and output
// are then compared. The directory is data home and runtime directory at once and lives as long as
// the test object, so a store stays from one test to the next and a remote left running would be
// met by the next start.
class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Has to agree with XDG_DATA_HOME as prepare() sets it, with the organisation and application
    // directories below it; otherwise the child would not see the seeded store.
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data/tuneloft/tuneloft-remote")); }

    // A store listing the servers, none remembered.
    void seed(const QList<QPair<QString, QString>> &servers)
    {
        QJsonArray list;
        // Raised before use, so the servers become id-1, id-2 and so on in the order given. That
        // order matters: the error for an unknown name lists the servers as stored.
        int id = 0;
        for (const auto &[name, port] : servers)
            list.append(QJsonObject{{QStringLiteral("serverID"), QStringLiteral("id-%1").arg(++id)},
                                    {QStringLiteral("serverName"), name},
                                    {QStringLiteral("serverIP"), QStringLiteral("127.0.0.1")},
                                    {QStringLiteral("serverPort"), port}});
        const QJsonObject store{{QStringLiteral("serverlist"), QJsonObject{{QStringLiteral("currentServerIndex"), -1},
                                                                           {QStringLiteral("servers"), list}}}};
        // The directory does not exist until the first seed or the first remote creates it, and
        // opening the file does not create it.
        QVERIFY(QDir().mkpath(dataDir()));
        QFile f(QDir(dataDir()).filePath(QStringLiteral("store.json")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is flushed and closed when f goes out of scope, so before the caller can start
        // a child that reads it.
        f.write(QJsonDocument(store).toJson());
    }

    // Call it before start(): a process takes its environment when it is started.
    void prepare(QProcess &p, bool display = true)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        // The instance socket is created here, so the remote meets neither one the developer has
        // running nor its socket, and signalEndsItAsAClose() knows where to look.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        // An address that cannot be connected to keeps the child off the session bus of the
        // desktop the tests run on.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        if (display) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            // All three have to go: any one of them left over from the developer's session could
            // still give the child a platform to start on.
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        p.setProcessEnvironment(env);
    }

    // Runs the remote to its end; false when it did not end within 30 s. The wait runs this
    // process's events: a peer held meanwhile answers no ping, and a remote connected to it
    // would drop the link as silent and start its tries again while the test goes on.
    bool run(QProcess &p, const QStringList &args)
    {
        p.start(QStringLiteral(REMOTE_EXE), args);
        // A process that failed to start is also NotRunning, so waitForStarted() must succeed
        // before that state can mean the remote ran and ended.
        return p.waitForStarted() && QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 30000);
    }

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("connectName");
        QTest::addColumn<QString>("shown"); // a part of stdout, or else of stderr

        // Copied into ints because the column is declared as int, and Qt Test insists that the
        // streamed type matches the column's type.
        const int run = CommandLine::Run, exit = CommandLine::Exit;
        // The macro has to be a string literal, as it is joined with its neighbours when compiled.
        const QString version = QStringLiteral("tuneloft remote " TUNELOFT_PROJECT_VERSION "\n");
        QTest::newRow("nothing") << QStringList{} << run << 0 << QString() << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << exit << 0 << QString() << version;
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << exit << 0 << QString() << version;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << exit << 0 << QString()
                                << QStringLiteral("--connect NAME");
        QTest::newRow("bad option") << QStringList{QStringLiteral("--frobnicate")} << exit << 2 << QString()
                                    << QStringLiteral("Unknown option 'frobnicate'");
        QTest::newRow("argument") << QStringList{QStringLiteral("Den")} << exit << 2 << QString()
                                  << QStringLiteral("unexpected argument 'Den'");
        // The name with a space is one argument, as a shell passes it after quoting.
        QTest::newRow("--connect NAME") << QStringList{QStringLiteral("--connect"), QStringLiteral("Living room")}
                                        << run << 0 << QStringLiteral("Living room") << QString();
        QTest::newRow("--connect=NAME") << QStringList{QStringLiteral("--connect=Den")} << run << 0
                                        << QStringLiteral("Den") << QString();
        QTest::newRow("--connect alone") << QStringList{QStringLiteral("--connect")} << exit << 2 << QString()
                                         << QStringLiteral("Missing value after '--connect'");
        // The option has a value here, so this is a different error from the row above: a name
        // made of spaces alone is refused as well.
        QTest::newRow("--connect blank") << QStringList{QStringLiteral("--connect"), QStringLiteral("  ")} << exit << 2
                                         << QString() << QStringLiteral("--connect needs the name");
        // Qt's own options reach the application object.
        QTest::newRow("Qt options") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                   QStringLiteral("-reverse"), QStringLiteral("--connect"),
                                                   QStringLiteral("Den")}
                                    << run << 0 << QStringLiteral("Den") << QString();
    }
    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, shown);
        // The rows leave out the program name, which comes first in an argument list.
        args.prepend(QStringLiteral("tuneloft_remote"));
        const CommandLine c = CommandLine::parse(args);
        QTEST(int(c.outcome), "outcome");
        QTEST(c.exitCode, "exitCode");
        QTEST(c.launch.connectName, "connectName");
        // Stderr is looked at only when there is nothing for stdout. Rows that expect no text pass
        // the check below whatever the text is, since a null string is contained in every string.
        const QString &text = c.out.isEmpty() ? c.err : c.out;
        QVERIFY2(text.contains(shown), qPrintable(text));
        if (c.exitCode == 2)
            QVERIFY(c.err.contains(QLatin1String("Try 'tuneloft_remote --help'")));
    }

    // No display is needed to ask for the version or the help; a bad option ends with 2.
    void executableAnswersWithoutDisplay()
    {
        QProcess version, help, bad;
        for (QProcess *p : {&version, &help, &bad})
            prepare(*p, false);
        QVERIFY(run(version, {QStringLiteral("--version")}));
        QCOMPARE(version.exitCode(), 0);
        // Compared whole, not searched: a stray line on stdout would break scripts that read the
        // version.
        QCOMPARE(version.readAllStandardOutput(), QByteArray("tuneloft remote " TUNELOFT_PROJECT_VERSION "\n"));
        QVERIFY(run(help, {QStringLiteral("--help")}));
        QCOMPARE(help.exitCode(), 0);
        QVERIFY(help.readAllStandardOutput().contains("--connect NAME"));
        QVERIFY(run(bad, {QStringLiteral("--bogus")}));
        // The exit code means something only after a normal exit; a child aborted for want of a
        // display would be a CrashExit.
        QCOMPARE(bad.exitStatus(), QProcess::NormalExit);
        QCOMPARE(bad.exitCode(), 2);
        QVERIFY(bad.readAllStandardError().contains("Unknown option 'bogus'"));
    }

    // The names are read before a display is needed: without one the answer is the same.
    void unknownNameListsTheStoredOnes_data()
    {
        QTest::addColumn<bool>("display");
        QTest::newRow("display") << true;
        QTest::newRow("no display") << false;
    }
    void unknownNameListsTheStoredOnes()
    {
        QFETCH(bool, display);
        // Nothing listens on ports 1 and 2 for this test, and nothing needs to: Kitchen matches
        // neither name, so the remote ends without a server to connect to.
        seed({{QStringLiteral("Den"), QStringLiteral("1")}, {QStringLiteral("Attic"), QStringLiteral("2")}});
        QProcess p;
        prepare(p, display);
        QVERIFY(run(p, {QStringLiteral("--connect"), QStringLiteral("Kitchen")}));
        // 1 tells a well-formed request for an unknown name from the 2 of a malformed command
        // line.
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardError().trimmed(),
                 QByteArray("No stored server is named \"Kitchen\". Stored servers: Den, Attic"));
    }

    // Terminated or interrupted, the remote ends as a closed one: its instance socket goes, so
    // the next start finds no stale one.
    void signalEndsItAsAClose_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalEndsItAsAClose()
    {
        QFETCH(int, signal);
        const QDir runtime(m_dir.path());
        const auto sockets = [&runtime] {
            // Sockets are listed only with QDir::System; AllEntries alone would leave the list
            // empty and let the checks pass for nothing.
            return runtime.entryList({QStringLiteral("tuneloft-remote-*")}, QDir::AllEntries | QDir::System);
        };
        // For the second row this also shows that the first one left nothing behind.
        QVERIFY(sockets().isEmpty());
        QProcess p;
        prepare(p);
        p.start(QStringLiteral(REMOTE_EXE), {});
        QVERIFY(p.waitForStarted());
        // The signal has to wait for the socket: a remote ended before creating it would prove
        // nothing about its removal.
        QTRY_VERIFY_WITH_TIMEOUT(sockets().size() == 1, 20000);
        QCOMPARE(::kill(pid_t(p.processId()), signal), 0);
        QVERIFY(QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 30000));
        // A process killed by the default action of either signal would be a CrashExit, so this
        // shows that the remote handled it.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(sockets(), QStringList{});
    }

    // The first start connects to the named server; later starts raise it and pass their name
    // on, or say there is none, and end.
    void knownNameConnectsAndSecondStartHandsOver()
    {
        // The peers listen first because the system picks their ports, which seed() then writes
        // into the store.
        LoopbackPeer den, attic;
        seed({{QStringLiteral("Den"), den.port()}, {QStringLiteral("Attic"), attic.port()}});
        QProcess first;
        prepare(first);
        // Attic is the second entry, so a remote that simply took the first server would fail
        // here.
        first.start(QStringLiteral(REMOTE_EXE), {QStringLiteral("--connect"), QStringLiteral("Attic")});
        QVERIFY(first.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(attic.clients.size(), 1, 20000);
        QCOMPARE(den.clients.size(), 0);

        QProcess plain, unknown, second;
        // The same runtime directory is what lets these three find the first remote.
        for (QProcess *p : {&plain, &unknown, &second})
            prepare(*p);
        QVERIFY(run(plain, {}));
        QCOMPARE(plain.exitCode(), 0);
        QVERIFY(run(unknown, {QStringLiteral("--connect"), QStringLiteral("Kitchen")}));
        QCOMPARE(unknown.exitCode(), 1);
        QVERIFY(unknown.readAllStandardError().contains("Stored servers: Den, Attic"));
        QVERIFY(run(second, {QStringLiteral("--connect"), QStringLiteral("Den")}));
        QCOMPARE(second.exitCode(), 0);
        // The second process has already ended, so the lasting link to Den has to be the first
        // remote's.
        QTRY_COMPARE_WITH_TIMEOUT(den.clients.size(), 1, 20000);
        QCOMPARE(first.state(), QProcess::Running);

        // The first remote must be gone before the test ends, as it shares the directory with
        // whatever runs next. Blocking is fine now, since nothing more is expected from the peers.
        first.terminate();
        QVERIFY(first.waitForFinished(20000));
    }
};

// The test itself needs no display; the children get their platform from prepare().
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
