// The file player's stream lookup against a hostile server on 127.0.0.1: answers far too long
// (with and without a length, streamed, never held here) end in a short error with Retry in the
// window, without the process taking their size; a long message is cut; a failed lookup is not
// asked again by itself when the link comes back.
#include "connection/ReconnectController.h"
#include "features/playback/LocalFileController.h"
#include "features/playback/VideoController.h"
#include "storage/AppSettings.h"
#include "ui/DisplayText.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include <memory>

using namespace tuneloft;

namespace {

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Answers every POST /play_video with an error whose message is `messageBytes` long, written as
// the socket drains so that the test never holds it. The process's largest resident size while
// it writes is kept, from the moment the request arrived.
class HostileLookupServer : public QObject
{
public:
    qint64 messageBytes = 0;
    bool declareLength = true;
    int posts = 0;
    qint64 sent = 0;
    qint64 rssAtRequest = 0;
    qint64 rssPeak = 0;

    HostileLookupServer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString port() const { return QString::number(m_server.serverPort()); }

private:
    void read(QTcpSocket *s)
    {
        QByteArray &buf = m_buffers[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n") || !buf.startsWith("POST /play_video "))
            return;
        m_buffers.remove(s);
        ++posts;
        rssAtRequest = residentBytes();
        rssPeak = rssAtRequest;
        const QByteArray open = R"({"status":"error","message":")";
        const QByteArray close = "\"}";
        const qint64 total = open.size() + messageBytes + close.size();
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
        if (declareLength)
            head += "Content-Length: " + QByteArray::number(total) + "\r\n";
        s->write(head + "\r\n" + open);
        auto left = std::make_shared<qint64>(messageBytes);
        auto feed = [this, s, left, close] {
            rssPeak = std::max(rssPeak, residentBytes());
            while (s->bytesToWrite() < (1 << 20) && *left > 0) {
                const qint64 n = std::min<qint64>(*left, 256 * 1024);
                s->write(QByteArray(n, 'x'));
                sent += n;
                *left -= n;
            }
            if (*left == 0 && s->bytesToWrite() == 0) {
                *left = -1;
                s->write(close);
                s->disconnectFromHost();
            }
        };
        connect(s, &QTcpSocket::bytesWritten, s, feed);
        feed();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// The app's main area in a phone-sized window, showing whatever screen the shell selects.
struct ShownArea
{
    explicit ShownArea(QSize size)
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Tuneloft\n"
                          "ApplicationWindow { MainArea { anchors.fill: parent } }",
                          QUrl());
        made.reset(component.createWithInitialProperties(
            {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}}));
        error = component.errorString();
        window = qobject_cast<QQuickWindow *>(made.get());
        if (window)
            window->show();
    }
    template <class T = QQuickItem>
    T *find(const char *name) const
    {
        return window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    // The shown error view's message and Retry, with Retry inside the window.
    bool errorShownWithRetry() const
    {
        auto *message = find("videoErrorMessage");
        auto *retry = find("videoRetry");
        if (!message || !retry || !message->isVisible() || !retry->isVisible())
            return false;
        const QRectF r = retry->mapRectToScene(QRectF(0, 0, retry->width(), retry->height()));
        return r.width() > 0 && QRectF(0, 0, window->width(), window->height()).contains(r);
    }
    void clickRetry() const
    {
        auto *retry = find("videoRetry");
        const QPointF centre = retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> made;
    QQuickWindow *window = nullptr;
    QString error;
};

} // namespace

class TestPlaybackLookup : public QObject
{
    Q_OBJECT

private:
    // A remote connected to a peer, its TV Mode port the hostile server's.
    bool startRemote(StartedRemote &remote, LoopbackPeer &peer, const HostileLookupServer &server)
    {
        if (!remote.start() || !remote.connectTo(peer))
            return false;
        // A loss is seen as it is: the remote does not try again by itself meanwhile.
        remote.find<ReconnectController>()->setBackoff({60000, 60000});
        auto *settings = remote.find<AppSettings>();
        Settings s = settings->settings();
        s.tvmodeport = server.port();
        settings->setSettings(s);
        return true;
    }

private slots:
    void answersTooLongEndInAShortError_data()
    {
        QTest::addColumn<qint64>("messageBytes");
        QTest::addColumn<bool>("declareLength");
        QTest::addColumn<QString>("shown");
        const QString tooLong = QStringLiteral("The answer is longer than 64 kB; it was not read");
        QTest::newRow("200 MB with its length") << qint64(200) * 1024 * 1024 << true << tooLong;
        QTest::newRow("200 MB without a length") << qint64(200) * 1024 * 1024 << false << tooLong;
        QTest::newRow("1 MB message") << qint64(1024) * 1024 << true << tooLong;
        // Under the limit: the message itself, cut.
        QTest::newRow("60 KB message") << qint64(60) * 1024 << true
                                       << clipForDisplay(QStringLiteral("Exception: ")
                                                         + QString(60 * 1024, QLatin1Char('x')));
    }
    void answersTooLongEndInAShortError()
    {
        QFETCH(qint64, messageBytes);
        QFETCH(bool, declareLength);
        HostileLookupServer server;
        server.messageBytes = messageBytes;
        server.declareLength = declareLength;
        StartedRemote remote;
        LoopbackPeer peer;
        QVERIFY(startRemote(remote, peer, server));
        remote.find<VideoController>()->playNetworkFile(QStringLiteral("/share"), QStringLiteral("a.mkv"),
                                                        QStringLiteral("/share/a.mkv"));
        auto shown = std::make_unique<ShownArea>(QSize(390, 700));
        ShownArea &area = *shown;
        QVERIFY2(area.window, qPrintable(area.error));

        QTRY_VERIFY_WITH_TIMEOUT(area.errorShownWithRetry(), 20000);
        QTEST(area.find("videoErrorMessage")->property("text").toString(), "shown");
        QCOMPARE(server.posts, 1);
        server.rssPeak = std::max(server.rssPeak, residentBytes());
        const qint64 growth = server.rssPeak - server.rssAtRequest;
        qInfo("resident size grew by %lld KB; %lld KB of the answer sent", growth / 1024, server.sent / 1024);
        QVERIFY2(growth < 50 * 1024 * 1024, qPrintable(QString::number(growth)));

        area.clickRetry();
        QTRY_COMPARE(server.posts, 2);
        QTRY_VERIFY_WITH_TIMEOUT(area.errorShownWithRetry(), 20000);
        shown.reset();
        remote.stop();
    }

