#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Follows the window's keyboard focus: the item lays itself over the focused control (over a
// list's or grid's current entry when the view has the focus), cut to what its clipping
// parents show, so that one mark drawn inside it serves every control of the window, popups
// included. It shows only while the keyboard is in use: a tap or click hides it until the
// next key.
class FocusFrame : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The control (or entry) marked, null when none.
    Q_PROPERTY(QQuickItem *marked READ marked NOTIFY markedChanged)

public:
    explicit FocusFrame(QQuickItem *parent = nullptr);
    ~FocusFrame() override;

    bool shown() const { return m_shown; }
    QQuickItem *marked() const { return m_marked; }

    // What the focus mark of a focused item surrounds: a view's current entry, the control
    // itself, or null for an item that is not a stop of the Tab chain (a screen's root).
    static QQuickItem *markedItem(QQuickItem *focused);
    // The part of item the window shows, in scene coordinates, after its clipping parents.
    static QRectF shownRect(const QQuickItem *item);

signals:
    void shownChanged();
    void markedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void follow();

private:
    void watch(QQuickWindow *window);
    void setShown(bool shown);

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_marked;
    QPointer<QQuickItem> m_focused;
    QMetaObject::Connection m_currentItem;
    QList<QMetaObject::Connection> m_connections;
    bool m_keyboard = false;
    bool m_shown = false;
};

} // namespace tuneloft
