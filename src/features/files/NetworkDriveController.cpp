/*
 * Turns the player's drive listing into folder rows and acts on a row by its index. Each action
 * looks the row up again in the folder browser, so an index is good only for the listing now
 * shown. A folder row opens through the browser. A file row is either announced for playing on
 * this device, with the screen switched afterwards, or sent to the player as a queue command.
 */
#include "features/files/NetworkDriveController.h"

#include "core/PlayerFeatures.h"
#include "features/files/FileCommands.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

#include <QVariantList>

namespace tuneloft {

// The browser takes its sender from m_parts because the parameter is already moved from; m_parts
// must stay declared before m_folder.
NetworkDriveController::NetworkDriveController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_folder(new FolderBrowser(m_parts.send, protocol::kNetworkFolders, this))
{
    if (m_parts.features)
        connect(m_parts.features, &PlayerFeatures::localPlayAllowedChanged, this,
                &NetworkDriveController::localPlayAllowedChanged);
}

void NetworkDriveController::setListing(const QVariantMap &listing)
{
    m_folder->show(listing.value(QStringLiteral("root")).toString(),
                   FolderEntryModel::fromDriveListing(listing.value(QStringLiteral("filelist")).toList()));
}

bool NetworkDriveController::localPlayAllowed() const
{
    return m_parts.features && m_parts.features->localPlayAllowed();
}

bool NetworkDriveController::activate(int row)
{
    const FolderEntryModel::Entry *e = m_folder->entry(row);
    if (!e)
        return false;
    return e->folder ? m_folder->openFolder(row) : playLocal(row);
}

bool NetworkDriveController::playLocal(int row)
{
    const FolderEntryModel::Entry *e = m_folder->entry(row);
    // Checked here as well as in the view, since QML can call this directly.
    if (!e || e->folder || !localPlayAllowed())
        return false;
    const QString root = m_folder->root();
    m_playTitle = e->name;
    m_playFilePath = e->fullPath;
    // Folder "Films" and file "a.mkv" give "Films,,a.mkv".
    m_networkFileRef = root + QStringLiteral(",,") + e->name;
    // Emitted once all three fields are set, so that no reader sees a mixed selection.
    emit playSelectionChanged();
    emit localPlayRequested(root, e->name, e->fullPath);
    if (m_parts.shell)
        m_parts.shell->show(ScreenTable::NetworkVideoPlayer);
    return true;
}

bool NetworkDriveController::queue(int row, QueueAction::Action action)
{
    const FolderEntryModel::Entry *e = m_folder->entry(row);
    return e && !e->folder
           && sendQueueAction(m_parts.send, action, protocol::kNetworkFileQueue, m_folder->root(), e->name);
}

} // namespace tuneloft

#include "moc_NetworkDriveController.cpp"
