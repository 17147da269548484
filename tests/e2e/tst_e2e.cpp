// The built remote against the built simulator: what crosses the wire, what is stored,
// and that the remote prints no QML warning.
#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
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

    QString recordPath() const { return m_dir.filePath(QStringLiteral("record.txt")); }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data/tuneloft/tuneloft-remote")); }

    void startSim(const QStringList &extra)
    {
        QFile::remove(recordPath());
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

        // Still connected a while later: the pushed state was understood, nothing tore it down.
        QTest::qWait(1500);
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
        QTest::qWait(1500); // junk frames follow every answer and push
        QCOMPARE(clients(), 1);
        const Json sent = control(QStringLiteral("POST"), QStringLiteral("/push"), R"({"servermessage":"serveroff"})");
        QCOMPARE(sent.value("sent", 0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(clients(), 0, 5000); // the remote closed the connection
        QCOMPARE(m_remote.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