    // The link drops after a failed lookup; when it is back the shell shows the file player
    // again, with the error and Retry, and nothing is asked until Retry.
    void failedLookupWaitsForRetryAfterReconnect()
    {
        HostileLookupServer server;
        server.messageBytes = 10;
        StartedRemote remote;
        LoopbackPeer peer;
        QVERIFY(startRemote(remote, peer, server));
        remote.find<VideoController>()->playNetworkFile(QStringLiteral("/share"), QStringLiteral("a.mkv"),
                                                        QStringLiteral("/share/a.mkv"));
        auto shown = std::make_unique<ShownArea>(QSize(390, 700));
        ShownArea &area = *shown;
        QVERIFY2(area.window, qPrintable(area.error));
        QTRY_VERIFY(area.errorShownWithRetry());
        QCOMPARE(server.posts, 1);

        auto *ws = remote.find<Connection>();
        peer.last()->close();
        QTRY_VERIFY(!ws->isConnected());
        QTRY_VERIFY(!area.find("videoPlayerScreen"));
        peer.frames.clear();
        QVERIFY(remote.connectTo(peer));
        QTRY_VERIFY(area.find("videoPlayerScreen"));
        QTRY_VERIFY(area.errorShownWithRetry());
        QVERIFY(!remote.find<LocalFileController>()->lookupPending());
        QCOMPARE(server.posts, 1);

        area.clickRetry();
        QTRY_COMPARE(server.posts, 2);
        QTRY_VERIFY(area.errorShownWithRetry());
        QCOMPARE(server.posts, 2);
        shown.reset();
        remote.stop();
    }
};

QTEST_MAIN(TestPlaybackLookup)
#include "tst_playback_lookup.moc"
