// The interface thread's longest step with a large store (a long watched list), during start-up
// and while the watched marker is typed. A 1 ms heartbeat on the interface thread measures every
// gap between its ticks: the longest gap is the longest step anything else took there.
//
// The earlier scheme read, parsed and serialised the whole store on the interface thread; its
// steps are timed alone alongside (parse of the file, one serialisation per keystroke), so that
// the two can be compared on one machine.
//
// usage: tuneloft_bench_store [MEGABYTES]
#include "app/Startup.h"
#include "core/Registry.h"
#include "storage/CredentialStore.h"
#include "storage/KeyValueStore.h"
#include "storage/StoreService.h"
#include "storage/WatchedItems.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace tuneloft;

namespace {

// Records the longest gap between two ticks of a 1 ms timer, less the tick itself.
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            longestNs = std::max(longestNs, now - m_last - 1000000);
            m_last = now;
        });
    }
    void start()
    {
        longestNs = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double stopMs()
    {
        m_timer.stop();
        return double(longestNs) / 1e6;
    }
    qint64 longestNs = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

bool waitFor(const std::function<bool()> &done, int timeoutMs = 120000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

QByteArray largeStore(int megabytes)
{
    Json list = Json::array();
    size_t bytes = 0;
    for (int i = 0; bytes < size_t(megabytes) * 1000000; ++i) {
        std::string path = "/media/films/collection " + std::to_string(i % 97) + "/season " + std::to_string(i % 13)
                           + "/a rather long episode title, part " + std::to_string(i) + ".mkv";
        bytes += path.size() + 6;
        list.push_back(std::move(path));
    }
    Json doc = Json::object();
    doc["watchedlist"] = std::move(list);
    doc["watchedstring"] = "Watched";
    return QByteArray::fromStdString(doc.dump(2));
}

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    QTemporaryDir dir;
    const QByteArray bytes = largeStore(megabytes);
    {
        QFile f(dir.filePath(QStringLiteral("store.json")));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the store");
    }

    // The earlier scheme's interface-thread steps, timed alone.
    QElapsedTimer t;
    t.start();
    Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    const double parseMs = msSince(t);
    t.restart();
    const std::string text = doc.dump(2);
    const double dumpMs = msSince(t);
    doc = Json();

    Heartbeat beat;
    Registry registry;
    bool ready = false;
    beat.start();
    t.restart();
    startUp(registry, {dir.path(), CredentialStore::Backend::File}, [&ready] { ready = true; });
    if (!waitFor([&ready] { return ready; }))
        qFatal("start-up never finished");
    const double startMs = msSince(t);
    const double startStepMs = beat.stopMs();

    auto *watched = registry.find<WatchedItems>();
    auto &store = registry.find<StoreService>()->store();
    int writes = 0;
    QObject::connect(&store, &KeyValueStore::writeFinished, [&writes] { ++writes; });
    const QString word = QStringLiteral("Seen it, twice");
    int typed = 0;
    QTimer keys;
    keys.setInterval(60); // a quick typist
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (typed < word.size())
            watched->setMarker(word.left(++typed));
        else
            keys.stop();
    });
    beat.start();
    t.restart();
    keys.start();
    watched->toggle(QStringLiteral("/media/films/new one.mkv"));
    if (!waitFor([&] { return typed == word.size(); }))
        qFatal("typing never finished");
    const double typingStepMs = beat.stopMs();
    store.waitForWrites();

    std::printf("store: %.1f MB, %lld watched paths\n", double(bytes.size()) / 1e6,
                static_cast<long long>(watched->paths().size()));
    std::printf("| step | earlier scheme (interface thread) | now: longest interface-thread step |\n");
    std::printf("|---|---|---|\n");
    std::printf("| start-up (to ready %.0f ms) | %.0f ms (parse) | %.1f ms |\n", startMs, parseMs, startStepMs);
    std::printf("| typing %lld keys + 1 toggle | %.0f ms per key (serialise) | %.1f ms; %d writes |\n",
                static_cast<long long>(word.size()), dumpMs, typingStepMs, writes);
    return 0;
}
