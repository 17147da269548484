// The network picture loader against a loopback HTTP server that answers well, slowly, with
// 404, with bytes that are no picture, with a 50 MB body, with redirects, or not at all.

#include "ui/NetworkPictureLoader.h"
#include "ui/NetworkPictures.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

using namespace tuneloft;

namespace {

// Encodes a solid-colour picture as PNG in memory. The same arguments serve two ends: answer()
// sends the result as a body, and the disk cache test takes its length as the size of one picture.
QByteArray pngBytes(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels, so without the fill the bytes would
    // differ from call to call.
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A bare HTTP/1.1 server: enough to answer one GET per connection the way each case needs.
class PictureServer : public QObject
{
public:
    // Listens without naming a port, so the system picks a free one and two servers can run side
    // by side, as the redirect test needs. url() and port() read the number back.
    PictureServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, so the loop drains
            // them until nextPendingConnection() returns null.
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                ++m_connections;
                connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            }
        });
    }

    // A GET of the path is answered "302 Found" to the address.
    QHash<QString, QString> redirects;

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    quint16 port() const { return m_server.serverPort(); }
    // A path nobody asked for counts as 0; value() reads the hash without adding an entry.
    int hits(const QString &path) const { return m_hits.value(path); }
    int connections() const { return m_connections; }
    // Counts the body bytes queued by stream(). Headers and the small answers of send() are left
    // out.
    qint64 bytesSent() const { return m_bytesSent; }

private:
    // Picks the answer by path. The redirect table is looked at first, so an entry there wins over
    // the fixed paths. A path that matches no branch is counted but gets no answer, just like a
    // held one.
    void answer(QTcpSocket *s)
    {
        const QByteArray request = s->readAll();
        if (!request.startsWith("GET "))
            return;
        // Takes what stands between the first two blanks. In "GET /ok-a.png HTTP/1.1" the second
        // blank is at index 13, so mid(4, 9) gives "/ok-a.png".
        const QString path = QString::fromLatin1(request.mid(4, request.indexOf(' ', 4) - 4));
        // Counted before the answer is chosen, so redirected, failed and held requests show up in
        // hits() too.
        ++m_hits[path];
        if (redirects.contains(path)) {
            // The zero length tells the client that the answer is complete although the connection
            // stays open.
            s->write("HTTP/1.1 302 Found\r\nLocation: " + redirects.value(path).toLatin1()
                     + "\r\nContent-Length: 0\r\n\r\n");
        } else if (path.startsWith(QLatin1String("/held"))) {
            // A slow host: the picture never comes.
        } else if (path.startsWith(QLatin1String("/ok"))) {
            // Each address its own colour, so that each is a distinct picture.
            const QByteArray body = pngBytes(640, 360, QColor::fromHsv(qHash(path) % 360, 200, 200));
            send(s, "200 OK", body);
        } else if (path == QLatin1String("/missing.png")) {
            send(s, "404 Not Found", "no such picture");
        } else if (path == QLatin1String("/garbage.png")) {
            // Status, length and content type all look right here, so the bytes themselves are the
            // one sign that this is no picture.
            send(s, "200 OK", QByteArray(4096, '\x5a'));
        } else if (path == QLatin1String("/slow.png")) {
            // Headers, then a byte now and then: never silent, never done.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            // The timer belongs to the socket and stops with it. At one byte per 100 ms the
            // announced 100000 bytes would take 10000 seconds, while each gap stays far below the
            // 1500 ms limit, so a limit on silence alone would not end this load.
            auto *drip = new QTimer(s);
            connect(drip, &QTimer::timeout, s, [s] { s->write("x"); });
            drip->start(100);
        } else if (path == QLatin1String("/huge.png") || path == QLatin1String("/huge-unannounced.png")) {
            // The announced length, 52428800, equals the 50 * 1024 * 1024 streamed below. Without
            // a length the body ends when the connection closes, so the reader can't tell from the
            // headers how much is coming.
            const bool announced = path == QLatin1String("/huge.png");
            s->write(announced ? "HTTP/1.1 200 OK\r\nContent-Length: 52428800\r\n\r\n"
                               : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            stream(s, 50LL * 1024 * 1024);
        }
    }

    // Sends a complete answer with its length, so the connection need not close to mark the end.
    // The content type says PNG for each body, the 404 text and the garbage included.
    void send(QTcpSocket *s, const QByteArray &status, const QByteArray &body)
    {
        s->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
                 + "\r\nContent-Type: image/png\r\n\r\n" + body);
    }

    // Writes the body as the peer takes it, so a reader that stops stops the flood.
    void stream(QTcpSocket *s, qint64 total)
    {
        // The lambda outlives this call and is copied into the connection, so the count is shared:
        // the first direct run and the later signal runs must lower the same number.
        auto left = std::make_shared<qint64>(total);
        auto more = [this, s, left] {
            // Stops queueing once 1 MB is waiting. A last chunk of 256 KB may go on top, so less
            // than 1.25 MB is ever queued for a reader that has stopped.
            while (*left > 0 && s->bytesToWrite() < 1024 * 1024) {
                const qint64 n = std::min<qint64>(*left, 256 * 1024);
                s->write(QByteArray(int(n), '\x42'));
                *left -= n;
                // Counts bytes when they are queued, not when the peer has them, so the figure
                // runs somewhat ahead of what was received.
                m_bytesSent += n;
            }
            // The close waits for queued data to be written, and it is what ends the body that has
            // no announced length.
            if (*left == 0)
                s->disconnectFromHost();
        };
        // Each write that gets through makes room and refills the queue. With the socket as
        // context the connection goes when the socket does.
        connect(s, &QTcpSocket::bytesWritten, s, more);
        more();
    }

    QTcpServer m_server;
    QHash<QString, int> m_hits;
    int m_connections = 0;
    qint64 m_bytesSent = 0;
};

