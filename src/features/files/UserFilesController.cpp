/*
 * Shows the player's uploaded files as folder rows and queues a file row by its folder root and
 * name, sending nothing for a folder or a missing row.
 */
#include "features/files/UserFilesController.h"

#include "features/files/FileCommands.h"

#include <QVariantList>

namespace tuneloft {

// The sender is copied into m_send before it is moved into the browser, which relies on m_send
// being declared first.
UserFilesController::UserFilesController(SendCommand send, QObject *parent)
    : QObject(parent)
    , m_send(send)
    , m_folder(new FolderBrowser(std::move(send), protocol::kUserFolders, this))
{
}

void UserFilesController::setListing(const QVariantMap &listing)
{
    m_folder->show(listing.value(QStringLiteral("root")).toString(),
                   FolderEntryModel::fromUserListing(listing.value(QStringLiteral("dirs")).toList(),
                                                     listing.value(QStringLiteral("files")).toList()));
}

bool UserFilesController::queue(int row, QueueAction::Action action)
{
    const FolderEntryModel::Entry *e = m_folder->entry(row);
    return e && !e->folder && sendQueueAction(m_send, action, protocol::kUserFileQueue, m_folder->root(), e->name);
}

} // namespace tuneloft
