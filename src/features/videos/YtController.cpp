#include "features/videos/YtController.h"

#include "models/VariantCompare.h"

#include <QUuid>

namespace tuneloft {

YtController::YtController(QObject *parent)
    : QObject(parent)
    // Random per process and free of double quotes (it travels between them).
    , m_searchResultKey(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_results(new PagedListModel(RecordSchema::videoResult(), this))
{
}

void YtController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void YtController::setSearchResults(const YtItems &page)
{
    m_hasResultList = page.result.has_value();
    m_results->setRecords(page.result.value_or(QVariantList{}));
    setHasMore(page.hasmore);
    if (!sameVariants(page.info, m_searchInfo)) {
        m_searchInfo = page.info;
        emit searchInfoChanged();
    }
}

bool YtController::appendSearchResults(const QVariantList &more, bool hasMore)
{
    if (!m_hasResultList)
        return false;
    m_results->appendRecords(more);
    setHasMore(hasMore);
    return true;
}

void YtController::setHasMore(bool v)
{
    if (v == m_hasMore)
        return;
    m_hasMore = v;
    emit hasMoreChanged();
}

void YtController::clearDownloadOffer(int index)
{
    const QVariant result = m_results->get(index);
    if (result.typeId() != QMetaType::QVariantMap)
        return;
    QVariantMap entry = result.toMap();
    entry.insert(QStringLiteral("btn_ws_download"), false);
    m_results->setRecord(index, entry);
}

void YtController::setDownloadList(const QVariantMap &queue)
{
    if (sameVariants(queue, m_downloadList.items))
        return;
    m_downloadList.items = queue;
    emit downloadListChanged();
}

} // namespace tuneloft