// One answer of the loader, and the thread it came on.
struct Answer
{
    // Set last by the callback and polled by the test thread. Read image and thread only after it
    // is true: that order is what makes them visible across threads.
    std::atomic<bool> done{false};
    QImage image;
    QThread *thread = nullptr;
};

// Starts a load and returns at once; the caller waits on done. The callback holds its own share of
// the Answer, so a late answer still has somewhere to write after a failed test has returned.
// Without a size the picture is asked for as it is.
std::shared_ptr<Answer> load(NetworkPictureLoader &loader, const QString &url, QSize size = {})
{
    auto answer = std::make_shared<Answer>();
    loader.load(QUrl(url), size, [answer](const QImage &image) {
        answer->image = image;
        answer->thread = QThread::currentThread();
        answer->done = true;
    });
    return answer;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so hit counts start at zero and the disk
    // cache starts empty. The exact counts below rely on that.
    void init()
    {
        m_cache = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<PictureServer>();
    }
    void cleanup()
    {
        m_server.reset();
        m_cache.reset();
    }

    void picturesLoadOffTheInterfaceThreadAndComeBackFromTheCaches();
    void badAnswersFailFastAndAreNotAskedForAgain_data();
    void badAnswersFailFastAndAreNotAskedForAgain();
    void picturesCoverTheAskedBoxExactly_data();
    void picturesCoverTheAskedBoxExactly();
    void onlyWebAddressesAreFetched_data();
    void onlyWebAddressesAreFetched();
    void theDiskCacheStaysWithinItsBound();
    void redirectsStayOnThePlayersServer_data();
    void redirectsStayOnThePlayersServer();
    void picturesOfViewsGoneAreNotFetched();

private:
    // Each call within one test names the same directory, which lets a second loader find what the
    // first one stored. The limits are small so that bad answers end quickly: 1.5 seconds against
    // waits of 10, and 2 MB against bodies of 50.
    NetworkPictureLoader::Options options(qint64 diskBytes = 64LL * 1024 * 1024) const
    {
        NetworkPictureLoader::Options o;
        o.cacheDirectory = m_cache->filePath(QStringLiteral("pictures"));
        o.diskCacheBytes = diskBytes;
        o.requestTimeoutMs = 1500;
        o.maxPictureBytes = 2 * 1024 * 1024;
        return o;
    }

    std::unique_ptr<QTemporaryDir> m_cache;
    std::unique_ptr<PictureServer> m_server;
};

void TestPictures::picturesLoadOffTheInterfaceThreadAndComeBackFromTheCaches()
{
    const QString url = m_server->url(QStringLiteral("/ok-a.png"));
    {
        // The inner scope destroys this loader and its memory cache, so the later one can have the
        // picture from nowhere but disk or network.
        NetworkPictureLoader loader(options());
        auto first = load(loader, url, QSize(160, 160));
        QTRY_VERIFY_WITH_TIMEOUT(first->done, 10000);
        QVERIFY(first->thread != QThread::currentThread());
        // Scaled while decoding to cover the asked size, never beyond it.
        QCOMPARE(first->image.size(), QSize(284, 160));

        auto again = load(loader, url, QSize(160, 160));
        QTRY_VERIFY_WITH_TIMEOUT(again->done, 10000);
        QCOMPARE(again->image.size(), QSize(284, 160));
        // Two loads but one request: the second was answered from a cache.
        QCOMPARE(loader.networkRequestCount(), 1);
        QVERIFY(loader.memoryCacheSize() > 0);
    }
    // A later run finds it on disk.
    NetworkPictureLoader later(options());
    // Asked for without a size, the picture comes back at 640x360, so the disk holds more than the
    // 284x160 version made earlier.
    auto fromDisk = load(later, url);
    QTRY_VERIFY_WITH_TIMEOUT(fromDisk->done, 10000);
    QCOMPARE(fromDisk->image.size(), QSize(640, 360));
    QCOMPARE(later.networkRequestCount(), 0);
    QCOMPARE(m_server->hits(QStringLiteral("/ok-a.png")), 1);
}

