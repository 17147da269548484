/*
 * Keeps one frame laid over the control that has the window's focus. Entering a window makes watch
 * hook its signals and input events, and all of these end in follow, which works out the marked
 * item, its visible part and whether to show the frame. The last kind of input, key or pointer, is
 * remembered between calls and decides whether a mark is wanted at all.
 */
#include "ui/FocusFrame.h"

#include <QEvent>
#include <QQuickWindow>

namespace tuneloft {

FocusFrame::FocusFrame(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Matches m_shown, which starts false, so the first setShown(true) takes effect.
    setVisible(false);
}

FocusFrame::~FocusFrame()
{
    // Unhooks from the window while this is still a whole FocusFrame, so that no event or frame
    // signal reaches it half destroyed.
    watch(nullptr);
}

QQuickItem *FocusFrame::markedItem(QQuickItem *focused)
{
    // A list hands the focus on to its current entry: the stop is the list.
    while (focused && !focused->activeFocusOnTab())
        focused = focused->parentItem();
    if (!focused)
        return nullptr;
    // A list or grid marks its current entry; with none it marks itself.
    if (focused->inherits("QQuickItemView") || focused->inherits("QQuickPathView")) {
        // These view classes are not public in Qt, hence the lookups by class and property name.
        if (auto *current = focused->property("currentItem").value<QQuickItem *>())
            return current;
    }
    return focused;
}

QRectF FocusFrame::shownRect(const QQuickItem *item)
{
    // Intersecting leaves an empty rectangle once nothing is visible. An entry 40 high at y 380,
    // in a clipping list that ends at 400, gives a height of 20.
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->clip())
            rect &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
    }
    if (item->window())
        rect &= QRectF(QPointF(0, 0), item->window()->size());
    return rect;
}

void FocusFrame::itemChange(ItemChange change, const ItemChangeData &value)
{
    // The window is null when the item leaves its scene, which only unhooks the old one.
    if (change == ItemSceneChange)
        watch(value.window);
    QQuickItem::itemChange(change, value);
}

void FocusFrame::watch(QQuickWindow *window)
{
    if (m_window == window)
        return;
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!m_window)
        return;
    m_window->installEventFilter(this);
    m_connections << connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FocusFrame::follow);
    // Every frame drawn: the marked control may have moved (a list scrolled, a layout changed).
    m_connections << connect(m_window, &QQuickWindow::afterAnimating, this, &FocusFrame::follow);
    // The new window may already have a focused item, for which no change signal will come.
    follow();
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        const bool keyboard = event->type() == QEvent::KeyPress;
        const bool pointer = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
        // Only a switch between keys and pointer matters; a second key in a row changes nothing.
        // The event is just observed and still reaches its target.
        if ((keyboard || pointer) && keyboard != m_keyboard) {
            m_keyboard = keyboard;
            follow();
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

void FocusFrame::follow()
{
    QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    if (focused != m_focused) {
        // Drops the link to the item that had the focus before, or its entry changes would go on
        // calling follow.
        disconnect(m_currentItem);
        m_focused = focused;
        // A list's mark moves with its current entry, which it may make only once focused.
        if (focused && focused->metaObject()->indexOfSignal("currentItemChanged()") >= 0)
            m_currentItem = connect(focused, SIGNAL(currentItemChanged()), this, SLOT(follow()));
    }
    QQuickItem *marked = markedItem(focused);
    if (marked != m_marked) {
        m_marked = marked;
        emit markedChanged();
    }
    QRectF rect;
    // Without a parent the rectangle stays empty, so the early return below also guards the use of
    // parentItem() after it.
    if (m_keyboard && marked && marked->isVisible() && parentItem())
        rect = shownRect(marked);
    if (rect.width() < 1 || rect.height() < 1) {
        setShown(false);
        return;
    }
    const QRectF local = parentItem()->mapRectFromScene(rect);
    if (position() != local.topLeft())
        setPosition(local.topLeft());
    if (size() != local.size())
        setSize(local.size());
    setShown(true);
}

void FocusFrame::setShown(bool shown)
{
    // As follow runs on every frame, this keeps the signal to real changes.
    if (shown == m_shown)
        return;
    m_shown = shown;
    setVisible(shown);
    emit shownChanged();
}

} // namespace tuneloft
