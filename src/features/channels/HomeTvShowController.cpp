#include "features/channels/HomeTvShowController.h"

#include "models/VariantCompare.h"

namespace tuneloft {

HomeTvShowController::HomeTvShowController(QObject *parent)
    : QObject(parent)
    , m_channels(new PagedListModel(RecordSchema::channel(), this))
    , m_favChannelRecords(new PagedListModel(RecordSchema::channel(), this))
{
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
    emit channelFilesChanged();
}

void HomeTvShowController::setChannels(const QVariantList &channels)
{
    m_channels->setRecords(channels);
}

void HomeTvShowController::setFavChannelRecords(const QVariantList &records)
{
    m_favChannelRecords->setRecords(records);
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

} // namespace tuneloft
