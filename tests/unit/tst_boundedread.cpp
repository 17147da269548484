// A bounded HTTP read against a loopback server: whole answers within the limit, error
// statuses with their body, and answers past the limit, announced or endless.

#include "core/BoundedRead.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace tuneloft;

namespace {

// 65536 bytes. The server sends exactly this many for "/exact" and one byte more for "/announced",
// so the two rows pin the limit as inclusive.
constexpr qint64 kLimit = 64 * 1024;

// Answers one GET per connection by its path.
class AnswerServer : public QObject
{
public:
    AnswerServer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket *s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
        });
    }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    // Counts body bytes handed to the sockets, headers left out. It can run ahead of what the
    // client has taken, because a write only queues.
    qint64 bytesSent = 0;

private:
    void answer(QTcpSocket *s)
    {
        const QByteArray request = s->readAll();
        // Takes what stands between "GET " and the next blank: in "GET /small HTTP/1.1" that blank
        // is at 10, so 6 characters from position 4 give "/small". The request line has to arrive
        // in one read.
        const QByteArray path = request.mid(4, request.indexOf(' ', 4) - 4);
        if (path == "/small")
            send(s, "200 OK", "hello");
        else if (path == "/exact")
            send(s, "200 OK", QByteArray(kLimit, 'e'));
        else if (path == "/missing")
            send(s, "404 Not Found", "no such thing");
        else if (path == "/announced")
            send(s, "200 OK", QByteArray(kLimit + 1, 'a'));
        else if (path == "/endless")
            endless(s);
    }
    void send(QTcpSocket *s, const QByteArray &status, const QByteArray &body)
    {
        // The length is announced before the body, so for "/announced" the client can know of
        // 65537 bytes from the header alone.
        s->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        bytesSent += body.size();
    }
    // No length, never done: written as the peer takes it.
    void endless(QTcpSocket *s)
    {
        // With no length and "Connection: close" the body ends only when the connection does, so
        // the client must count for itself.
        s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        auto more = [this, s] {
            // Stops at 256 KiB queued. Writes only fill a buffer until the event loop runs, so
            // without this bound the loop would never return and memory would grow.
            while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 256 * 1024) {
                s->write(QByteArray(16 * 1024, 'x'));
                bytesSent += 16 * 1024;
            }
        };
        connect(s, &QTcpSocket::bytesWritten, s, more);
        more();
    }

    QTcpServer m_server;
};

} // namespace

class TestBoundedRead : public QObject
{
    Q_OBJECT

private slots:
    void answersAreReadOnceWithinTheLimit_data();
    void answersAreReadOnceWithinTheLimit();
};

void TestBoundedRead::answersAreReadOnceWithinTheLimit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("tooLong");
    QTest::addColumn<bool>("failed");
    QTest::newRow("small") << "/small" << 200 << QByteArray("hello") << false << false;
    QTest::newRow("exactly the limit") << "/exact" << 200 << QByteArray(kLimit, 'e') << false << false;
    QTest::newRow("error status keeps its body") << "/missing" << 404 << QByteArray("no such thing") << false << false;
    // The status is kept although the body is dropped, and being too long counts as a failure too.
    QTest::newRow("announced past the limit") << "/announced" << 200 << QByteArray() << true << true;
    QTest::newRow("endless, no length") << "/endless" << 200 << QByteArray() << true << true;
    // Not a server path but a mark the test looks for to swap the URL. No HTTP answer comes, hence
    // status 0.
    QTest::newRow("nobody listening") << "refused" << 0 << QByteArray() << false << true;
}

void TestBoundedRead::answersAreReadOnceWithinTheLimit()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, tooLong);
    QFETCH(bool, failed);

    AnswerServer server;
    QUrl url = server.url(path);
    if (path == QLatin1String("refused")) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        closed.close();
        url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
    }
    QNetworkAccessManager network;
    // The pointer turns null when the reply is deleted, which is how the test sees that the read
    // is over.
    QPointer<QNetworkReply> reply = network.get(QNetworkRequest(url));
    int calls = 0;
    BoundedRead::Answer got;
    BoundedRead::start(reply, kLimit, [&](const BoundedRead::Answer &a) {
        ++calls;
        got = a;
    });
    // Handed over once, then the reply goes.
    QTRY_VERIFY_WITH_TIMEOUT(reply.isNull(), 20000);
    // Checked after the reply is gone, so a second call made before the deletion would be counted
    // too.
    QCOMPARE(calls, 1);
    QCOMPARE(got.status, status);
    QCOMPARE(got.body, body);
    QCOMPARE(got.tooLong, tooLong);
    // A 404 leaves the error empty: a status from the server is an answer, not a failed read.
    QCOMPARE(!got.error.isEmpty(), failed);
    if (tooLong) {
        QCOMPARE(got.error, BoundedRead::tooLongText(kLimit));
        // The limit has to be shown in units of 1024 bytes, since "65536" does not contain "64".
        QVERIFY2(got.error.contains(QLatin1String("64")), qPrintable(got.error));
        // Cut off long before a flood's end.
        QVERIFY2(server.bytesSent < 16 * 1024 * 1024, qPrintable(QString::number(server.bytesSent)));
    }
}

QTEST_GUILESS_MAIN(TestBoundedRead)
#include "tst_boundedread.moc"
