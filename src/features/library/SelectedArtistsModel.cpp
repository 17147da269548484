/*
 * Keeps the picked artists in one flat list and shows it to views row by row. Adding, removing and
 * membership tests share one linear search on the id pair, which is what keeps a pair from being
 * held twice. Each change to the list sits between the begin and end calls that Qt's item models
 * require and is followed by countChanged, so views and count bindings stay in step.
 */
#include "features/library/SelectedArtistsModel.h"

#include "models/Artist.h"

namespace tuneloft {

int SelectedArtistsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant SelectedArtistsModel::data(const QModelIndex &index, int role) const
{
    // An index that is out of range, has a parent or belongs to another model yields an empty
    // value here, before at() could assert on the row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Pick &pick = m_picks.at(index.row());
    switch (role) {
    case ArtistIdRole:
        return pick.artistId;
    case ArtistNameRole:
        return pick.name;
    case ArtistPhotoRole:
        return pick.photo;
    case LibraryIdRole:
        return pick.libraryId;
    default:
        return {};
    }
}

QHash<int, QByteArray> SelectedArtistsModel::roleNames() const
{
    return {{ArtistIdRole, "artist_id"},
            {ArtistNameRole, "artist_name"},
            {ArtistPhotoRole, "artist_photo"},
            {LibraryIdRole, "libid"}};
}

qsizetype SelectedArtistsModel::indexOf(qint64 artistId, qint64 libraryId) const
{
    for (qsizetype i = 0; i < m_picks.size(); ++i) {
        if (m_picks.at(i).artistId == artistId && m_picks.at(i).libraryId == libraryId)
            return i;
    }
    return -1;
}

bool SelectedArtistsModel::add(const QVariant &artist)
{
    const Artist record(artist);
    const auto artistId = record.artistId();
    const auto libraryId = record.libraryId();
    // Both ids are optionals, so they are tested before contains() reads their values.
    if (!artistId || !libraryId || contains(*artistId, *libraryId))
        return false;
    // The count before the append is the new row's number: with two picks held, the third becomes
    // row 2.
    const int row = count();
    beginInsertRows({}, row, row);
    m_picks.append({*artistId, *libraryId, record.name(), record.photo()});
    endInsertRows();
    emit countChanged();
    return true;
}

bool SelectedArtistsModel::remove(qint64 artistId, qint64 libraryId)
{
    const qsizetype row = indexOf(artistId, libraryId);
    if (row < 0)
        return false;
    beginRemoveRows({}, int(row), int(row));
    m_picks.removeAt(row);
    endRemoveRows();
    emit countChanged();
    return true;
}

bool SelectedArtistsModel::contains(qint64 artistId, qint64 libraryId) const
{
    return indexOf(artistId, libraryId) >= 0;
}

QList<qint64> SelectedArtistsModel::artistIds(qint64 libraryId) const
{
    QList<qint64> ids;
    for (const Pick &pick : m_picks) {
        if (pick.libraryId == libraryId)
            ids.append(pick.artistId);
    }
    return ids;
}

void SelectedArtistsModel::clear()
{
    if (m_picks.isEmpty())
        return;
    // The range is inclusive: three picks go as rows 0 to 2. An empty list would give 0 to -1,
    // hence the return above.
    beginRemoveRows({}, 0, count() - 1);
    m_picks.clear();
    endRemoveRows();
    emit countChanged();
}

} // namespace tuneloft

#include "moc_SelectedArtistsModel.cpp"
