// Frame decoding figures: parsing alone vs parsing and applying to the controllers.
#include "app/Startup.h"
#include "controllers/ServerMessageDispatcher.h"
#include "core/Registry.h"

#include "BenchFrames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>

using namespace tuneloft;

namespace {

QByteArray positionFrame()
{
    return R"({"positionchanged":1234.5})";
}

QByteArray libraryPageFrame(int n, int thumbBytes)
{
    const std::string thumb = QByteArray(thumbBytes * 3 / 4, 'x').toBase64().toStdString();
    Json items = Json::array();
    for (int i = 0; i < n; ++i)
        items.push_back(Json::array({i, "Title " + std::to_string(i), "/media/video/" + std::to_string(i) + ".mkv",
                                     thumb, 5400.5, "Artist", 1}));
    Json frame = {
        {"getlibraryitemsv207", {{"items", items}, {"limitpageindex", 0}, {"pagesize", n}, {"totalpage", 12.0}}}};
    return QByteArray::fromStdString(frame.dump());
}

// Mean microseconds per call over enough rounds to last about half a second.
double measure(const std::function<void()> &f)
{
    f(); // warm up
    QElapsedTimer t;
    int rounds = 0;
    t.start();
    while (t.nsecsElapsed() < 500'000'000LL) {
        f();
        ++rounds;
    }
    return double(t.nsecsElapsed()) / 1000.0 / rounds;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    Registry registry;
    bool ready = false;
    startUp(registry, {dir.path(), CredentialStore::Backend::File}, [&ready] { ready = true; });
    while (!ready)
        QCoreApplication::processEvents();
    ServerMessageDispatcher dispatcher(registry, [] {});

    struct Case
    {
        const char *name;
        QByteArray frame;
        QByteArray other = {}; // when set, applied in turn with frame
    };
    const Case cases[] = {
        {"positionchanged", positionFrame()},
        {"getplaylistitems, 10000 entries", playlistFrame(10000)},
        {"getplaylistitems, 10000 entries, one row changes", playlistFrame(10000), playlistFrame(10000, 5000)},
        {"getlibraryitemsv207, 200 items, 30 KB thumbnails", libraryPageFrame(200, 30 * 1024)},
    };
    std::printf("cores: %d\n", QThread::idealThreadCount());
    std::printf("%-50s %12s %14s %14s\n", "frame", "bytes", "parse us", "parse+apply us");
    for (const Case &c : cases) {
        const double parse = measure([&] {
            Json j = Json::parse(c.frame.constBegin(), c.frame.constEnd(), nullptr, false);
            (void)j;
        });
        bool turn = false;
        const double apply = measure([&] {
            turn = !turn;
            dispatcher.dispatch(turn || c.other.isEmpty() ? c.frame : c.other);
        });
        std::printf("%-50s %12lld %14.1f %14.1f\n", c.name, static_cast<long long>(c.frame.size()), parse, apply);
    }
    registry.clear();
    return 0;
}
