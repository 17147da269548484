// The built remote against the built simulator: what crosses the wire, what is stored,
// that the remote prints no QML warning, and that a hostile or broken server cannot hurt it.
#include <nlohmann/json.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "../common/InitialRequests.h"
#include <QUuid>

using Json = nlohmann::ordered_json;

namespace {

QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.isEmpty())
            out << QString::fromUtf8(line);
    return out;
}

// A number from /proc/PID/status, in kB (VmRSS now, VmHWM the peak so far).
qint64 procStatusKb(qint64 pid, const char *field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}

// How much more a hostile server may make the remote use, at its peak, than a remote that
// connected to a well-behaved one (its largest legal message is 32 MB, held twice at most).
constexpr qint64 kPeakCeilingKb = 120 * 1024;
// How many times the remote must catch up with a flood.
constexpr int kFloodCatchUps = 20;

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QProcess m_sim;
    QProcess m_remote;
    int m_wsPort = 0;
    int m_controlPort = 0;
    QNetworkAccessManager m_net;
    QByteArray m_remoteLog;
    QByteArray m_simLog;
    qint64 m_baselinePeakKb = 0;

    QString recordPath() const { return m_dir.filePath(QStringLiteral("record.txt")); }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data/tuneloft/tuneloft-remote")); }

    void startSim(const QStringList &extra)
    {
        QFile::remove(recordPath());
        m_simLog.clear();
        m_sim.start(QStringLiteral(SIM_EXE),
                    QStringList{QStringLiteral("--ws-port"), QStringLiteral("0"), QStringLiteral("--tvmode-port"),
                                QStringLiteral("0"), QStringLiteral("--record"), recordPath()}
                        + extra);
        QVERIFY(m_sim.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_sim.canReadLine(), 10000);
        const QString ready = QString::fromUtf8(m_sim.readLine()).trimmed();
        QVERIFY2(ready.startsWith(QLatin1String("READY ")), qPrintable(ready));
        for (const QString &part : ready.split(QLatin1Char(' '))) {
            if (part.startsWith(QLatin1String("ws=")))
                m_wsPort = part.mid(3).toInt();
            if (part.startsWith(QLatin1String("control=")))
                m_controlPort = part.mid(8).toInt();
        }
        QVERIFY(m_wsPort > 0 && m_controlPort > 0);
    }

    // A fresh data directory whose stored default server is the simulator.
    void startRemote()
    {
        QDir(m_dir.filePath(QStringLiteral("data"))).removeRecursively();
        QVERIFY(QDir().mkpath(dataDir()));
        Json server = Json::object();
        server["serverID"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        server["serverName"] = "Demo player";
        server["serverIP"] = "127.0.0.1";
        server["serverPort"] = std::to_string(m_wsPort);
        Json store = Json::object();
        store["serverlist"] = {{"currentServerIndex", -1}, {"servers", Json::array({server})}};
        store["defaultserver"] = server;
        QFile f(QDir(dataDir()).filePath(QStringLiteral("store.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(store.dump()));
        f.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        m_remote.setProcessEnvironment(env);
        m_remoteLog.clear();
        m_remote.start(QStringLiteral(REMOTE_EXE), {});
        QVERIFY(m_remote.waitForStarted());
    }

    Json control(const QString &method, const QString &path, const QByteArray &body = {})
    {
        QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_controlPort).arg(path)));
        req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
        QNetworkReply *reply = method == QLatin1String("POST") ? m_net.post(req, body) : m_net.get(req);
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(5000);
        const QByteArray bytes = reply->readAll();
        reply->deleteLater();
        return Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    }

    int clients() { return control(QStringLiteral("GET"), QStringLiteral("/state")).value("clients", -1); }

    qsizetype remoteLogCount(const char *text)
    {
        m_remoteLog += m_remote.readAllStandardError();
        return m_remoteLog.count(text);
    }
    // Waits until the remote's console shows `text`; returns the wait in ms, or -1.
    qint64 waitForRemoteLog(const char *text, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        return QTest::qWaitFor([&] { return remoteLogCount(text) > 0; }, timeoutMs) ? t.elapsed() : -1;
    }
    // Pushes a frame that the remote drops with a console line of its own, and waits for that
    // line: frames are handled in order, so by then the remote has handled everything the
    // simulator sent before, and it is still connected.
    bool remoteCaughtUp()
    {
        static constexpr char kDropped[] = "not a JSON object but boolean";
        const qsizetype before = remoteLogCount(kDropped);
        if (control(QStringLiteral("POST"), QStringLiteral("/push"), "true").value("sent", 0) != 1)
            return false;
        return QTest::qWaitFor([&] { return remoteLogCount(kDropped) > before; }, 20000);
    }
    // The initial requests reached the simulator, so its answers go out before anything pushed.
    bool initialRequestsArrived()
    {
        return QTest::qWaitFor([this] { return readLines(recordPath()).size() >= kInitialRequests.size(); }, 20000);
    }
    bool simLogged(const char *text)
    {
        m_simLog += m_sim.readAllStandardError();
        return m_simLog.contains(text);
    }
    qint64 remotePeakKb() { return procStatusKb(m_remote.processId(), "VmHWM:"); }

    // The peak memory of a remote connected to a well-behaved server, once per run.
    void measureBaseline()
    {
        if (m_baselinePeakKb > 0)
            return;
        startSim({});
        startRemote();
        QTRY_COMPARE_WITH_TIMEOUT(clients(), 1, 20000);
        QVERIFY(initialRequestsArrived());
        QVERIFY(remoteCaughtUp()); // every answer handled
        m_baselinePeakKb = remotePeakKb();
        QVERIFY(m_baselinePeakKb > 0);
        stopAll();
    }

    // Starts the simulator with a fault switch and the remote against it.
    void startHostile(const QStringList &switches)
    {
        measureBaseline();
        startSim(switches);
        startRemote();
    }
    void verifyStillRunningAndBounded()
    {
        QCOMPARE(m_remote.state(), QProcess::Running);
        const qint64 growth = remotePeakKb() - m_baselinePeakKb;
        qInfo("peak memory over the connected baseline: %lld kB (ceiling %lld kB)", growth, kPeakCeilingKb);
        QVERIFY2(growth < kPeakCeilingKb, qPrintable(QStringLiteral("peak grew by %1 kB").arg(growth)));
    }

    void stopAll()
    {
        for (QProcess *p : {&m_remote, &m_sim}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished();
            }
        }
    }

