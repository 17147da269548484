/*
 * Serves the playlist to list views and fits each new list into the rows already there. The
 * player's lists enter through setPlayerItems(), which clips long titles; setItems() then pairs
 * old rows with new ones, and changedRoles() names what differs within a pair. The current index
 * is kept and announced apart from the rows, so either can change alone.
 */
#include "features/playlist/PlaylistModel.h"

#include "ui/DisplayText.h"

#include <algorithm>

namespace tuneloft {

namespace {

QList<int> changedRoles(const PlaylistItem &before, const PlaylistItem &after)
{
    QList<int> roles;
    if (before.fileid != after.fileid)
        roles << PlaylistModel::FileIdRole;
    // The title is served under two roles, and a view reading the one left out would keep the old
    // text.
    if (before.title != after.title)
        roles << Qt::DisplayRole << PlaylistModel::TitleRole;
    if (before.filepath != after.filepath)
        roles << PlaylistModel::FilePathRole;
    return roles;
}

} // namespace

PlaylistModel::PlaylistModel(QObject *parent)
    : InPlaceListModel(parent)
{
}

int PlaylistModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_playlist.items.size());
}

QVariant PlaylistModel::data(const QModelIndex &index, int role) const
{
    // Keeps an index of another model, or one past the end, away from at(), which requires a row
    // in range.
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

void PlaylistModel::setCurrentIndex(int index)
{
    if (index == m_playlist.currentIndex)
        return;
    m_playlist.currentIndex = index;
    emit currentIndexChanged();
}

void PlaylistModel::setItems(const QList<PlaylistItem> &items)
{
    // A file may be queued twice, so the file id alone does not name a row: rows are paired
    // by file id from both ends and by position in between.
    replaceRows(
        m_playlist.items, items, [](const PlaylistItem &a, const PlaylistItem &b) { return a.fileid == b.fileid; },
        changedRoles);
}

PlaylistItem PlaylistModel::get(int row) const
{
    // A row outside the list gives a blank item with file id 0, so the playlist's actions check
    // the range themselves before they use the result.
    return row >= 0 && row < count() ? m_playlist.items.at(row) : PlaylistItem{};
}

void PlaylistModel::setPlayerItems(const QList<PlaylistItem> &items)
{
    const auto tooLong = [](const PlaylistItem &i) { return i.title.size() > kMaxDisplayChars; };
    // With no overlong title the list goes on as it is, without a copy.
    if (std::none_of(items.cbegin(), items.cend(), tooLong)) {
        setItems(items);
        return;
    }
    // The caller's list is const, so titles are clipped in a copy; QList shares the data until the
    // loop below first writes to it.
    QList<PlaylistItem> shown = items;
    for (PlaylistItem &i : shown)
        i.title = clipForDisplay(i.title);
    setItems(shown);
}

} // namespace tuneloft

#include "moc_PlaylistModel.cpp"
