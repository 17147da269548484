#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/channels/LocalPlayback.h"
#include "features/videos/YtDownloadItems.h"
#include "features/videos/YtItems.h"
#include "models/PagedListModel.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class AppSettings;
class PlayerFeatures;
class ShellController;

// Online video search: the search box, the results the player found and its download queue,
// and what can be done with a result or a queued download.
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
    // "More..." was asked for and is not answered yet.
    Q_PROPERTY(bool moreLoading READ moreLoading NOTIFY moreLoadingChanged)
    // The last search (or "More...") got no answer within the time limit; retrySearch() asks
    // again, and any answer clears it.
    Q_PROPERTY(bool noAnswer READ noAnswer NOTIFY noAnswerChanged)
    // The other keys of the first page, as the player sent them.
    Q_PROPERTY(QVariantMap searchInfo READ searchInfo NOTIFY searchInfoChanged)
    Q_PROPERTY(tuneloft::YtDownloadItems downloadList READ downloadList NOTIFY downloadListChanged)
    // The queue's four lists; roles url, title, thumbnail, durationtxt, percent_value, file_path.
    Q_PROPERTY(tuneloft::RecordListModel *pending READ pending CONSTANT)
    Q_PROPERTY(tuneloft::RecordListModel *downloading READ downloading CONSTANT)
    Q_PROPERTY(tuneloft::RecordListModel *downloaded READ downloaded CONSTANT)
    Q_PROPERTY(tuneloft::RecordListModel *failed READ failed CONSTANT)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY downloadListChanged)
    Q_PROPERTY(bool localPlayAllowed READ localPlayAllowed NOTIFY localPlayAllowedChanged)

public:
    // The player searches online, which takes a few seconds; a player that stays silent this
    // long is not going to answer.
    static constexpr int kAnswerTimeLimitMs = 15000;

    struct Parts
    {
        SendCommand send;
        ShellController *shell = nullptr;
        AppSettings *settings = nullptr;
        PlayerFeatures *features = nullptr;
        LocalPlayback playLocal;
    };

    explicit YtController(QObject *parent);
    YtController(Parts parts, QObject *parent);

    QString searchResultKey() const { return m_searchResultKey; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    PagedListModel *results() const { return m_results; }
    bool hasMore() const { return m_hasMore; }
    bool moreLoading() const { return m_moreLoading; }
    bool noAnswer() const { return m_noAnswer; }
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
    RecordListModel *pending() const { return m_pending; }
    RecordListModel *downloading() const { return m_downloading; }
    RecordListModel *downloaded() const { return m_downloaded; }
    RecordListModel *failed() const { return m_failed; }
    bool isAdmin() const { return m_downloadList.isadmin(); }
    bool localPlayAllowed() const;

    // A result offers a download when the player says so and it is no live stream.
    Q_INVOKABLE static bool offersDownload(const QVariant &offer, const QVariant &duration);

    // Enter or the search icon: the box's text without the characters the player cannot take
    // goes back into the box and out as a first-page search. False when nothing was sent.
    Q_INVOKABLE bool search();
    // "More...": ignored while the previous one is unanswered.
    Q_INVOKABLE bool more();
    // After no answer: the same request again, byte for byte.
    Q_INVOKABLE bool retrySearch();
    // Tests shorten it from C++; screens have no say in it.
    void setAnswerTimeLimitMs(int ms) { m_answerLimit.setInterval(ms); }
    // Queues a result on the player.
    Q_INVOKABLE bool queue(int row, tuneloft::QueueAction::Action action);
    // Asks the player to download a result; once sent, the result offers no second download.
    Q_INVOKABLE bool download(int row);
    Q_INVOKABLE bool playLocal(int row);
    // The download queue's screen; its list is asked for while it shows.
    Q_INVOKABLE void openDownloads();

    // The queue's admin commands, by the entry's address.
    Q_INVOKABLE bool startDownload(const QString &url);
    Q_INVOKABLE bool cancelDownload(const QString &url);
    // A downloaded file queued on the player.
    Q_INVOKABLE bool queueDownloaded(const QString &filePath, const QString &title,
                                     tuneloft::QueueAction::Action action);

signals:
    void searchTextChanged();
    void hasMoreChanged();
    void moreLoadingChanged();
    void noAnswerChanged();
    void searchInfoChanged();
    void downloadListChanged();
    void localPlayAllowedChanged();

private:
    void setHasMore(bool v);
    void setMoreLoading(bool v);
    void setNoAnswer(bool v);
    // A search or "More..." went out: wait for its answer, showing that it is on its way.
    void awaitAnswer(const QString &request, bool more);
    void answered();
    bool send(const QString &text) const { return m_parts.send && m_parts.send(text); }

    Parts m_parts;
    const QString m_searchResultKey;
    QString m_searchText;
    PagedListModel *m_results;
    bool m_hasResultList = true;
    bool m_hasMore = false;
    bool m_moreLoading = false;
    bool m_noAnswer = false;
    QTimer m_answerLimit;
    // What the answer is awaited for, to send again on retry.
    QString m_awaited;
    bool m_awaitedMore = false;
    QVariantMap m_searchInfo;
    YtDownloadItems m_downloadList;
    RecordListModel *m_pending;
    RecordListModel *m_downloading;
    RecordListModel *m_downloaded;
    RecordListModel *m_failed;
};

} // namespace tuneloft
