#pragma once

#include <QObject>

class QQuickItem;

// Waits for drawn frames in QML tests. A frame polishes every layout and view of its window,
// so after one the geometry of what the test made is final. The wait asks for the frame
// itself: a window with nothing to redraw would otherwise never draw one.
// QML sees it as the singleton TestFrames (import TestSupport).
class TestFrames : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the item's window drew a frame, begun after this call, within the time.
    Q_INVOKABLE bool waitForNext(QQuickItem *item, int timeoutMs = 5000);
};
