#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Tab moves through sibling items in the order they were made. A view that makes its entries
// in another order than it shows them (a row added later, in the middle) puts them back in
// the order shown with this.
class TabOrder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Places each item after the one before it in the list; null entries are skipped, and
    // only siblings are reordered.
    Q_INVOKABLE static void arrange(const QList<QQuickItem *> &items)
    {
        QQuickItem *previous = nullptr;
        for (QQuickItem *item : items) {
            if (!item)
                continue;
            if (previous && previous->parentItem() == item->parentItem())
                item->stackAfter(previous);
            previous = item;
        }
    }
};

} // namespace tuneloft
