#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QThreadPool>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <utility>

namespace tuneloft {

// A list model that is handed whole new lists (the player always sends a list in full) but
// tells its views only what changed, so that a view keeps its delegates and scroll position.
class InPlaceListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // True from a query until its answer (or a failure) arrives: views show "Loading…" then,
    // and their empty text only once it is false.
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    // Past this many rows (old and new together) a new list replaces the old one in one reset:
    // comparing row by row would hold the interface for a frame or more, and no view keeps its
    // place in a list that long anyway.
    static constexpr qsizetype kInPlaceRowLimit = 50000;

    int count() const { return rowCount(); }

    bool loading() const { return m_loading; }
    // Set when a query goes out; the model clears it when the answer is handed over.
    void setLoading(bool loading)
    {
        if (loading == m_loading)
            return;
        m_loading = loading;
        emit loadingChanged();
    }

signals:
    void countChanged();
    void loadingChanged();

protected:
    // Moves `rows` to `next`. Rows are paired by identity from both ends (sameRow); what is
    // left in the middle is paired by position, and the surplus is removed or inserted there.
    // Paired rows that differ get one dataChanged with the roles changedRoles names (empty:
    // equal); consecutive rows with the same roles share one signal.
    template <class Row, class SameRow, class ChangedRoles>
    void replaceRows(QList<Row> &rows, const QList<Row> &next, SameRow sameRow, ChangedRoles changedRoles)
    {
        const qsizetype oldCount = rows.size();
        const qsizetype newCount = next.size();
        if (oldCount + newCount > kInPlaceRowLimit) {
            beginResetModel();
            QList<Row> old = std::exchange(rows, next);
            endResetModel();
            // Freeing a long list row by row is work of its own: done away from the interface.
            if (old.isDetached())
                QThreadPool::globalInstance()->start([old = std::move(old)]() mutable { old.clear(); });
            if (oldCount != newCount)
                emit countChanged();
            return;
        }
        const qsizetype shorter = std::min(oldCount, newCount);
        qsizetype head = 0;
        while (head < shorter && sameRow(rows.at(head), next.at(head)))
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head && sameRow(rows.at(oldCount - 1 - tail), next.at(newCount - 1 - tail)))
            ++tail;
        const qsizetype oldMiddle = oldCount - head - tail;
        const qsizetype newMiddle = newCount - head - tail;
        const qsizetype edge = head + std::min(oldMiddle, newMiddle);
        // Rows just inserted are copies of `next`: comparing them again is wasted work, and on a
        // large first list it is most of the time spent.
        const qsizetype insertedEnd = newMiddle > oldMiddle ? edge + (newMiddle - oldMiddle) : edge;

        if (oldMiddle > newMiddle) {
            beginRemoveRows({}, int(edge), int(edge + oldMiddle - newMiddle - 1));
            rows.remove(edge, oldMiddle - newMiddle);
            endRemoveRows();
        } else if (newMiddle > oldMiddle) {
            beginInsertRows({}, int(edge), int(edge + newMiddle - oldMiddle - 1));
            QList<Row> merged;
            merged.reserve(newCount);
            merged.append(rows.first(edge));
            merged.append(next.sliced(edge, newMiddle - oldMiddle));
            merged.append(rows.sliced(edge));
            rows = std::move(merged);
            endInsertRows();
        }

        qsizetype runStart = -1;
        QList<int> runRoles;
        const auto flush = [&](qsizetype end) {
            if (runStart >= 0)
                emit dataChanged(index(int(runStart)), index(int(end - 1)), runRoles);
            runStart = -1;
        };
        for (qsizetype i = 0; i < newCount; ++i) {
            if (i == edge && insertedEnd > edge) {
                flush(i);
                i = insertedEnd - 1;
                continue;
            }
            QList<int> roles = changedRoles(rows.at(i), next.at(i));
            if (roles.isEmpty() || roles != runRoles)
                flush(i);
            if (roles.isEmpty())
                continue;
            rows[i] = next.at(i);
            if (runStart < 0) {
                runStart = i;
                runRoles = std::move(roles);
            }
        }
        flush(newCount);

        if (oldCount != newCount)
            emit countChanged();
    }

private:
    bool m_loading = false;
};

} // namespace tuneloft
