#pragma once

#include "core/Registry.h"
#include "features/videos/YtDownloadItems.h"
#include "features/videos/YtItems.h"
#include "models/PagedListModel.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Online video search: the search box, the results the player found and its download queue.
class YtController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(YtController)

    // Sent with every search so the player can keep this client's pages apart from others'.
    Q_PROPERTY(QString searchResultKey READ searchResultKey CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    // The results of the search, all pages received so far.
    Q_PROPERTY(tuneloft::PagedListModel *results READ results CONSTANT)
    // The player can deliver more results for the same search.
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
    // The other keys of the first page, as the player sent them.
    Q_PROPERTY(QVariantMap searchInfo READ searchInfo NOTIFY searchInfoChanged)
    Q_PROPERTY(tuneloft::YtDownloadItems downloadList READ downloadList NOTIFY downloadListChanged)

public:
    explicit YtController(QObject *parent);

    QString searchResultKey() const { return m_searchResultKey; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    PagedListModel *results() const { return m_results; }
    bool hasMore() const { return m_hasMore; }
    QVariantMap searchInfo() const { return m_searchInfo; }
    // A new first page replaces everything the player sent before.
    void setSearchResults(const YtItems &page);
    // More results of the same search; false (nothing changed) when the first page held
    // no result list.
    bool appendSearchResults(const QVariantList &more, bool hasMore);
    // After a download request: the result no longer offers a download.
    Q_INVOKABLE void clearDownloadOffer(int index);

    YtDownloadItems downloadList() const { return m_downloadList; }
    void setDownloadList(const QVariantMap &queue);

signals:
    void searchTextChanged();
    void hasMoreChanged();
    void searchInfoChanged();
    void downloadListChanged();

private:
    void setHasMore(bool v);

    const QString m_searchResultKey;
    QString m_searchText;
    PagedListModel *m_results;
    bool m_hasResultList = true;
    bool m_hasMore = false;
    QVariantMap m_searchInfo;
    YtDownloadItems m_downloadList;
};

} // namespace tuneloft
