/*
 * Keeps the state of the channel browser and sends its requests. A search asks for channel files,
 * whose answer comes back through setChannelFiles; the current file supplies the groups, and
 * opening one asks for its channels, which arrive through setChannels. Searching and stepping
 * change the local state right away and do not wait for the answer. The title, groups and arrows
 * depend on both the file list and the index, so a change of either refreshes the groups before
 * channelFilesChanged goes out.
 */
#include "features/channels/HomeTvShowController.h"

#include "core/PlayerFeatures.h"
#include "features/channels/ChannelCommands.h"
#include "features/playlist/PlaylistCommands.h"
#include "models/VariantCompare.h"
#include "protocol/Requests.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

#include <algorithm>

namespace tuneloft {

namespace {

RecordSchema groupSchema()
{
    return {{{"name", 0}, {"count", 1}}, {}};
}

QString queueTitle(const QString &name)
{
    return QStringLiteral("[TV Show] ") + name;
}

} // namespace

HomeTvShowController::HomeTvShowController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_groups(new RecordListModel(groupSchema(), this))
    , m_channels(new PagedListModel(RecordSchema::channel(), this))
{
    // The permission is held by PlayerFeatures, so its signal is passed on; without that object
    // localPlayAllowed is false.
    if (m_parts.features)
        connect(m_parts.features, &PlayerFeatures::localPlayAllowedChanged, this,
                &HomeTvShowController::localPlayAllowedChanged);
}

void HomeTvShowController::setChannelSearchText(const QString &text)
{
    if (text == m_channelSearchText)
        return;
    m_channelSearchText = text;
    emit channelSearchTextChanged();
}

void HomeTvShowController::setCurrentFileIndex(int index)
{
    if (index == m_currentFileIndex)
        return;
    m_currentFileIndex = index;
    emit currentFileIndexChanged();
    updateGroups();
    // The files are the same, but the title and the arrows depend on the index and notify through
    // this signal.
    emit channelFilesChanged();
}

void HomeTvShowController::setSelectedGroupIndex(int index)
{
    if (index == m_selectedGroupIndex)
        return;
    m_selectedGroupIndex = index;
    emit selectedGroupIndexChanged();
}

void HomeTvShowController::setLastChannelQuery(const QString &text)
{
    if (text == m_lastChannelQuery)
        return;
    m_lastChannelQuery = text;
    emit lastChannelQueryChanged();
}

void HomeTvShowController::setChannelFiles(const QVariantList &files)
{
    if (sameVariants(files, m_channelFiles))
        return;
    m_channelFiles = files;
    // A search may answer with fewer files than the one shown: the last one shows then.
    const int last = std::max(0, int(m_channelFiles.size()) - 1);
    // With the index at 4 and two files left, last is 1 and the index becomes 1; with no files it
    // becomes 0.
    if (m_currentFileIndex > last || m_currentFileIndex < 0) {
        m_currentFileIndex = std::clamp(m_currentFileIndex, 0, last);
        emit currentFileIndexChanged();
    }
    updateGroups();
    emit channelFilesChanged();
}

QVariantMap HomeTvShowController::currentFile() const
{
    // setCurrentFileIndex takes any index, so the range is checked here; outside it the empty map
    // gives no groups and an empty filename.
    if (m_currentFileIndex < 0 || m_currentFileIndex >= m_channelFiles.size())
        return {};
    return m_channelFiles.at(m_currentFileIndex).toMap();
}

QString HomeTvShowController::fileTitle() const
{
    if (m_channelFiles.isEmpty())
        return {};
    // For the second of three files, named news, index 1 gives "news [2/3] ".
    return currentFile().value(QStringLiteral("filename")).toString() + QStringLiteral(" [")
           + QString::number(m_currentFileIndex + 1) + QLatin1Char('/') + QString::number(m_channelFiles.size())
           + QStringLiteral("] ");
}

void HomeTvShowController::updateGroups()
{
    const QVariant groups = currentFile().value(QStringLiteral("groupdata"));
    // Missing or differently typed group data empties the model, so the groups of the previous
    // file do not stay.
    m_groups->setRecords(groups.typeId() == QMetaType::QVariantList ? groups.toList() : QVariantList{});
}

void HomeTvShowController::setChannels(const QVariantList &channels)
{
    m_channels->setRecords(channels);
}

void HomeTvShowController::setGroupListShown(bool v)
{
    if (v == m_groupListShown)
        return;
    m_groupListShown = v;
    emit groupListShownChanged();
}

void HomeTvShowController::setSearchShown(bool v)
{
    if (v == m_searchShown)
        return;
    m_searchShown = v;
    emit searchShownChanged();
}

bool HomeTvShowController::localPlayAllowed() const
{
    return m_parts.features && m_parts.features->localPlayAllowed();
}

bool HomeTvShowController::sendSearch(const QString &text)
{
    return m_parts.send && m_parts.send(protocol::getTvShowFile(text));
}

bool HomeTvShowController::submitSearch()
{
    const QString text = m_channelSearchText;
    if (text == m_lastChannelQuery)
        return false;
    const bool sent = sendSearch(text);
    setGroupListShown(true);
    setLastChannelQuery(text);
    // The channels shown belong to the old search, so they go while the group list is open.
    setChannels({});
    return sent;
}

bool HomeTvShowController::closeSearch()
{
    setChannelSearchText(QString());
    setSearchShown(false);
    return sendSearch(QString());
}

bool HomeTvShowController::stepFile(int step)
{
    // At index 2 of three files, a step of +1 gives 3 and is refused; at index 0, a step of -1
    // gives -1 and is refused too.
    const int target = m_currentFileIndex + step;
    if (m_channelFiles.isEmpty() || target < 0 || target >= m_channelFiles.size())
        return false;
    bool sent = false;
    if (m_channelSearchText != m_lastChannelQuery) {
        sent = sendSearch(m_channelSearchText);
        setLastChannelQuery(m_channelSearchText);
    }
    setCurrentFileIndex(target);
    setSelectedGroupIndex(-1);
    setChannels({});
    setGroupListShown(true);
    // Tells whether a search went out, not whether the file changed: a step with an unedited
    // search moves on and returns false.
    return sent;
}

bool HomeTvShowController::openGroup(int row)
{
    const QVariant group = m_groups->get(row);
    if (!group.isValid() || !m_parts.send)
        return false;
    setSelectedGroupIndex(row);
    setLastChannelQuery(m_channelSearchText);
    const QString file = currentFile().value(QStringLiteral("filename")).toString();
    const QString name = m_groups->field(row, "name").toString();
    const bool sent = m_parts.send(protocol::getTvShowItems(file, name, m_channelSearchText));
    // Loading is set only once the request went out; a failed send has no answer to wait for.
    if (sent)
        m_channels->setLoading(true);
    return sent;
}

bool HomeTvShowController::queue(const QString &stream, const QString &name, QueueAction::Action action)
{
    return sendQueueAction(m_parts.send, action, protocol::kStreamQueue, stream, queueTitle(name));
}

bool HomeTvShowController::playLocal(const QString &stream, const QString &name, int returnIndex)
{
    if (!localPlayAllowed())
        return false;
    // The stream is handed over before the video screen is shown.
    if (m_parts.playLocal)
        m_parts.playLocal(stream, name, returnIndex);
    if (m_parts.shell)
        m_parts.shell->show(ScreenTable::ChannelVideo);
    return true;
}

} // namespace tuneloft

#include "moc_HomeTvShowController.cpp"
