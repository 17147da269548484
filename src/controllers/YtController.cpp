/*
 * Holds the video search state that QML binds to. Data arrives through the setters, which store it
 * and emit the matching change signal.
 */
#include "controllers/YtController.h"

#include <QUuid>

namespace tuneloft {

YtController::YtController(QObject *parent)
    : QObject(parent)
    // Random per process and free of double quotes (it travels between them).
    , m_searchResultKey(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

void YtController::setSearchText(const QString &text)
{
    // Equal text emits nothing, which keeps a two-way binding from looping.
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void YtController::setSearchResults(const QVariantMap &page)
{
    m_searchResults.items = page;
    emit searchResultsChanged();
}

bool YtController::appendSearchResults(const QVariantList &more, bool hasMore)
{
    if (!m_searchResults.appendResults(more, hasMore))
        return false;
    emit searchResultsChanged();
    return true;
}

void YtController::clearDownloadOffer(int index)
{
    const QString resultKey = QStringLiteral("result");
    QVariantList results = m_searchResults.items.value(resultKey).toList();
    // With three results, index 3 or -1 is ignored, as is an entry that is not a map.
    if (index < 0 || index >= results.size() || results.at(index).typeId() != QMetaType::QVariantMap)
        return;
    // toList and toMap gave copies, so the entry must go back into the list and the list into the
    // page. No signal is emitted here; refreshSearchResults does that.
    QVariantMap entry = results.at(index).toMap();
    entry.insert(QStringLiteral("btn_ws_download"), false);
    results[index] = entry;
    m_searchResults.items.insert(resultKey, results);
}

void YtController::setDownloadList(const QVariantMap &queue)
{
    m_downloadList.items = queue;
    emit downloadListChanged();
}

} // namespace tuneloft
