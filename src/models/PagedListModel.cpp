/*
 * Merges a page report into the model: rows first, then the page numbers, then the two arrow flags
 * derived from them. Each signal goes out only when its value really changed.
 */
#include "models/PagedListModel.h"

namespace tuneloft {

PagedListModel::PagedListModel(RecordSchema schema, QObject *parent)
    : RecordListModel(std::move(schema), parent)
{
}

void PagedListModel::assign(int &member, std::optional<int> value, void (PagedListModel::*changed)())
{
    if (!value || *value == member)
        return;
    member = *value;
    emit(this->*changed)();
}

void PagedListModel::setPage(const ListPage &page)
{
    // Both flags depend on fields set below, so they are taken before and compared after. Going
    // from page 1 of 3 to page 2 of 3 signals only hasPreviousPage; hasNextPage stays true.
    const bool hadPrevious = hasPreviousPage();
    const bool hadNext = hasNextPage();
    if (page.items)
        setRecords(*page.items);
    assign(m_startIndex, page.startIndex, &PagedListModel::startIndexChanged);
    assign(m_pageSize, page.pageSize, &PagedListModel::pageSizeChanged);
    assign(m_currentPage, page.currentPage, &PagedListModel::currentPageChanged);
    assign(m_totalPages, page.totalPages, &PagedListModel::totalPagesChanged);
    if (hasPreviousPage() != hadPrevious)
        emit hasPreviousPageChanged();
    if (hasNextPage() != hadNext)
        emit hasNextPageChanged();
    // A report is the answer even when it carried no items.
    setLoading(false);
}

} // namespace tuneloft

#include "moc_PagedListModel.cpp"
