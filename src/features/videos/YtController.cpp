/*
 * Runs the online video search and acts on its results and on the player's download queue. A
 * request goes out through send; if that succeeds, awaitAnswer remembers its text and starts a
 * time limit. The answer arrives later through setSearchResults or appendSearchResults, which fill
 * the results model and end the wait. If the limit passes first, the remembered text stays
 * available to retrySearch. The download queue arrives separately through setDownloadList and is
 * split over four models.
 */
#include "features/videos/YtController.h"

#include "core/PlayerFeatures.h"
#include "features/library/SearchFilter.h"
#include "features/videos/VideoCommands.h"
#include "models/VariantCompare.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"

#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcVideos, "tuneloft.videos")

namespace tuneloft {

namespace {

RecordSchema downloadSchema()
{
    return {{{"url"}, {"title"}, {"thumbnail"}, {"durationtxt"}, {"percent_value"}, {"file_path"}}, {0}};
}

// A status that is missing or is not a list gives an empty list, so the matching model is emptied.
QVariantList entriesOf(const QVariantMap &queue, const char *status)
{
    const QVariant v = queue.value(QLatin1String(status));
    return v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList{};
}

QString downloadedTitle(const QString &title)
{
    return QStringLiteral("[Download] ") + title;
}

} // namespace

// Without Parts there is no send function, so a search or a download request returns false.
YtController::YtController(QObject *parent)
    : YtController(Parts{}, parent)
{
}

// The five models are children of this object, which therefore deletes them. Their pointers stay
// the same for its lifetime, as the CONSTANT properties require; only their contents change.
YtController::YtController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    // Random per process and free of double quotes (it travels between them).
    , m_searchResultKey(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_results(new PagedListModel(RecordSchema::videoResult(), this))
    , m_pending(new RecordListModel(downloadSchema(), this))
    , m_downloading(new RecordListModel(downloadSchema(), this))
    , m_downloaded(new RecordListModel(downloadSchema(), this))
    , m_failed(new RecordListModel(downloadSchema(), this))
{
    if (m_parts.features)
        connect(m_parts.features, &PlayerFeatures::localPlayAllowedChanged, this,
                &YtController::localPlayAllowedChanged);
    m_answerLimit.setSingleShot(true);
    m_answerLimit.setInterval(kAnswerTimeLimitMs);
    // m_awaited and m_awaitedMore are left as they are, since retrySearch needs them. A late
    // answer is still accepted and clears noAnswer again.
    connect(&m_answerLimit, &QTimer::timeout, this, [this] {
        m_results->setLoading(false);
        setMoreLoading(false);
        setNoAnswer(true);
    });
}

void YtController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

// A page without a result list is not the same as one with an empty list: both empty the model,
// but only the first makes a later appendSearchResults fail.
void YtController::setSearchResults(const YtItems &page)
{
    answered();
    m_hasResultList = page.result.has_value();
    m_results->setRecords(page.result.value_or(QVariantList{}));
    setHasMore(page.hasmore);
    setMoreLoading(false);
    if (!sameVariants(page.info, m_searchInfo)) {
        m_searchInfo = page.info;
        emit searchInfoChanged();
    }
}

// While a new search is awaited m_awaitedMore is false, so a late page for an earlier "More..."
// does not stop the new search's time limit.
bool YtController::appendSearchResults(const QVariantList &more, bool hasMore)
{
    // Only a first page answers a search.
    if (m_awaitedMore)
        answered();
    setMoreLoading(false);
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

void YtController::setMoreLoading(bool v)
{
    if (v == m_moreLoading)
        return;
    m_moreLoading = v;
    emit moreLoadingChanged();
}

void YtController::setNoAnswer(bool v)
{
    if (v == m_noAnswer)
        return;
    m_noAnswer = v;
    emit noAnswerChanged();
}

// Call this only after a successful send, or the screen would wait for an answer nobody was asked
// for. Starting the timer again restarts it, so each request gets the full limit.
void YtController::awaitAnswer(const QString &request, bool more)
{
    m_awaited = request;
    m_awaitedMore = more;
    setNoAnswer(false);
    if (more) {
        setMoreLoading(true);
    } else {
        // A new search makes an unanswered "More..." of the old one moot.
        setMoreLoading(false);
        m_results->setLoading(true);
    }
    m_answerLimit.start();
}

void YtController::answered()
{
    m_answerLimit.stop();
    m_awaited.clear();
    m_awaitedMore = false;
    setNoAnswer(false);
}

void YtController::clearDownloadOffer(int index)
{
    const QVariant result = m_results->get(index);
    if (result.typeId() != QMetaType::QVariantMap)
        return;
    // The record is replaced as a whole, so the changed key goes into a copy that keeps the other
    // values.
    QVariantMap entry = result.toMap();
    entry.insert(QStringLiteral("btn_ws_download"), false);
    m_results->setRecord(index, entry);
}

// DownloadListPoll asks every second, so the same queue often comes back; returning early spares
// the four models a refill. The signal comes last, when all the lists and isAdmin agree with the
// new queue.
void YtController::setDownloadList(const QVariantMap &queue)
{
    if (sameVariants(queue, m_downloadList.items))
        return;
    m_downloadList.items = queue;
    m_pending->setRecords(entriesOf(queue, "pending"));
    m_downloading->setRecords(entriesOf(queue, "downloading"));
    m_downloaded->setRecords(entriesOf(queue, "downloaded"));
    m_failed->setRecords(entriesOf(queue, "failed"));
    emit downloadListChanged();
}

bool YtController::localPlayAllowed() const
{
    return m_parts.features && m_parts.features->localPlayAllowed();
}

bool YtController::offersDownload(const QVariant &offer, const QVariant &duration)
{
    return YtDownloadItems::isTrue(offer) && duration.isValid() && !duration.isNull();
}

bool YtController::search()
{
    if (m_searchText.isEmpty())
        return false;
    // The filtered text goes back into the box before the request is built, so what is shown is
    // what was searched for.
    setSearchText(filterSearchText(m_searchText));
    const QString request = protocol::getYtData(m_searchText, m_searchResultKey);
    const bool sent = send(request);
    if (sent)
        awaitAnswer(request, false);
    return sent;
}

// A second tap is refused until m_moreLoading drops, which happens on an answer, on a new search
// or when the time limit passes.
bool YtController::more()
{
    if (m_searchText.isEmpty() || m_moreLoading)
        return false;
    setSearchText(filterSearchText(m_searchText));
    const QString request = protocol::getYtMoreData(m_searchText, m_searchResultKey);
    const bool sent = send(request);
    if (sent)
        awaitAnswer(request, true);
    return sent;
}

// Both conditions matter: noAnswer shows that the limit has passed, and m_awaited holds the text
// to repeat. A successful resend clears noAnswer and starts a new wait of the same kind.
bool YtController::retrySearch()
{
    if (!m_noAnswer || m_awaited.isEmpty())
        return false;
    const bool sent = send(m_awaited);
    if (sent)
        awaitAnswer(m_awaited, m_awaitedMore);
    return sent;
}

// Rows count from 0, so with 20 results row 19 is the last one accepted and row 20 is refused.
bool YtController::queue(int row, QueueAction::Action action)
{
    if (row < 0 || row >= m_results->rowCount())
        return false;
    return sendQueueAction(m_parts.send, action, protocol::kYtQueue, m_results->field(row, "url").toString(),
                           m_results->field(row, "title").toString());
}

// The offer is checked again here, so a row whose offer was cleared by an earlier request is
// refused. Without AppSettings the keys come from a default Settings.
bool YtController::download(int row)
{
    if (row < 0 || row >= m_results->rowCount())
        return false;
    const QVariant duration = m_results->field(row, "durationtxt");
    if (!offersDownload(m_results->field(row, "btn_ws_download"), duration))
        return false;
    const Settings settings = m_parts.settings ? m_parts.settings->settings() : Settings{};
    const bool sent = send(protocol::ytDownload(
        m_results->field(row, "url").toString(), m_results->field(row, "title").toString(), duration.toString(),
        m_results->field(row, "thumbnail").toString(), settings.adminkey, settings.userkey));
    // Gone at once, so a second tap cannot ask twice.
    if (sent)
        clearDownloadOffer(row);
    return sent;
}

// The playback function receives the Yt screen's id along with the video, and is called before the
// shell switches to the player screen.
bool YtController::playLocal(int row)
{
    if (!localPlayAllowed() || row < 0 || row >= m_results->rowCount())
        return false;
    if (m_parts.playLocal)
        m_parts.playLocal(m_results->field(row, "url").toString(), m_results->field(row, "title").toString(),
                          ScreenTable::Yt);
    if (m_parts.shell)
        m_parts.shell->show(ScreenTable::OnlineVideo);
    return true;
}

void YtController::openDownloads()
{
    if (m_parts.shell)
        m_parts.shell->show(ScreenTable::YtDownload);
}

bool YtController::startDownload(const QString &url)
{
    return send(protocol::ytWsAdminDownload(url));
}

bool YtController::cancelDownload(const QString &url)
{
    const bool sent = send(protocol::ytWsAdminCancelDl(url));
    // Logged only when the send succeeded, and without the address.
    if (sent)
        qCInfo(lcVideos) << "asked the player to cancel a download";
    return sent;
}

// The file path takes the place of the url in the same queue commands, and the title is tagged:
// "Song" becomes "[Download] Song".
bool YtController::queueDownloaded(const QString &filePath, const QString &title, QueueAction::Action action)
{
    return sendQueueAction(m_parts.send, action, protocol::kYtQueue, filePath, downloadedTitle(title));
}

} // namespace tuneloft

#include "moc_YtController.cpp"
