// Library page figures: a page of 200 items with 30 KB thumbnails, from the frame's arrival to
// every visible card drawn, and the longest frame while scrolling through it afterwards.
#include "BenchRemote.h"
#include "models/JsonTypes.h"
#include "ui/Base64ImageProvider.h"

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
#include <QRandomGenerator>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace tuneloft;

namespace {

double msSince(const QElapsedTimer &t)
{
    // Kept as a fraction of a millisecond, since some figures here, such as keying one thumbnail,
    // are printed to three decimals.
    return double(t.nsecsElapsed()) / 1e6;
}

// The interface thread's own processor time: on a busy machine the wall clock also counts
// the time other processes held the processor.
double threadMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // The clock counts only the calling thread, so work done on other threads does not show up in
    // the differences taken from it.
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// One frame as the window makes it: pending events, then polish, sync and render. `events`
// gets the part before polishing: the scroll, new delegates and arrived pictures.
double frame(QQuickWindow &window, const std::function<void()> &before = {}, double *events = nullptr,
             double *cpu = nullptr)
{
    QElapsedTimer t;
    t.start();
    const double cpuStart = threadMs();
    // Runs inside the timed span, so whatever the scroll step triggers directly is charged to this
    // frame and to `events`.
    if (before)
        before();
    QCoreApplication::processEvents();
    if (events)
        *events = msSince(t);
    // Rendering is forced here and its image dropped. Both the wall time and the `cpu` figure
    // include it, while `events` was taken just before.
    window.grabWindow();
    if (cpu)
        *cpu = threadMs() - cpuStart;
    return msSince(t);
}

// A distinct JPEG of about 30 KB: a gradient under coloured noise, as a video still compresses.
QByteArray thumbnail(int n, int quality)
{
    QImage image(320, 180, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 320, 180);
    g.setColorAt(0, QColor::fromHsv((n * 37) % 360, 200, 220));
    g.setColorAt(1, QColor::fromHsv((n * 37 + 120) % 360, 160, 60));
    p.fillRect(image.rect(), g);
    // The painter is ended before the loop below writes to the pixels directly.
    p.end();
    // A fixed seed per number makes the same picture on every call. The quality search relies on
    // this: its sizes then differ by quality alone.
    QRandomGenerator rng(quint32(n + 1));
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // bounded(48) gives 0 to 47, so the offset runs from -24 to 23.
            const int d = int(rng.bounded(48)) - 24;
            // Blue moves against red and green, which makes the noise coloured and not merely
            // lighter or darker. Clamping keeps each channel in a byte: 250 + 23 would be 273 and
            // becomes 255.
            line[x] = qRgb(std::clamp(qRed(line[x]) + d, 0, 255), std::clamp(qGreen(line[x]) + d, 0, 255),
                           std::clamp(qBlue(line[x]) - d, 0, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// Binary search for the highest JPEG quality whose picture 0 fits in `targetBytes`, taking size to
// grow with quality. When nothing fits, the result is the lower bound, 5.
int qualityFor(int targetBytes)
{
    int lo = 5, hi = 100;
    while (lo < hi) {
        // Rounded up so that the range always shrinks: with 52 and 53 left, rounding down would
        // try 52 and, if it fits, set `lo` to 52 again for ever. The first try is (5 + 100 + 1) /
        // 2 = 53.
        const int mid = (lo + hi + 1) / 2;
        if (thumbnail(0, mid).size() <= targetBytes)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Builds the whole page as one frame with the pictures inside it as base64 text, a third larger
// than the JPEGs: 30,720 bytes become 40,960 characters, so 200 items come to about 8 MB.
// `averageBytes` receives the mean size before encoding.
QByteArray libraryFrame(int n, int quality, double *averageBytes)
{
    Json items = Json::array();
    double total = 0;
    for (int i = 0; i < n; ++i) {
        const QByteArray jpeg = thumbnail(i, quality);
        total += jpeg.size();
        items.push_back(
            Json::array({i, "Item " + std::to_string(i), 180 + i, "D:\\Videos\\Item " + std::to_string(i) + ".mp4",
                         jpeg.toBase64().toStdString(), 0, 0}));
    }
    *averageBytes = total / n;
    const Json frame = {
        {"getlibraryitemsv207", {{"items", items}, {"limitpageindex", 0}, {"pagesize", n}, {"totalpage", 1}}}};
    return QByteArray::fromStdString(frame.dump());
}

// The library browser's grid of item cards.
const char *kGrid = R"(
import QtQuick
import Tuneloft
LibraryItemGrid {
    model: LibraryContentController.libraryPage
}
)";

// With --plain-cards: only the picture and the title, to tell the pictures' share of a frame
// from the rest of the card.
const char *kPlainGrid = R"(
import QtQuick
import Tuneloft
GridView {
    id: grid
    readonly property int columns: Math.max(1, Math.ceil(width / 304))
    cellWidth: width / columns
    cellHeight: cellWidth / 1.5
    model: LibraryContentController.libraryPage
    delegate: Item {
        id: card
        required property int index
        required property var thumbnail
        required property var title
        objectName: "itemCard_" + index
        width: grid.cellWidth
        height: grid.cellHeight
        Base64Picture {
            anchors.fill: parent
            anchors.margins: 2
            base64: typeof card.thumbnail === "string" ? card.thumbnail : ""
        }
        Text {
            width: parent.width
            elide: Text.ElideRight
            color: "white"
            textFormat: Text.PlainText
            text: String(card.title)
        }
    }
}
)";

// Finds the picture by its `settled` property and not by name, so it serves both the browser's
// cards and the plain ones. The first descendant that has the property decides; a card with none
// counts as not settled.
bool pictureSettled(QQuickItem *card)
{
    const auto parts = card->findChildren<QQuickItem *>();
    for (QQuickItem *part : parts) {
        const QVariant settled = part->property("settled");
        // An item without the property returns an invalid variant, which tells "no such property"
        // from a value of false.
        if (settled.isValid())
            return settled.toBool();
    }
    return false;
}

// Whether every card in the viewport shows its picture.
bool visibleCardsDrawn(QQuickItem *grid, int *visible)
{
    auto *content = qvariant_cast<QQuickItem *>(grid->property("contentItem"));
    const double top = grid->property("contentY").toDouble();
    const double bottom = top + grid->height();
    int seen = 0;
    bool all = true;
    for (QQuickItem *card : content->childItems()) {
        // The content item can hold children other than cards, and cards that are hidden; neither
        // may hold up the result.
        if (!card->objectName().startsWith(QLatin1String("itemCard_")) || !card->isVisible())
            continue;
        if (card->y() + card->height() <= top || card->y() >= bottom)
            continue;
        ++seen;
        all = all && pictureSettled(card);
    }
    *visible = seen;
    // An empty viewport is not a finished one: until the first card exists the answer is false.
    return all && seen > 0;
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

    // Searched once, on picture 0, and used for all 200. The others differ in hue and noise, so
    // their sizes vary a little around the target, and the real average is printed.
    const int quality = qualityFor(30 * 1024);
    double averageBytes = 0;
    const QByteArray page = libraryFrame(200, quality, &averageBytes);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(1280, 800);
    QQmlComponent component(&engine);
    const bool plain = QCoreApplication::arguments().contains(QStringLiteral("--plain-cards"));
    component.setData(plain ? kPlainGrid : kGrid, QUrl(QStringLiteral("qrc:/bench/LibraryGrid.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *grid = qobject_cast<QQuickItem *>(root.get());
    if (!grid) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    grid->setParentItem(window.contentItem());
    grid->setSize(window.size());
    window.show();
    // The empty window is drawn once beforehand, so that its setup is not counted as part of the
    // page's first paint.
    frame(window);

    QElapsedTimer t;
    t.start();
    dispatcher.dispatch(page);
    const double apply = msSince(t);
    // The frame's own time plus the dispatch before it gives the time from arrival to first paint.
    const double firstPaint = frame(window) + apply;
    std::vector<double> loadFrames;
    int visible = 0;
    // The first paint is not in `loadFrames`. If every visible picture is settled by then, the
    // list stays empty and the worst frame is reported as 0. The 20 second limit ends the wait for
    // a picture that never settles.
    while (!visibleCardsDrawn(grid, &visible) && msSince(t) < 20000)
        loadFrames.push_back(frame(window));
    const double allDrawn = msSince(t);
    const double worstWhileLoading = loadFrames.empty() ? 0 : *std::max_element(loadFrames.begin(), loadFrames.end());

    // Scrolling down at 30 px a frame (1800 px a second at 60 frames a second), then back up.
    std::vector<double> frames;
    double events = 0;
    double worstEvents = 0;
    double cpu = 0;
    std::vector<double> cpuFrames;
    // Content height less viewport height: the offset that shows the last row at the bottom.
    const double end = grid->property("contentHeight").toDouble() - grid->height();
    for (double y = 0; y < end; y += 30) {
        frames.push_back(frame(
            window, [&] { grid->setProperty("contentY", y + 30); }, &events, &cpu));
        // `events` and `cpu` are overwritten by each frame, so they are taken over before the next
        // one.
        worstEvents = std::max(worstEvents, events);
        cpuFrames.push_back(cpu);
    }
    for (double y = end; y > 0; y -= 30) {
        // The clamp makes the last step stop at 0 when the distance is not a multiple of 30.
        frames.push_back(frame(
            window, [&] { grid->setProperty("contentY", std::max(0.0, y - 30)); }, &events, &cpu));
        worstEvents = std::max(worstEvents, events);
        cpuFrames.push_back(cpu);
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    // Sorted apart from the wall times, so the two percentiles may come from different frames.
    std::sort(cpuFrames.begin(), cpuFrames.end());

    std::printf("200-item library page (%s), thumbnails of %.1f KB on average (JPEG quality %d), frame of %.1f MB\n",
                plain ? "picture and title only" : "the browser's cards", averageBytes / 1024, quality,
                page.size() / 1048576.0);
    std::printf("  apply the frame (read, store the page):            %8.2f ms\n", apply);
    std::printf("  frame arrival to first paint:                      %8.2f ms\n", firstPaint);
    std::printf("  frame arrival to all %2d visible cards drawn:       %8.2f ms (%zu frames, worst %.2f ms)\n", visible,
                allDrawn, loadFrames.size(), worstWhileLoading);
    std::printf("scrolling through the page and back, %zu frames:\n", frames.size());
    std::printf("  median frame %8.2f ms, 95th percentile %8.2f ms, longest stall %8.2f ms\n",
                sorted[sorted.size() / 2], sorted[sorted.size() * 95 / 100], sorted.back());
    std::printf("  the same in processor time of the interface thread: median %8.2f ms, 95th percentile %8.2f ms, "
                "longest %8.2f ms\n",
                cpuFrames[cpuFrames.size() / 2], cpuFrames[cpuFrames.size() * 95 / 100], cpuFrames.back());
    std::printf("  longest event handling before a render (scroll, new cards, pictures): %8.2f ms\n", worstEvents);
    std::printf("  pictures decoded: %d\n", Base64ImageStore::decodeCount());

    // What a new card costs the interface thread for its picture: naming it by its content.
    const QString text = QString::fromLatin1(thumbnail(7, quality).toBase64());
    t.restart();
    // The same text is shared 200 times and the total divided by 200, as a single call is too
    // short to time well.
    for (int i = 0; i < 200; ++i)
        Base64ImageStore::share(text.toLatin1());
    std::printf("  keying one thumbnail's text on the interface thread: %6.3f ms\n", msSince(t) / 200);
    // The grid is bound to controllers in the registry, so it is destroyed before the registry is
    // cleared.
    root.reset();
    registry.clear();
    return 0;
}