// A view asking for its own box gets a picture it can draw unscaled: shrunk or grown to cover
// the box, in the form the renderer draws from.
void TestPictures::picturesCoverTheAskedBoxExactly_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("smaller, same shape") << QSize(320, 180) << QSize(320, 180);
    // Covering needs the larger of the two scales: 160/640 = 0.25 and 160/360 = 0.444. The second
    // gives 284x160, wider than the box but with no gap.
    QTest::newRow("smaller, square") << QSize(160, 160) << QSize(284, 160);
    QTest::newRow("bigger, same shape") << QSize(1280, 720) << QSize(1280, 720);
    QTest::newRow("bigger, square") << QSize(720, 720) << QSize(1280, 720);
    // Covering this box would take about 35556x20000 pixels. The expected result is the picture in
    // its own size, neither grown nor refused.
    QTest::newRow("beyond the side limit") << QSize(20000, 20000) << QSize(640, 360);
}

void TestPictures::picturesCoverTheAskedBoxExactly()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, expected);
    NetworkPictureLoader loader(options());
    auto answer = load(loader, m_server->url(QStringLiteral("/ok-cover.png")), asked);
    QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
    QCOMPARE(answer->image.size(), expected);
}

void TestPictures::badAnswersFailFastAndAreNotAskedForAgain_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("404") << "/missing.png";
    QTest::newRow("not a picture") << "/garbage.png";
    QTest::newRow("slow past the time limit") << "/slow.png";
    QTest::newRow("50 MB announced") << "/huge.png";
    // Nothing in the headers gives this one away, so it has to be cut off while its body is being
    // read.
    QTest::newRow("50 MB unannounced") << "/huge-unannounced.png";
}

void TestPictures::badAnswersFailFastAndAreNotAskedForAgain()
{
    QFETCH(QString, path);
    NetworkPictureLoader loader(options());
    // A good picture asked for alongside is not held up by the bad one.
    auto bad = load(loader, m_server->url(path));
    auto good = load(loader, m_server->url(QStringLiteral("/ok-beside.png")));
    // The good picture is awaited first, although it was asked for second.
    QTRY_VERIFY_WITH_TIMEOUT(good->done, 10000);
    QVERIFY(!good->image.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(bad->done, 10000);
    QVERIFY(bad->image.isNull());

    // The same loader is asked again, and the hit count below must stay at 1: it has to remember
    // the failure, not just report it.
    auto again = load(loader, m_server->url(path));
    QTRY_VERIFY_WITH_TIMEOUT(again->done, 10000);
    QVERIFY(again->image.isNull());
    QCOMPARE(m_server->hits(path), 1);
    // Nothing of a failed answer is kept, and a flood is cut off long before its end.
    QVERIFY(loader.diskCacheSize() < 1024 * 1024);
    // The allowance is wide because the count includes bytes still queued here or in socket
    // buffers when the loader gives up at 2 MB.
    QVERIFY(m_server->bytesSent() < 20LL * 1024 * 1024);
}

void TestPictures::onlyWebAddressesAreFetched_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("none") << "none";
    QTest::newRow("empty") << "";
    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("no host") << "http://";
}

// A refused address still gets its callback, with a null image, so a caller waiting for an answer
// is not left hanging. The request count shows that nothing was tried on the network.
void TestPictures::onlyWebAddressesAreFetched()
{
    QFETCH(QString, address);
    NetworkPictureLoader loader(options());
    auto answer = load(loader, address);
    QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
    QVERIFY(answer->image.isNull());
    QCOMPARE(loader.networkRequestCount(), 0);
}

void TestPictures::theDiskCacheStaysWithinItsBound()
{
    const qint64 one = pngBytes(640, 360, Qt::red).size();
    // Room for three and a half pictures while eight are loaded, so older ones must go. If one
    // took 2000 bytes, the bound would be 7000 and the eight would need about 16000.
    const qint64 bound = 3 * one + one / 2;
    NetworkPictureLoader loader(options(bound));
    for (int i = 0; i < 8; ++i) {
        auto answer = load(loader, m_server->url(QStringLiteral("/ok-%1.png").arg(i)));
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        QVERIFY(!answer->image.isNull());
    }
    QVERIFY(loader.diskCacheSize() <= bound);
    qint64 onDisk = 0;
    // Adds up the real files instead of relying on the loader's own figure. options() is called
    // here just for the directory, which does not depend on the bound.
    for (const QFileInfo &f : QDir(options().cacheDirectory).entryInfoList(QDir::Files))
        onDisk += f.size();
    QVERIFY2(onDisk <= bound, qPrintable(QString::number(onDisk)));
    // Without this, a cache that stored nothing would pass the two checks above.
    QVERIFY(onDisk > 0);
}

