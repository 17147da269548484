#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/channels/LocalPlayback.h"
#include "models/PagedListModel.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class FavouriteChannels;
class PlayerFeatures;
class ShellController;

// The channel browser's state: the player's channel files and the channels of the opened
// group, which file and group are shown, and the search box; and what can be done with a
// channel.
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
    // The current file: its title ("name [2/3] "), its groups and where the arrows lead.
    Q_PROPERTY(QString fileTitle READ fileTitle NOTIFY channelFilesChanged)
    Q_PROPERTY(bool canStepBack READ canStepBack NOTIFY channelFilesChanged)
    Q_PROPERTY(bool canStepForward READ canStepForward NOTIFY channelFilesChanged)
    // Roles name and count.
    Q_PROPERTY(tuneloft::RecordListModel *groups READ groups CONSTANT)
    // Channel records of the opened group: [logo address, name, stream address].
    Q_PROPERTY(tuneloft::PagedListModel *channels READ channels CONSTANT)
    // The groups of the current file are listed instead of the channel grid.
    Q_PROPERTY(bool groupListShown READ groupListShown WRITE setGroupListShown NOTIFY groupListShownChanged)
    Q_PROPERTY(bool searchShown READ searchShown WRITE setSearchShown NOTIFY searchShownChanged)
    // The player lets this device play its streams.
    Q_PROPERTY(bool localPlayAllowed READ localPlayAllowed NOTIFY localPlayAllowedChanged)

public:
    struct Parts
    {
        SendCommand send;
        ShellController *shell = nullptr;
        PlayerFeatures *features = nullptr;
        LocalPlayback playLocal;
    };

    HomeTvShowController(Parts parts, QObject *parent);

    QString channelSearchText() const { return m_channelSearchText; }
    void setChannelSearchText(const QString &text);
    int currentFileIndex() const { return m_currentFileIndex; }
    void setCurrentFileIndex(int index);
    int selectedGroupIndex() const { return m_selectedGroupIndex; }
    void setSelectedGroupIndex(int index);
    QString lastChannelQuery() const { return m_lastChannelQuery; }
    void setLastChannelQuery(const QString &text);
    QVariantList channelFiles() const { return m_channelFiles; }
    // A shorter list brings the file index back into it.
    void setChannelFiles(const QVariantList &files);
    QString fileTitle() const;
    bool canStepBack() const { return !m_channelFiles.isEmpty() && m_currentFileIndex - 1 >= 0; }
    bool canStepForward() const
    {
        return !m_channelFiles.isEmpty() && m_currentFileIndex + 1 < int(m_channelFiles.size());
    }
    RecordListModel *groups() const { return m_groups; }
    PagedListModel *channels() const { return m_channels; }
    Q_INVOKABLE void setChannels(const QVariantList &channels);
    bool groupListShown() const { return m_groupListShown; }
    void setGroupListShown(bool v);
    bool searchShown() const { return m_searchShown; }
    void setSearchShown(bool v);
    bool localPlayAllowed() const;

    // Enter in the search box: asks for the files matching the text, unless they were asked
    // for with that text already. True when a request went out.
    Q_INVOKABLE bool submitSearch();
    // The close icon: an empty search, always sent.
    Q_INVOKABLE bool closeSearch();
    // The file arrows (step -1 or +1); an edited search goes out first.
    Q_INVOKABLE bool stepFile(int step);
    Q_INVOKABLE bool openGroup(int row);
    Q_INVOKABLE void toggleGroupList() { setGroupListShown(!m_groupListShown); }

    // Queues one channel on the player.
    Q_INVOKABLE bool queue(const QString &stream, const QString &name, tuneloft::QueueAction::Action action);
    // Plays the channel on this device and returns to `returnIndex` afterwards; false (and
    // nothing happens) when the player does not allow it.
    Q_INVOKABLE bool playLocal(const QString &stream, const QString &name, int returnIndex);

signals:
    void channelSearchTextChanged();
    void currentFileIndexChanged();
    void selectedGroupIndexChanged();
    void lastChannelQueryChanged();
    void channelFilesChanged();
    void groupListShownChanged();
    void searchShownChanged();
    void localPlayAllowedChanged();

private:
    bool sendSearch(const QString &text);
    QVariantMap currentFile() const;
    void updateGroups();

    Parts m_parts;
    QString m_channelSearchText;
    int m_currentFileIndex = 0;
    int m_selectedGroupIndex = 0;
    QString m_lastChannelQuery;
    QVariantList m_channelFiles;
    RecordListModel *m_groups;
    PagedListModel *m_channels;
    bool m_groupListShown = true;
    bool m_searchShown = false;
};

} // namespace tuneloft
