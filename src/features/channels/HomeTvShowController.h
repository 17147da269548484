#pragma once

#include "core/Registry.h"
#include "models/PagedListModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The channel browser's state: the player's channel files and the channels of the opened
// group, which file and group are shown, and the search box.
class HomeTvShowController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(HomeTvShowController)

    Q_PROPERTY(
        QString channelSearchText READ channelSearchText WRITE setChannelSearchText NOTIFY channelSearchTextChanged)
    Q_PROPERTY(int currentFileIndex READ currentFileIndex WRITE setCurrentFileIndex NOTIFY currentFileIndexChanged)
    // -1: no group opened
    Q_PROPERTY(
        int selectedGroupIndex READ selectedGroupIndex WRITE setSelectedGroupIndex NOTIFY selectedGroupIndexChanged)
    Q_PROPERTY(QString lastChannelQuery READ lastChannelQuery WRITE setLastChannelQuery NOTIFY lastChannelQueryChanged)
    // Maps of filename and groupdata ([group name, channel count] lists).
    Q_PROPERTY(QVariantList channelFiles READ channelFiles NOTIFY channelFilesChanged)
    // Channel records of the opened group: [logo address, name, stream address].
    Q_PROPERTY(tuneloft::PagedListModel *channels READ channels CONSTANT)
    // The favourite channels, as channel records.
    Q_PROPERTY(tuneloft::PagedListModel *favChannelRecords READ favChannelRecords CONSTANT)
    // The groups of the current file are listed instead of the channel grid.
    Q_PROPERTY(bool groupListShown READ groupListShown WRITE setGroupListShown NOTIFY groupListShownChanged)
    Q_PROPERTY(bool searchShown READ searchShown WRITE setSearchShown NOTIFY searchShownChanged)

public:
    explicit HomeTvShowController(QObject *parent);

    QString channelSearchText() const { return m_channelSearchText; }
    void setChannelSearchText(const QString &text);
    int currentFileIndex() const { return m_currentFileIndex; }
    void setCurrentFileIndex(int index);
    int selectedGroupIndex() const { return m_selectedGroupIndex; }
    void setSelectedGroupIndex(int index);
    QString lastChannelQuery() const { return m_lastChannelQuery; }
    void setLastChannelQuery(const QString &text);
    QVariantList channelFiles() const { return m_channelFiles; }
    void setChannelFiles(const QVariantList &files);
    Q_INVOKABLE void refreshChannelFiles() { emit channelFilesChanged(); }
    PagedListModel *channels() const { return m_channels; }
    Q_INVOKABLE void setChannels(const QVariantList &channels);
    PagedListModel *favChannelRecords() const { return m_favChannelRecords; }
    Q_INVOKABLE void setFavChannelRecords(const QVariantList &records);
    bool groupListShown() const { return m_groupListShown; }
    void setGroupListShown(bool v);
    bool searchShown() const { return m_searchShown; }
    void setSearchShown(bool v);

signals:
    void channelSearchTextChanged();
    void currentFileIndexChanged();
    void selectedGroupIndexChanged();
    void lastChannelQueryChanged();
    void channelFilesChanged();
    void groupListShownChanged();
    void searchShownChanged();

private:
    QString m_channelSearchText;
    int m_currentFileIndex = 0;
    int m_selectedGroupIndex = 0;
    QString m_lastChannelQuery;
    QVariantList m_channelFiles;
    PagedListModel *m_channels;
    PagedListModel *m_favChannelRecords;
    bool m_groupListShown = true;
    bool m_searchShown = false;
};

} // namespace tuneloft