void TestPictures::redirectsStayOnThePlayersServer_data()
{
    QTest::addColumn<QString>("location"); // %1: this server's port, %2: the other one's
    QTest::addColumn<bool>("followed");
    QTest::newRow("same host and port") << "http://127.0.0.1:%1/ok-moved.png" << true;
    QTest::newRow("path only") << "/ok-moved.png" << true;
    // This row differs from the first server in port as well as in name; the next one differs in
    // port alone.
    QTest::newRow("another host name") << "http://localhost:%2/ok-moved.png" << false;
    QTest::newRow("another port") << "http://127.0.0.1:%2/ok-moved.png" << false;
}

void TestPictures::redirectsStayOnThePlayersServer()
{
    QFETCH(QString, location);
    QFETCH(bool, followed);
    // Really listens, so a redirect wrongly followed would connect and be counted rather than fail
    // for want of a server.
    PictureServer other;
    m_server->redirects.insert(QStringLiteral("/moved.png"),
                               location.replace(QLatin1String("%1"), QString::number(m_server->port()))
                                   .replace(QLatin1String("%2"), QString::number(other.port())));
    NetworkPictureLoader loader(options());
    auto answer = load(loader, m_server->url(QStringLiteral("/moved.png")));
    QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
    QCOMPARE(!answer->image.isNull(), followed);
    QCOMPARE(m_server->hits(QStringLiteral("/ok-moved.png")), followed ? 1 : 0);
    // Connections are checked rather than hits, so even a connection without a request would fail
    // the test.
    QCOMPARE(other.connections(), 0);
}

// A grid dragged far makes pictures for cards at once gone; with a slow host those fetches
// must not hold up the cards in view.
void TestPictures::picturesOfViewsGoneAreNotFetched()
{
    NetworkPictureLoader::Options o = options();
    // Far longer than the waits below, so a visible picture can't become ready just because held
    // requests timed out.
    o.requestTimeoutMs = 120000; // the held answers never end by themselves here
    NetworkPictureLoader loader(o);
    NetworkPictures pictures(&loader, nullptr);
    QQmlEngine engine;
    // The engine takes ownership of the provider. The loader is declared before the engine and so
    // outlives it, which the provider's pointer needs.
    engine.addImageProvider(QString::fromLatin1(NetworkPictureProvider::kScheme), new NetworkPictureProvider(&loader));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
    // Makes one card: an Image whose source goes through pictureUrl() and so through the provider.
    // The item has no parent, so the returned pointer is its owner and dropping it is what makes
    // the card go.
    const auto image = [&](const QString &path) {
        auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{QStringLiteral("source"), pictures.pictureUrl(m_server->url(path), QSizeF(40, 40))}}));
        Q_ASSERT(item);
        return std::unique_ptr<QQuickItem>(item);
    };

    // Chosen well above what should be fetched at once, so that some requests are still waiting
    // when the cards go.
    constexpr int kGone = 60;
    std::vector<std::unique_ptr<QQuickItem>> gone;
    for (int i = 0; i < kGone; ++i)
        gone.push_back(image(QStringLiteral("/held-%1.png").arg(i)));
    // The first of them are under way, the rest queued, when their cards go.
    QTRY_VERIFY_WITH_TIMEOUT(loader.networkRequestCount() > 0, 10000);
    gone.clear();

    std::vector<std::unique_ptr<QQuickItem>> visible;
    for (int i = 0; i < 3; ++i)
        visible.push_back(image(QStringLiteral("/ok-visible-%1.png").arg(i)));
    for (const auto &item : visible)
        QTRY_COMPARE_WITH_TIMEOUT(item->property("status").toInt(), int(1) /* Image.Ready */, 20000);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_server->hits(QStringLiteral("/ok-visible-%1.png").arg(i)), 1);
    // Some held requests may have gone out before their cards went, so the test asks for fewer
    // than 60, not for none.
    int heldFetched = 0;
    for (int i = 0; i < kGone; ++i)
        heldFetched += m_server->hits(QStringLiteral("/held-%1.png").arg(i));
    QVERIFY2(heldFetched < kGone, qPrintable(QString::number(heldFetched)));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
