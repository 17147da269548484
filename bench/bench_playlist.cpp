// Current playlist figures: applying a 10,000-entry playlist to the shown list, and frame times
// while the list scrolls and the position streams in at 10 frames a second.
#include "BenchRemote.h"
#include "models/JsonTypes.h"

#include "BenchFrames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace tuneloft;

namespace {

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// One frame as the window makes it: pending events, then polish, sync and render.
double frame(QQuickWindow &window, const std::function<void()> &before = {})
{
    QElapsedTimer t;
    t.start();
    // Called after the clock has started, so a frame dispatched from here counts towards this
    // frame's time, and events it posts are handled just below.
    if (before)
        before();
    QCoreApplication::processEvents();
    window.grabWindow();
    return msSince(t);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    prepareQuick();
    BenchRemote remote;
    Registry &registry = remote.registry;
    ServerMessageDispatcher &dispatcher = *remote.dispatcher;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(420, 900);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tuneloft/Playlist/PlaylistScreen.qml")));
    // The width is given at creation, so the bindings see it from the start and no second layout
    // at another width is needed. It matches the window's 420.
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{QStringLiteral("layoutWidth"), 420}}));
    auto *screen = qobject_cast<QQuickItem *>(root.get());
    if (!screen) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    screen->setParentItem(window.contentItem());
    screen->setSize(window.size());
    window.show();
    // A playlist on screen first, so the list and its delegates exist as in use.
    dispatcher.dispatch(playlistFrame(20));
    frame(window);
    frame(window);

    // Both frames are built before the clock starts, so that only applying them is timed.
    const QByteArray full = playlistFrame(10000);
    // The same 10,000 entries, except that entry 2 has " (live)" added to its title. Dispatched
    // after `full`, it measures an update in which one row differs.
    const QByteArray oneRenamed = playlistFrame(10000, 2);
    QElapsedTimer t;
    t.start();
    dispatcher.dispatch(full);
    const double apply = msSince(t);
    const double firstFrame = frame(window);
    t.restart();
    dispatcher.dispatch(oneRenamed);
    const double applyOneRow = msSince(t);
    const double oneRowFrame = frame(window);

    // Searched for by object name among all the screen's descendants. Without the list there is
    // nothing to scroll, so the run ends with an error.
    auto *list = screen->findChild<QQuickItem *>(QStringLiteral("playlistList"));
    if (!list) {
        std::fprintf(stderr, "no list\n");
        return 1;
    }
    // Three seconds at 60 frames a second, 25 px a frame, a position every sixth frame.
    std::vector<double> frames;
    double position = 0;
    // The frames are made back to back and not paced by a clock; 60 a second only sets the
    // proportions. 180 frames scroll up to 4500 px and send 30 positions, from 0.1 to 3.0.
    for (int i = 0; i < 180; ++i) {
        frames.push_back(frame(window, [&] {
            list->setProperty("contentY", list->property("contentY").toDouble() + 25);
            if (i % 6 == 0) {
                position += 0.1;
                // One fixed decimal hides the rounding error that adding 0.1 repeatedly builds up,
                // so the third frame sent reads 0.3.
                dispatcher.dispatch(QByteArray("{\"positionchanged\":") + QByteArray::number(position, 'f', 1) + '}');
            }
        }));
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());

    std::printf("apply 10000-entry getplaylistitems to the shown list: %8.2f ms\n", apply);
    std::printf("  first frame after it:                              %8.2f ms\n", firstFrame);
    std::printf("apply it again with one title changed:               %8.2f ms\n", applyOneRow);
    std::printf("  first frame after it:                              %8.2f ms\n", oneRowFrame);
    std::printf("scrolling with 10 positionchanged a second, %zu frames:\n", frames.size());
    // With 180 frames the median is the entry at index 90 and the 95th percentile the one at index
    // 171.
    std::printf("  median frame %8.2f ms, 95th percentile %8.2f ms, worst %8.2f ms\n", sorted[sorted.size() / 2],
                sorted[sorted.size() * 95 / 100], sorted.back());
    // Shows that the list really moved, without which the frame times above would say nothing
    // about scrolling.
    std::printf("  scrolled to %.0f px of %.0f\n", list->property("contentY").toDouble(),
                list->property("contentHeight").toDouble());
    // The screen goes first, while the controllers it is bound to still exist.
    root.reset();
    registry.clear();
    return 0;
}
