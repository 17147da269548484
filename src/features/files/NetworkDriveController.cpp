#include "features/files/NetworkDriveController.h"

#include "core/PlayerFeatures.h"
#include "features/files/FileCommands.h"
#include "features/files/FolderPath.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

#include <QVariantList>

namespace tuneloft {

NetworkDriveController::NetworkDriveController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_networkFiles{{QStringLiteral("root"), QString()}, {QStringLiteral("filelist"), QVariantList{}}}
    , m_entries(new FolderEntryModel(this))
{
    if (m_parts.features)
        connect(m_parts.features, &PlayerFeatures::localPlayAllowedChanged, this,
                &NetworkDriveController::localPlayAllowedChanged);
}

void NetworkDriveController::setNetworkFiles(const QVariantMap &listing)
{
    m_networkFiles = listing;
    m_root = listing.value(QStringLiteral("root")).toString();
    m_entries->setEntries(FolderEntryModel::fromDriveListing(listing.value(QStringLiteral("filelist")).toList()));
    emit networkFilesChanged();
}

bool NetworkDriveController::requestFolder(const QString &text)
{
    if (!m_parts.send(text))
        return false;
    m_entries->setLoading(true);
    return true;
}

bool NetworkDriveController::upShown() const
{
    return FolderPath::hasParent(m_root);
}

bool NetworkDriveController::localPlayAllowed() const
{
    return m_parts.features && m_parts.features->localPlayAllowed();
}

bool NetworkDriveController::goUp()
{
    return upShown() && requestFolder(protocol::getNetworkFilesUp(m_root));
}

bool NetworkDriveController::activate(int row)
{
    const FolderEntryModel::Entry *e = m_entries->entry(row);
    if (!e)
        return false;
    if (e->folder)
        return requestFolder(protocol::getNetworkFilesDir(m_root, e->name));
    return playLocal(row);
}

bool NetworkDriveController::playLocal(int row)
{
    const FolderEntryModel::Entry *e = m_entries->entry(row);
    if (!e || e->folder || !localPlayAllowed())
        return false;
    m_playTitle = e->name;
    m_playFilePath = e->fullPath;
    m_networkFileRef = m_root + QStringLiteral(",,") + e->name;
    emit playSelectionChanged();
    emit localPlayRequested(m_root, e->name, e->fullPath);
    if (m_parts.shell)
        m_parts.shell->show(ScreenTable::NetworkVideoPlayer);
    return true;
}

bool NetworkDriveController::queue(int row, QueueAction::Action action)
{
    const FolderEntryModel::Entry *e = m_entries->entry(row);
    return e && !e->folder && sendQueueAction(m_parts.send, action, protocol::kNetworkFileQueue, m_root, e->name);
}

} // namespace tuneloft

#include "moc_NetworkDriveController.cpp"
