#pragma once

#include "models/RecordListModel.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tuneloft {

// One page of a paged list as the player reported it. A field the report did not carry (or
// that came after a faulty one) is unset, and the model keeps what it held for it.
struct ListPage
{
    std::optional<QVariantList> items;
    std::optional<int> startIndex;
    std::optional<int> pageSize;
    std::optional<int> currentPage;
    std::optional<int> totalPages;
};

// The page the player sent last of a list it serves page by page (library items, artists,
// favourites, channels, video search results); lists the player sends whole leave the
// page fields as they are.
class PagedListModel : public RecordListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists belong to their controllers")
    Q_PROPERTY(int startIndex READ startIndex NOTIFY startIndexChanged)
    Q_PROPERTY(int pageSize READ pageSize NOTIFY pageSizeChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY totalPagesChanged)
    // What the page switcher's arrows offer.
    Q_PROPERTY(bool hasPreviousPage READ hasPreviousPage NOTIFY hasPreviousPageChanged)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY hasNextPageChanged)

public:
    explicit PagedListModel(RecordSchema schema, QObject *parent = nullptr);

    int startIndex() const { return m_startIndex; }
    int pageSize() const { return m_pageSize; }
    int currentPage() const { return m_currentPage; }
    int totalPages() const { return m_totalPages; }
    bool hasPreviousPage() const { return m_currentPage >= 2; }
    bool hasNextPage() const { return m_totalPages >= m_currentPage + 1; }

    // Items first, then start index, page size, current page, total pages.
    void setPage(const ListPage &page);

signals:
    void startIndexChanged();
    void pageSizeChanged();
    void currentPageChanged();
    void totalPagesChanged();
    void hasPreviousPageChanged();
    void hasNextPageChanged();

private:
    void assign(int &member, std::optional<int> value, void (PagedListModel::*changed)());

    int m_startIndex = 0;
    int m_pageSize = 0;
    int m_currentPage = 1;
    int m_totalPages = 0;
};

} // namespace tuneloft
