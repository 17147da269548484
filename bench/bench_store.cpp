// Start-up with a few-KB, a 1 MB and a large store (a long watched list): the time until the
// stored values are in memory and until the secrets are read, and the interface thread's longest
// step; then the longest step while the watched marker is typed on the large store. A 1 ms
// heartbeat on the interface thread measures every gap between its ticks: the longest gap is the
// longest step anything else took there. Start-ups are repeated; figures are medians (min-max).
//
// The earlier scheme read, parsed and serialised the whole store on the interface thread; its
// steps are timed alone alongside (parse of the file, one serialisation per keystroke), so that
// the two can be compared on one machine.
//
// usage: tuneloft_bench_store [MEGABYTES [ROUNDS]]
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
#include <vector>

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

QByteArray storeOf(size_t size)
{
    Json list = Json::array();
    size_t bytes = 0;
    for (int i = 0; bytes < size; ++i) {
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

QString writeStore(QTemporaryDir &dir, const QByteArray &bytes)
{
    QFile f(dir.filePath(QStringLiteral("store.json")));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the store");
    return dir.path();
}

struct Series
{
    std::vector<double> values;
    QByteArray text() const
    {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        return QByteArray::number(median, 'f', 1) + " ms (" + QByteArray::number(v.front(), 'f', 1) + "–"
               + QByteArray::number(v.back(), 'f', 1) + ")";
    }
};

struct StartFigures
{
    Series values; // startUp called -> stored values in memory
    Series ready;  // -> secrets read, connection may start
    Series step;   // longest interface-thread step until ready
};

// One start-up on the store in `directory`, from a fresh registry.
void startOnce(const QString &directory, Heartbeat &beat, StartFigures &figures)
{
    Registry registry;
    bool ready = false;
    QElapsedTimer t;
    beat.start();
    t.start();
    startUp(
        registry, {directory, CredentialStore::Backend::File},
        [&] {
            figures.ready.values.push_back(msSince(t));
            ready = true;
        },
        [&] { figures.values.values.push_back(msSince(t)); });
    if (!waitFor([&ready] { return ready; }))
        qFatal("start-up never finished");
    figures.step.values.push_back(beat.stopMs());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    Heartbeat beat;

    std::printf("| store | stored values in memory | secrets read (ready) | longest interface-thread step |\n");
    std::printf("|---|---|---|---|\n");
    for (const size_t size : {size_t(4000), size_t(1000000)}) {
        QTemporaryDir small;
        const QByteArray content = storeOf(size);
        const QString path = writeStore(small, content);
        StartFigures figures;
        startOnce(path, beat, figures); // warms the page cache and the code
        figures = {};
        for (int i = 0; i < rounds; ++i)
            startOnce(path, beat, figures);
        std::printf("| %.3f MB | %s | %s | %s |\n", double(content.size()) / 1e6, figures.values.text().constData(),
                    figures.ready.text().constData(), figures.step.text().constData());
    }

    QTemporaryDir dir;
    const QByteArray bytes = storeOf(size_t(megabytes) * 1000000);
    writeStore(dir, bytes);
    {
        StartFigures figures;
        for (int i = 0; i < std::max(1, rounds / 2); ++i)
            startOnce(dir.path(), beat, figures);
        std::printf("| %.1f MB | %s | %s | %s |\n\n", double(bytes.size()) / 1e6, figures.values.text().constData(),
                    figures.ready.text().constData(), figures.step.text().constData());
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

    Registry registry;
    bool ready = false;
    startUp(registry, {dir.path(), CredentialStore::Backend::File}, [&ready] { ready = true; });
    if (!waitFor([&ready] { return ready; }))
        qFatal("start-up never finished");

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

    std::printf("large store: %.1f MB, %lld watched paths\n", double(bytes.size()) / 1e6,
                static_cast<long long>(watched->paths().size()));
    std::printf("| step | earlier scheme (interface thread) | now: longest interface-thread step |\n");
    std::printf("|---|---|---|\n");
    std::printf("| start-up | %.0f ms (parse) | see above |\n", parseMs);
    std::printf("| typing %lld keys + 1 toggle | %.0f ms per key (serialise) | %.1f ms; %d writes |\n",
                static_cast<long long>(word.size()), dumpMs, typingStepMs, writes);
    return 0;
}
