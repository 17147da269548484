// The answer to an upload is read only so far: a player whose answer never ends, or announces
// far more than an answer needs, still ends the upload with its status.

#include "features/files/FileUpload.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace tuneloft;

namespace {

// Answers each request as soon as its head is in, then writes body bytes for as long as the
// connection stays open.
class FloodingPeer : public QObject
{
public:
    QByteArray head; // status line and headers, without the blank line
    // Counts bytes handed to the socket, so it includes what still waits in buffers and was never
    // read by the client.
    qint64 bytesSent = 0;

    FloodingPeer()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/upload").arg(server.serverPort())); }

private:
    void onData(QTcpSocket *s)
    {
        // Reading goes on after the answer has begun, so the upload's body does not pile up
        // unread. A head that comes in pieces is joined here until its blank line shows.
        m_in[s] += s->readAll();
        if (m_answered.contains(s) || !m_in[s].contains("\r\n\r\n"))
            return;
        // Marked before the flood starts, so that later body data cannot send a second head or
        // connect the refill twice.
        m_answered.insert(s);
        s->write(head + "\r\n\r\n");
        auto more = [this, s] {
            // write() only queues, so without the cap this loop would never give control back to
            // the event loop. It stops after about 16 blocks of 16 KiB, and bytesWritten starts it
            // again as the queue drains.
            while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 256 * 1024) {
                s->write(QByteArray(16 * 1024, 'z'));
                bytesSent += 16 * 1024;
            }
        };
        connect(s, &QTcpSocket::bytesWritten, s, more);
        more();
    }

    QTcpServer server;
    QHash<QTcpSocket *, QByteArray> m_in;
    QSet<QTcpSocket *> m_answered;
};

} // namespace

class TestUploadAnswer : public QObject
{
    Q_OBJECT

private slots:
    void endlessAnswersEndTheUpload_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("outcome");
        QTest::newRow("200, no length") << QByteArray("HTTP/1.1 200 OK") << int(FileUpload::Outcome::Done);
        QTest::newRow("413, no length") << QByteArray("HTTP/1.1 413 Too Large") << int(FileUpload::Outcome::Refused);
        QTest::newRow("413, 1 GB announced")
            << QByteArray("HTTP/1.1 413 Too Large\r\nContent-Length: 1073741824") << int(FileUpload::Outcome::Refused);
    }
    void endlessAnswersEndTheUpload()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, outcome);
        FloodingPeer peer;
        peer.head = head;
        QTemporaryDir dir;
        auto file = std::make_unique<QFile>(dir.filePath(QStringLiteral("clip.mp4")));
        QVERIFY(file->open(QIODevice::ReadWrite));
        file->write(QByteArray(256 * 1024, 'c'));
        // The write left the position at the end; the upload is handed a file that stands at its
        // first byte.
        QVERIFY(file->seek(0));

        FileUpload upload(peer.url(), std::move(file), QStringLiteral("clip.mp4"));
        QSignalSpy finished(&upload, &FileUpload::finished);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        const auto result = finished.first().first().value<FileUpload::Result>();
        QCOMPARE(int(result.outcome), outcome);
        if (result.outcome == FileUpload::Outcome::Refused) {
            QCOMPARE(result.status, 413);
            // A cut answer is exactly kAnswerChars long: one character less of text, then the
            // ellipsis in the last place.
            QCOMPARE(result.answer, QString(FileUpload::kAnswerChars - 1, QLatin1Char('z')) + QChar(0x2026));
        }
        // Socket buffers on both sides take in data the upload never reads, so the bound is loose:
        // 16 MiB, still far below the announced 1 GiB.
        QVERIFY2(peer.bytesSent < 16 * 1024 * 1024, qPrintable(QString::number(peer.bytesSent)));
    }
};

QTEST_GUILESS_MAIN(TestUploadAnswer)
#include "tst_uploadanswer.moc"
