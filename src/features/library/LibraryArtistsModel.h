#pragma once

#include <QSortFilterProxyModel>

#include <optional>

namespace tuneloft {

// The picks of one library, in the order picked: a live view of the selected artists that
// follows each pick and drop row by row.
class LibraryArtistsModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Unset: no library, no picks.
    void setLibraryId(std::optional<qint64> libraryId);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    std::optional<qint64> m_libraryId;
};

} // namespace tuneloft
