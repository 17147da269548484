/*
 * Carries out menu actions on a row of the page currently held. A row number is checked against
 * that page and turned into the item's reference or record, which then goes to the queue, the
 * favorites or the local player. The page and table name are looked up on each call, so a row
 * number is good only for the page shown at that moment.
 */
#include "features/library/LibraryItemActions.h"

#include "connection/SendCommand.h"
#include "core/PlayerFeatures.h"
#include "features/library/LibraryCommands.h"
#include "features/library/LibraryContentController.h"
#include "features/library/LibraryDetailController.h"
#include "features/remote/PlayerStateController.h"
#include "models/MediaItem.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

namespace tuneloft {

LibraryItemActions::LibraryItemActions(LibraryDetailController *library, Parts parts)
    : QObject(library)
    , m_library(library)
    , m_parts(std::move(parts))
{
}

PagedListModel *LibraryItemActions::page() const
{
    return m_parts.content ? m_parts.content->libraryPage() : nullptr;
}

QString LibraryItemActions::itemRef(int row) const
{
    PagedListModel *items = page();
    if (!items || row < 0 || row >= items->rowCount())
        return {};
    // Item 42 of table "video" becomes "42_video".
    return MediaItem(items->get(row)).itemId() + QLatin1Char('_') + m_library->tableName();
}

bool LibraryItemActions::queue(int row, QueueAction::Action action)
{
    const QString ref = itemRef(row);
    // An empty reference marks a row outside the page, and nothing is sent for it.
    return !ref.isEmpty() && sendQueueAction(m_parts.send, action, protocol::kLibraryItemQueue, ref);
}

bool LibraryItemActions::toggleFavorite(int row)
{
    return m_parts.content && m_parts.content->toggleFavoriteIn(page(), row, itemRef(row));
}

bool LibraryItemActions::localPlayAllowed(const QVariantMap &features) const
{
    return PlayerFeatures::localPlayAllowedIn(features);
}

bool LibraryItemActions::playLocal(int row)
{
    PagedListModel *items = page();
    if (!m_parts.features || !m_parts.features->localPlayAllowed() || !items || row < 0 || row >= items->rowCount())
        return false;
    const MediaItem item(items->get(row));
    // The file is selected before the screen is shown, so the player finds it there. It gets the
    // bare item id, without the table suffix of itemRef.
    m_library->selectLibraryFile(item.itemId(), item.title(), item.path());
    if (auto *main = m_parts.shell)
        main->show(ScreenTable::LibraryVideoPlayer);
    return true;
}

} // namespace tuneloft

#include "moc_LibraryItemActions.cpp"