private slots:
    void cleanup() { stopAll(); }

    void connectsWithoutUserActionAndSendsTheInitialRequests()
    {
        startSim({});
        startRemote();
        QTRY_VERIFY_WITH_TIMEOUT(readLines(recordPath()).size() >= kInitialRequests.size(), 20000);
        QCOMPARE(readLines(recordPath()).mid(0, kInitialRequests.size()), kInitialRequests);
        QTRY_COMPARE_WITH_TIMEOUT(clients(), 1, 5000);

        // The server is written under "defaultserver" after the connection.
        QFile f(QDir(dataDir()).filePath(QStringLiteral("store.json")));
        QTRY_VERIFY(f.exists());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Json store = Json::parse(f.readAll().toStdString(), nullptr, false);
        QCOMPARE(store["defaultserver"]["serverPort"].get<std::string>(), std::to_string(m_wsPort));
        QCOMPARE(store["defaultserver"]["serverName"].get<std::string>(), std::string("Demo player"));
        QVERIFY(!QString::fromStdString(store.dump()).contains(QLatin1String("482731")));

        // Still connected once every answer and push was handled: nothing tore it down.
        QVERIFY(remoteCaughtUp());
        QCOMPARE(clients(), 1);
        m_remote.terminate();
        QVERIFY(m_remote.waitForFinished(10000));
        const QString err = QString::fromUtf8(m_remote.readAllStandardError());
        for (const QString &line : err.split(QLatin1Char('\n')))
            QVERIFY2(!line.contains(QLatin1String("qrc:/")) && !line.contains(QLatin1String("qml:")),
                     qPrintable(QStringLiteral("QML warning: ") + line));
    }

    void garbageThenServeroffLogsOut()
    {
        startSim({QStringLiteral("--garbage")});
        startRemote();
        QTRY_VERIFY_WITH_TIMEOUT(readLines(recordPath()).size() >= kInitialRequests.size(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(clients(), 1, 5000);
        QVERIFY(remoteCaughtUp()); // junk frames follow every answer and push
        QCOMPARE(clients(), 1);
        const Json sent = control(QStringLiteral("POST"), QStringLiteral("/push"), R"({"servermessage":"serveroff"})");
        QCOMPARE(sent.value("sent", 0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(clients(), 0, 5000); // the remote closed the connection
        QCOMPARE(m_remote.state(), QProcess::Running);
    }

    // 50,000 small frames a second: the remote keeps up, stays small, and sees the close at once.
    void floodThenClose()
    {
        startHostile({QStringLiteral("--flood-rate"), QStringLiteral("50000")});
        QTRY_COMPARE_WITH_TIMEOUT(clients(), 1, 20000);
        // Each pushed frame waits behind the flood sent so far: handled, it shows the remote
        // caught up with the flood, again and again.
        for (int i = 0; i < kFloodCatchUps; ++i)
            QVERIFY2(remoteCaughtUp(), qPrintable(QStringLiteral("fell behind the flood after %1 catch-ups").arg(i)));
        verifyStillRunningAndBounded();
        m_remoteLog += m_remote.readAllStandardError();
        QVERIFY(!m_remoteLog.contains("connection done"));
        const Json closed = control(QStringLiteral("POST"), QStringLiteral("/close"));
        QCOMPARE(closed.value("closed", 0), 1);
        const qint64 noticedMs = waitForRemoteLog("connection done", 30000);
        qInfo("close noticed after %lld ms", noticedMs);
        QVERIFY(noticedMs >= 0);
        QVERIFY2(noticedMs < 1000, qPrintable(QStringLiteral("%1 ms").arg(noticedMs)));
        QCOMPARE(m_remote.state(), QProcess::Running);
    }

    // Servers past the limits are dropped with a clear line on the console; the remote lives on.
    void hostileServerIsDropped_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<int>("withinMs");
        QTest::newRow("one 50 MB frame") << QStringList{QStringLiteral("--big-frame"), QStringLiteral("50")}
                                         << QStringLiteral("over 32 MB") << 10000;
        QTest::newRow("a header announcing 2 GB") << QStringList{QStringLiteral("--big-frame"), QStringLiteral("2048")}
                                                  << QStringLiteral("over 32 MB") << 10000;
        QTest::newRow("pings, never reading")
            << QStringList{QStringLiteral("--ping-flood")} << QStringLiteral("does not read") << 20000;
        QTest::newRow("no pongs") << QStringList{QStringLiteral("--no-pong")}
                                  << QStringLiteral("no answer from the server") << 15000;
    }
    void hostileServerIsDropped()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, logLine);
        QFETCH(int, withinMs);
        startHostile(switches);
        QTRY_VERIFY_WITH_TIMEOUT(simLogged("remote connected"), 20000);
        QVERIFY2(waitForRemoteLog(logLine.toUtf8().constData(), withinMs) >= 0, m_remoteLog.right(2000).constData());
        // The link has ended on the server's side too, and the remote lives on.
        QTRY_VERIFY_WITH_TIMEOUT(simLogged("remote disconnected"), 10000);
        verifyStillRunningAndBounded();
    }

    // Many session ends and resumes leave no screens behind.
    void sessionStorm()
    {
        startHostile({QStringLiteral("--session-storm"), QStringLiteral("300"), QStringLiteral("--admin-key"),
                      QStringLiteral("not-the-remote's")});
        QTRY_COMPARE_WITH_TIMEOUT(clients(), 1, 20000);
        QVERIFY(remoteCaughtUp()); // the storm came first
        QCOMPARE(m_remote.state(), QProcess::Running);
        const qint64 growth = remotePeakKb() - m_baselinePeakKb;
        qInfo("peak memory over the connected baseline: %lld kB (ceiling %lld kB)", growth, kPeakCeilingKb);
        QVERIFY2(growth < kPeakCeilingKb, qPrintable(QStringLiteral("peak grew by %1 kB").arg(growth)));
    }

    // A server that drops every link now and then: the remote comes back by itself, each time
    // to the screen it showed, and the console says why it went.
    void comesBackAfterDrops()
    {
        startSim({QStringLiteral("--drop-every"), QStringLiteral("3")});
        startRemote();
        QTRY_COMPARE_WITH_TIMEOUT(clients(), 1, 20000);
        QVERIFY(waitForRemoteLog("connected; showing RemoteControl", 20000) >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(simLogged("connections dropped"), 20000);
        QVERIFY(waitForRemoteLog("the link broke off without a close", 10000) >= 0);
        // Back after the first pause (1 s), asking for everything again.
        QTRY_VERIFY_WITH_TIMEOUT(remoteLogCount("connected; showing RemoteControl") >= 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(readLines(recordPath()).count(kInitialRequests.first()) >= 2, 10000);
        QCOMPARE(m_remote.state(), QProcess::Running);
        m_remoteLog += m_remote.readAllStandardError();
        QVERIFY2(!m_remoteLog.contains("QSocketNotifier"), m_remoteLog.right(2000).constData());
        QVERIFY2(!m_remoteLog.contains("qrc:/"), m_remoteLog.right(2000).constData());
    }

    // Markup in every displayed server string shows as text: nothing is fetched.
    void markupFetchesNothing()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
        int requests = 0;
        connect(&listener, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *c = listener.nextPendingConnection()) {
                ++requests;
                c->close();
            }
        });
        startHostile({QStringLiteral("--markup"), QString::number(listener.serverPort())});
        QTRY_COMPARE_WITH_TIMEOUT(clients(), 1, 20000);
        // The markup comes round every 300 ms, well-typed, so the remote shows all of it.
        QVERIFY2(QTest::qWaitFor(
                     [this] {
                         simLogged("");
                         return m_simLog.count("markup round sent") >= 3;
                     },
                     20000),
                 m_simLog.right(2000).constData());
        // Frames are handled in order: by the time the remote handled a frame sent later, it
        // handled those rounds, and a fetch their markup started would have reached the listener.
        QVERIFY(remoteCaughtUp());
        m_remoteLog += m_remote.readAllStandardError();
        QVERIFY(!m_remoteLog.contains("server message stopped"));
        QCOMPARE(m_remote.state(), QProcess::Running);
        QCOMPARE(requests, 0);
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
