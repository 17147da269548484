/*
 * Runs the ask-and-answer cycle for one kind of folder. The calls that move about build a command
 * and pass it to request(), which sends it, marks the entries as loading and starts the time
 * limit. The wait then ends in one of three ways: show() brings the listing, the timer marks the
 * request unanswered, or linkLost() drops it.
 */
#include "features/files/FolderBrowser.h"

#include "features/files/FolderPath.h"

#include <QLoggingCategory>

namespace tuneloft {

Q_LOGGING_CATEGORY(lcFolders, "tuneloft.files.folders")

FolderBrowser::FolderBrowser(SendCommand send, const protocol::FolderCommands &commands, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_commands(commands)
    , m_entries(new FolderEntryModel(this))
{
    m_answerLimit.setSingleShot(true);
    m_answerLimit.setInterval(kAnswerTimeLimitMs);
    // m_request is kept on a timeout, which is what lets retry() send the same request again.
    connect(&m_answerLimit, &QTimer::timeout, this, [this] {
        qCWarning(lcFolders) << "the player did not answer a folder request";
        m_entries->setLoading(false);
        setUnanswered(true);
    });
}

void FolderBrowser::show(const QString &root, const QList<FolderEntryModel::Entry> &entries)
{
    m_answerLimit.stop();
    setUnanswered(false);
    m_entries->setEntries(entries);
    // The entries are already replaced when rootChanged goes out, so a listener sees the new root
    // with its own listing.
    if (root != m_root) {
        m_root = root;
        emit rootChanged();
    }
}

bool FolderBrowser::upShown() const
{
    return FolderPath::hasParent(m_root);
}

bool FolderBrowser::goUp()
{
    return upShown() && request(m_commands.up(m_root));
}

bool FolderBrowser::openFolder(int row)
{
    const FolderEntryModel::Entry *e = entry(row);
    return e && e->folder && request(m_commands.dir(m_root, e->name));
}

bool FolderBrowser::openTop()
{
    return request(m_commands.top());
}

bool FolderBrowser::retry()
{
    return request(m_request.isEmpty() ? m_commands.top() : m_request);
}

void FolderBrowser::screenShown()
{
    if (m_unanswered)
        retry();
}

void FolderBrowser::linkLost()
{
    m_answerLimit.stop();
    m_entries->setLoading(false);
    setUnanswered(false);
}

bool FolderBrowser::request(const QString &text)
{
    // A request that could not be sent changes nothing: an earlier wait, its timer and m_request
    // all carry on.
    if (!m_send || !m_send(text))
        return false;
    // From retry(), text can be m_request itself; assigning a QString to itself is harmless.
    m_request = text;
    setUnanswered(false);
    m_entries->setLoading(true);
    // Starting a running timer begins it anew, so each request gets the full limit.
    m_answerLimit.start();
    return true;
}

void FolderBrowser::setUnanswered(bool unanswered)
{
    if (unanswered == m_unanswered)
        return;
    m_unanswered = unanswered;
    emit unansweredChanged();
}

} // namespace tuneloft
