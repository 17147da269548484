/*
 * Requests a repaint of an item's window and runs the event loop until that window has swapped a
 * frame or the time is up.
 */
#include "TestFrames.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <memory>

bool TestFrames::waitForNext(QQuickItem *item, int timeoutMs)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window) {
        qWarning("TestFrames.waitForNext: the item is in no window");
        return false;
    }
    // A threaded render loop swaps on its own thread.
    auto swapped = std::make_shared<std::atomic_bool>(false);
    // The lambda shares ownership of the flag, so a swap on the render thread never writes to a
    // dead local.
    const QMetaObject::Connection connection = connect(
        window, &QQuickWindow::frameSwapped, window, [swapped] { *swapped = true; }, Qt::DirectConnection);
    window->update();
    const bool drawn = QTest::qWaitFor([&swapped] { return swapped->load(); }, timeoutMs);
    disconnect(connection);
    return drawn;
}
