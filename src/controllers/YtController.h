#pragma once

#include "core/Registry.h"
#include "models/YtDownloadItems.h"
#include "models/YtItems.h"

#include <QObject>
#include <QString>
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
    Q_PROPERTY(tuneloft::YtItems searchResults READ searchResults NOTIFY searchResultsChanged)
    Q_PROPERTY(tuneloft::YtDownloadItems downloadList READ downloadList NOTIFY downloadListChanged)

public:
    explicit YtController(QObject *parent);

    QString searchResultKey() const { return m_searchResultKey; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    YtItems searchResults() const { return m_searchResults; }
    // A new first page replaces everything the player sent before.
    void setSearchResults(const QVariantMap &page);
    // More results of the same search; false (nothing changed) when no result list is held.
    bool appendSearchResults(const QVariantList &more, bool hasMore);
    Q_INVOKABLE void refreshSearchResults() { emit searchResultsChanged(); }
    // After a download request: the result no longer offers a download. Shows at the next redraw.
    Q_INVOKABLE void clearDownloadOffer(int index);

    YtDownloadItems downloadList() const { return m_downloadList; }
    void setDownloadList(const QVariantMap &queue);

signals:
    void searchTextChanged();
    void searchResultsChanged();
    void downloadListChanged();

private:
    const QString m_searchResultKey;
    QString m_searchText;
    YtItems m_searchResults;
    YtDownloadItems m_downloadList;
};

} // namespace tuneloft
