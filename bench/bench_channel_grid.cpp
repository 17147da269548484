// Channel grid figures: 200 channels whose logos come from a loopback HTTP server, from the
// frame's arrival to every visible card drawn, then the frames while scrolling through the
// grid and back. Run twice in one process: first with empty caches, then with warm ones.
// `--grab FILE.png` also saves the warm grid once its first cards are drawn, to look at.
#include "BenchRemote.h"
#include "models/JsonTypes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

using namespace tuneloft;

namespace {

double msSince(const QElapsedTimer &t)
{
    // Reading nanoseconds keeps the fraction, which a whole-millisecond reading would lose:
    // 1,250,000 ns gives 1.25.
    return double(t.nsecsElapsed()) / 1e6;
}

// The interface thread's own processor time: on a busy machine the wall clock also counts
// the time other processes held the processor.
double threadMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // Seconds and nanoseconds are both brought to milliseconds: 1 s and 500,000,000 ns give 1500.
    // Only the difference between two readings on the same thread means anything.
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// One frame as the window makes it: pending events (the scroll, new cards, arrived pictures),
// then polish, sync and render. Wall time, and the interface thread's processor time in `cpu`.
double frame(QQuickWindow &window, std::vector<double> *cpu = nullptr)
{
    QElapsedTimer t;
    t.start();
    const double cpuStart = threadMs();
    QCoreApplication::processEvents();
    // The picture is thrown away; the call is made because it renders at once, on this thread,
    // instead of leaving the frame to a later event. Reading the pixels back is part of the
    // measured time.
    window.grabWindow();
    if (cpu)
        cpu->push_back(threadMs() - cpuStart);
    return msSince(t);
}

QByteArray logo(int n)
{
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // 37 shares no factor with 360, so 200 consecutive numbers give 200 different hues; number 10
    // gives 370 % 360 = 10.
    p.setBrush(QColor::fromHsv((n * 37) % 360, 200, 220));
    p.drawEllipse(16, 16, 224, 224);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 64, QFont::Bold));
    p.drawText(image.rect(), Qt::AlignCenter, QString::number(n));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Serves /logo-<n>.png from its own thread, so that serving costs the interface nothing.
class LogoServer : public QObject
{
public:
    explicit LogoServer(QList<QByteArray> logos)
        : m_logos(std::move(logos))
    {
    }
    // Must run in the thread the object has been moved to: the listening socket becomes a child of
    // this object, and Qt wants parent and child in one thread. That is why the constructor only
    // stores the pictures.
    void start()
    {
        m_server = new QTcpServer(this);
        // With no port named, the system picks a free one, which is read back below once listening
        // has begun.
        m_server->listen(QHostAddress::LocalHost);
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it returns null.
            while (QTcpSocket *s = m_server->nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray request = s->readAll();
                    // 6 is the length of "/logo-". In "GET /logo-42.png" the match is at 4, so the
                    // number starts at 10, and ".png" at 12 leaves the two characters "42".
                    const int from = int(request.indexOf("/logo-")) + 6;
                    const int n = request.mid(from, request.indexOf(".png") - from).toInt();
                    // A number outside the list gives an empty body, sent with a length of 0, and
                    // not an out-of-range access.
                    const QByteArray body = m_logos.value(n);
                    // The socket stays open after the answer. The length tells the client where
                    // the picture ends, and a later request on the same connection arrives through
                    // the same handler.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
                             + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                });
        });
        m_port = m_server->serverPort();
    }
    quint16 port() const { return m_port; }

private:
    QList<QByteArray> m_logos;
    QTcpServer *m_server = nullptr;
    // Written in the server's thread and read from the interface thread, hence atomic. It is 0
    // until start() has run.
    std::atomic<quint16> m_port{0};
};

const char *kGrid = R"(
import QtQuick
import Tuneloft
ChannelGrid {
    model: HomeTvShowController.channels
}
)";

// Works in the coordinates of the scrolled content: contentY is the top edge of the viewport
// there, and each card's y is measured from the same origin. The number of cards in view goes to
// `visible` whatever the result.
bool visibleCardsDrawn(QQuickItem *grid, int *visible)
{
    auto *content = qvariant_cast<QQuickItem *>(grid->property("contentItem"));
    const double top = grid->property("contentY").toDouble();
    const double bottom = top + grid->height();
    int seen = 0;
    bool all = true;
    for (QQuickItem *card : content->childItems()) {
        if (!card->objectName().startsWith(QLatin1String("channelCard_")) || !card->isVisible())
            continue;
        // A card partly in view counts. With contentY 0 and a height of 800, a card at y 790 is
        // included and one at y 800 is not.
        if (card->y() + card->height() <= top || card->y() >= bottom)
            continue;
        ++seen;
        auto *picture = card->findChild<QQuickItem *>(QStringLiteral("channelPicture"));
        // A card without a picture item yet counts as not drawn, so the caller keeps waiting for
        // it.
        all = all && picture && picture->property("settled").toBool();
    }
    *visible = seen;
    // Without the check on `seen`, a grid that has not created its cards yet would pass as
    // finished.
    return all && seen > 0;
}

