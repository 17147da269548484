/*
 * Remembers the opened collection and asks the player for its items once per visit. The flag
 * m_requested ties this together: a change of screen or of collection clears it, and a request
 * that went out from screenBuilt() sets it. Actions on one row or on the whole collection read the
 * record list as it is at that moment.
 */
#include "features/playlist/CollectionDetailController.h"

#include "connection/SendCommand.h"
#include "features/playlist/PlaylistCommands.h"
#include "models/CollectionItem.h"
#include "models/RecordListModel.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

namespace tuneloft {

CollectionDetailController::CollectionDetailController(SendCommand send, ShellController *shell, RecordListModel *items,
                                                       QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_shell(shell)
    , m_items(items)
{
    // A new visit starts whenever the main area shows another screen.
    if (shell)
        connect(shell, &ShellController::selectedMenuIndexChanged, this, [this] { m_requested = false; });
}

void CollectionDetailController::setSelectedCollectionName(const QString &name)
{
    if (name == m_selectedCollectionName)
        return;
    m_selectedCollectionName = name;
    m_requested = false;
    emit selectedCollectionNameChanged();
}

void CollectionDetailController::openCollection(const QVariant &name)
{
    // The name is stored before the screen shows, because the screen's screenBuilt() call requests
    // the items by the stored name.
    setSelectedCollectionName(name.toString());
    if (auto *main = m_shell)
        main->show(ScreenTable::PlaylistCollectionDetail);
}

bool CollectionDetailController::screenBuilt()
{
    if (m_requested)
        return false;
    // A send that fails leaves the flag false, so the next build of the screen tries again.
    m_requested = requestItems();
    return m_requested;
}

bool CollectionDetailController::requestItems()
{
    const bool sent = m_send(protocol::getCollectionItems(m_selectedCollectionName));
    // Loading is set only once the command is out; after a failed send no answer would be due.
    if (sent && m_items)
        m_items->setLoading(true);
    return sent;
}

bool CollectionDetailController::item(int row, QString *title, QString *location) const
{
    // A bad row returns before either output is written, and queue() then sends nothing.
    if (!m_items || row < 0 || row >= m_items->count())
        return false;
    const CollectionItem item(m_items->records().at(row));
    *title = item.title();
    *location = item.location();
    return true;
}

bool CollectionDetailController::queue(int row, QueueAction::Action action)
{
    QString title, location;
    return item(row, &title, &location) && sendQueueAction(m_send, action, protocol::kStreamQueue, location, title);
}

bool CollectionDetailController::addAll(ClearMode mode)
{
    const QVariantList items = m_items ? m_items->records() : QVariantList();
    return m_send(protocol::collectionsAddToList(items, mode == SwitchToPlaylist));
}

} // namespace tuneloft

#include "moc_CollectionDetailController.cpp"
