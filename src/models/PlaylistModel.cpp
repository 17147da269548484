/*
 * Serves the current playlist to views row by row and tracks the playing position beside it. New
 * items replace the old ones in one model reset, while the position is set separately and setItems
 * does not touch it. A position set without notice stays unannounced until refresh signals it.
 */
#include "models/PlaylistModel.h"

namespace tuneloft {

PlaylistModel::PlaylistModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PlaylistModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant PlaylistModel::data(const QModelIndex &index, int role) const
{
    // Rejects rows outside the list before at() below, which requires a valid position.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PlaylistItem &item = m_playlist.items.at(index.row());
    switch (role) {
    case FileIdRole:
        return item.fileid;
    case Qt::DisplayRole:
    case TitleRole:
        return item.title;
    case FilePathRole:
        return item.filepath;
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaylistModel::roleNames() const
{
    return {{FileIdRole, "fileid"}, {TitleRole, "title"}, {FilePathRole, "filepath"}};
}

void PlaylistModel::setCurrentIndex(int index, bool notify)
{
    if (index == m_playlist.currentIndex)
        return;
    m_playlist.currentIndex = index;
    if (notify)
        emit currentIndexChanged();
}

void PlaylistModel::setItems(QList<PlaylistItem> items)
{
    // Clearing an empty playlist resets nothing, so views are not disturbed.
    if (items.isEmpty() && m_playlist.items.isEmpty())
        return;
    const bool countChanges = items.size() != m_playlist.items.size();
    // A new playlist from the player rarely shares rows with the old one; a reset is the
    // cheapest honest update.
    beginResetModel();
    m_playlist.items = std::move(items);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

PlaylistItem PlaylistModel::get(int row) const
{
    // An invalid row gives a default item, so callers may pass an index that points at no row.
    return row >= 0 && row < count() ? m_playlist.items.at(row) : PlaylistItem{};
}

void PlaylistModel::refresh()
{
    // Raised before the signals, so that handlers already read the new revision.
    ++m_revision;
    emit currentIndexChanged();
    emit refreshed();
}

} // namespace tuneloft
