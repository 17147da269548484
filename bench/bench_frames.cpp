// Frame decoding against simdjson's parse of the same bytes, side by side in one run, and the
// longest the UI thread is held by one received frame up to the size limit.
#include "BenchRemote.h"

#include "BenchFrames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tuneloft;

namespace {

using Clock = std::chrono::steady_clock;

// The largest frame the remote accepts.
constexpr qsizetype kFrameLimit = 32 * 1024 * 1024;

// Room for the parser's padding, as a frame converted from the socket's text has.
QByteArray padded(QByteArray frame)
{
    frame.reserve(frame.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    return frame;
}

// Median microseconds per call: calls are timed in batches long enough for the clock.
double medianMicros(const std::function<void()> &f)
{
    f(); // warm up
    int perBatch = 1;
    for (;;) {
        const auto start = Clock::now();
        for (int i = 0; i < perBatch; ++i)
            f();
        if (Clock::now() - start > std::chrono::milliseconds(2) || perBatch >= (1 << 20))
            break;
        perBatch *= 2;
    }
    std::vector<double> batches;
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (batches.size() < 11 || (batches.size() < 31 && Clock::now() < deadline)) {
        const auto start = Clock::now();
        for (int i = 0; i < perBatch; ++i)
            f();
        batches.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / perBatch);
    }
    std::sort(batches.begin(), batches.end());
    return batches[batches.size() / 2];
}

QByteArray repeatedUntil(QByteArray head, const QByteArray &element, const QByteArray &tail, qsizetype size)
{
    head.reserve(size + tail.size());
    while (head.size() + element.size() + tail.size() < size)
        head += element;
    head.chop(1); // the last comma
    return head + tail;
}

struct Stall
{
    double receive = 0; // the receive call itself
    double worst = 0;   // the longest event handled until the frame was applied
};

// Hands the frame over as the socket does and times every piece of UI-thread work it causes.
Stall stallOf(ServerMessageDispatcher &dispatcher, const QByteArray &frame)
{
    Stall s;
    QElapsedTimer t;
    t.start();
    dispatcher.receive(frame);
    s.receive = double(t.nsecsElapsed()) / 1e6;
    while (dispatcher.pending() > 0) {
        t.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        s.worst = std::max(s.worst, double(t.nsecsElapsed()) / 1e6);
        QThread::usleep(100);
    }
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "tuneloft.*=false");
    QGuiApplication app(argc, argv);
    // An argument runs only the cases whose name contains it.
    const QByteArray only = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const auto selected = [&only](const char *name) { return only.isEmpty() || QByteArray(name).contains(only); };
    BenchRemote remote;
    Registry &registry = remote.registry;
    ServerMessageDispatcher &dispatcher = *remote.dispatcher;

    struct Case
    {
        const char *name;
        QByteArray frame;
        double target;
        QByteArray other = {}; // when set, applied in turn with frame
    };
    const Case cases[] = {
        {"positionchanged", padded(R"({"positionchanged":1234.5})"), 3},
        {"getplaylistitems, 10000 entries", padded(playlistFrame(10000)), 3},
        {"getplaylistitems, 10000 entries, one row changes", padded(playlistFrame(10000)), 3,
         padded(playlistFrame(10000, 5000))},
        {"getlibraryitemsv207, 200 items with thumbnails", padded(libraryPageFrame(200, 30 * 1024)), 4},
        {"getlibraryitemsv207, 200 items, another page each time", padded(libraryPageFrame(200, 30 * 1024)), 4,
         padded(libraryPageFrame(200, 30 * 1024, 'y'))},
    };

    std::printf("cores: %d\n\n", QThread::idealThreadCount());
    std::printf("%-56s %10s %14s %18s %7s %7s\n", "frame", "bytes", "simdjson us", "decode+apply us", "ratio",
                "target");
    simdjson::dom::parser parser;
    bool allMet = true;
    for (const Case &c : cases) {
        if (!selected(c.name))
            continue;
        const double reference = medianMicros([&] {
            simdjson::dom::element root;
            if (parser.parse(c.frame.constData(), size_t(c.frame.size()), false).get(root))
                std::abort();
        });
        bool turn = false;
        const double ours = medianMicros([&] {
            turn = !turn;
            dispatcher.dispatch(turn || c.other.isEmpty() ? c.frame : c.other);
        });
        const double ratio = ours / reference;
        allMet = allMet && ratio <= c.target;
        std::printf("%-56s %10lld %14.2f %18.2f %6.2fx %6.0fx\n", c.name, static_cast<long long>(c.frame.size()),
                    reference, ours, ratio, c.target);
    }

    // Frames near the size limit: decoded on the worker, applied in one step.
    struct Big
    {
        const char *name;
        std::function<QByteArray()> make;
    };
    const Big big[] = {
        {"getplaylistitems near 32 MB",
         [] {
             QByteArray f = playlistFrame(330000);
             return f.size() < kFrameLimit ? f : playlistFrame(300000);
         }},
        {"getlibraryitemsv207 near 32 MB", [] { return libraryPageFrame(1000, 32 * 1024); }},
        {"kb, 32 MB of small lists",
         [] { return repeatedUntil("{\"kb\":[", "[\"q\",\"w\",\"e\",\"r\",\"t\",\"y\"],", "]}", kFrameLimit - 16); }},
        {"curepeat, one 32 MB string", [] { return "{\"curepeat\":\"" + QByteArray(kFrameLimit - 32, 'a') + "\"}"; }},
    };
    std::printf("\n%-56s %10s %14s %18s %7s\n", "received frame", "bytes", "receive ms", "longest UI step ms",
                "target");
    for (const Big &b : big) {
        if (!selected(b.name))
            continue;
        const QByteArray frame = b.make();
        const Stall s = stallOf(dispatcher, frame);
        const double worst = std::max(s.receive, s.worst);
        allMet = allMet && worst <= 16;
        std::printf("%-56s %10lld %14.2f %18.2f %7s\n", b.name, static_cast<long long>(frame.size()), s.receive,
                    s.worst, "16 ms");
    }
    std::printf("\n%s\n", allMet ? "all targets met" : "some targets missed");
    registry.clear();
    return 0;
}
