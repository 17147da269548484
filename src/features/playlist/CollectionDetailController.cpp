#include "features/playlist/CollectionDetailController.h"

#include "connection/SendCommand.h"
#include "features/library/LibraryContentController.h"
#include "features/playlist/PlaylistCommands.h"
#include "models/CollectionItem.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

namespace tuneloft {

CollectionDetailController::CollectionDetailController(SendCommand send, ShellController *shell,
                                                       LibraryContentController *content, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_shell(shell)
    , m_content(content)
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
    setSelectedCollectionName(name.toString());
    if (auto *main = m_shell)
        main->show(ScreenTable::PlaylistCollectionDetail);
}

bool CollectionDetailController::screenBuilt()
{
    if (m_requested)
        return false;
    m_requested = requestItems();
    return m_requested;
}

bool CollectionDetailController::requestItems()
{
    const bool sent = m_send(protocol::getCollectionItems(m_selectedCollectionName));
    if (sent && m_content)
        m_content->collectionItems()->setLoading(true);
    return sent;
}

bool CollectionDetailController::item(int row, QString *title, QString *location) const
{
    auto *content = m_content;
    if (!content || row < 0 || row >= content->collectionItems()->count())
        return false;
    const CollectionItem item(content->collectionItems()->records().at(row));
    *title = item.title();
    *location = item.location();
    return true;
}

bool CollectionDetailController::playNow(int row)
{
    QString title, location;
    return item(row, &title, &location) && m_send(protocol::pcPlayNow(location, title));
}

bool CollectionDetailController::addToNext(int row)
{
    QString title, location;
    return item(row, &title, &location) && m_send(protocol::pcAddToNext(location, title));
}

bool CollectionDetailController::addToList(int row)
{
    QString title, location;
    return item(row, &title, &location) && m_send(protocol::pcAddToList(location, title));
}

bool CollectionDetailController::addAll(ClearMode mode)
{
    auto *content = m_content;
    const QVariantList items = content ? content->collectionItems()->records() : QVariantList();
    return m_send(protocol::collectionsAddToList(items, mode == SwitchToPlaylist));
}

} // namespace tuneloft
