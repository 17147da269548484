/*
 * Passes through only the source rows whose library id equals the one set, and none while no id is
 * set.
 */
#include "features/library/LibraryArtistsModel.h"

#include "features/library/SelectedArtistsModel.h"

namespace tuneloft {

void LibraryArtistsModel::setLibraryId(std::optional<qint64> libraryId)
{
    if (libraryId == m_libraryId)
        return;
    m_libraryId = libraryId;
    // Rows were judged against the old id, so without this the view would keep showing the
    // previous library's picks.
    invalidateFilter();
}

bool LibraryArtistsModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_libraryId)
        return false;
    const QModelIndex pick = sourceModel()->index(sourceRow, 0, sourceParent);
    return pick.data(SelectedArtistsModel::LibraryIdRole).toLongLong() == *m_libraryId;
}

} // namespace tuneloft

#include "moc_LibraryArtistsModel.cpp"