void report(const char *what, std::vector<double> frames)
{
    // Sorting makes the figures plain lookups: of 200 frames, the median is at index 100 and the
    // 95th percentile at index 190. The vector is a copy, so the caller's order is kept.
    std::sort(frames.begin(), frames.end());
    const auto over = std::count_if(frames.begin(), frames.end(), [](double f) { return f > 16.0; });
    std::printf("  %-34s %4zu frames: median %6.2f ms, 95th percentile %6.2f ms, longest %6.2f ms, over 16 ms: %ld\n",
                what, frames.size(), frames[frames.size() / 2], frames[frames.size() * 95 / 100], frames.back(),
                long(over));
}

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform when the application object is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir cache;
    // The pictures' disk cache goes to a folder of this run, never the user's.
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    QGuiApplication app(argc, argv);
    prepareQuick();
    const QStringList args = app.arguments();
    const qsizetype grabAt = args.indexOf(QStringLiteral("--grab"));
    // When --grab is the last argument, value() returns an empty string and no picture is saved.
    const QString grabFile = grabAt >= 0 ? args.value(grabAt + 1) : QString();

    QList<QByteArray> logos;
    qint64 logoBytes = 0;
    for (int i = 0; i < 200; ++i) {
        logos << logo(i);
        logoBytes += logos.last().size();
    }
    QThread serverThread;
    LogoServer server(logos);
    server.moveToThread(&serverThread);
    serverThread.start();
    // Blocks until start() has finished in the server's thread, so that the port is known when the
    // channel addresses are built below.
    QMetaObject::invokeMethod(
        &server, [&server] { server.start(); }, Qt::BlockingQueuedConnection);

    BenchRemote remote;
    Json channels = Json::array();
    for (int i = 0; i < 200; ++i)
        channels.push_back(
            Json::array({"http://127.0.0.1:" + std::to_string(server.port()) + "/logo-" + std::to_string(i) + ".png",
                         "Channel " + std::to_string(i), "http://127.0.0.1/live/" + std::to_string(i)}));
    const QByteArray page = QByteArray::fromStdString(Json{{"gettvshowitems", channels}}.dump());
    const QByteArray empty = QByteArray::fromStdString(Json{{"gettvshowitems", Json::array()}}.dump());

    std::printf("200-channel grid, logos of %.1f KB on average from a loopback server, window 1280x800\n",
                logoBytes / 200.0 / 1024);
    // Engine, window and grid are new in each round. What stays warm for the second is what
    // outlives them: the process, the remote, the logo server and the disk cache folder.
    for (const char *round : {"empty caches", "warm caches"}) {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQuickWindow window;
        window.resize(1280, 800);
        QQmlComponent component(&engine);
        component.setData(kGrid, QUrl(QStringLiteral("qrc:/bench/ChannelGrid.qml")));
        std::unique_ptr<QObject> root(component.create());
        auto *grid = qobject_cast<QQuickItem *>(root.get());
        if (!grid) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        // This sets only the visual parent, without which the grid would not be drawn; `root`
        // still owns it.
        grid->setParentItem(window.contentItem());
        grid->setSize(window.size());
        window.show();
        // The second round would otherwise begin with the first round's channels still in the
        // model. The frame after it keeps the new window's first rendering out of the timing.
        remote.dispatcher->dispatch(empty);
        frame(window);

        QElapsedTimer t;
        t.start();
        remote.dispatcher->dispatch(page);
        std::vector<double> loading;
        int visible = 0;
        // Each pass makes a whole frame, which also lets arrived logos be handled. After 20
        // seconds the wait is given up, so a logo that never settles cannot hang the run.
        while (!visibleCardsDrawn(grid, &visible) && msSince(t) < 20000)
            loading.push_back(frame(window));
        const double allDrawn = msSince(t);
        if (!grabFile.isEmpty() && std::string_view(round) == "warm caches")
            window.grabWindow().save(grabFile);

        // Down at 30 px a frame, then back up, pictures arriving on the way.
        std::vector<double> scrolling;
        std::vector<double> scrollingCpu;
        // The contentY at which the last row touches the bottom of the viewport.
        const double end = grid->property("contentHeight").toDouble() - grid->height();
        for (double y = 0; y < end; y += 30) {
            grid->setProperty("contentY", y + 30);
            scrolling.push_back(frame(window, &scrollingCpu));
        }
        for (double y = end; y > 0; y -= 30) {
            // Clamped so that the way back ends exactly at the top: from 100 the steps are 70, 40,
            // 10 and 0.
            grid->setProperty("contentY", std::max(0.0, y - 30));
            scrolling.push_back(frame(window, &scrollingCpu));
        }
        std::printf("%s:\n  frame arrival to all %d visible cards drawn: %8.2f ms\n", round, visible, allDrawn);
        report("while the first pictures load", loading);
        report("scrolling down and back", scrolling);
        report("the same, interface thread's time", scrollingCpu);
        root.reset();
    }
    remote.registry.clear();
    serverThread.quit();
    // The thread has to be finished before `server` and `serverThread` are destroyed at the end of
    // main: Qt aborts on destroying a running QThread, and no request may still be using the
    // server.
    serverThread.wait();
    return 0;
}
