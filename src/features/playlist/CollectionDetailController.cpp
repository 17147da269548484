#include "features/playlist/CollectionDetailController.h"

#include "connection/WebsocketController.h"
#include "features/library/LibraryContentController.h"
#include "features/playlist/PlaylistCommands.h"
#include "models/CollectionItem.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

namespace tuneloft {

CollectionDetailController::CollectionDetailController(QObject *parent)
    : CollectionDetailController(QString(), parent)
{
}

CollectionDetailController::CollectionDetailController(const QString &initialName, QObject *parent)
    : QObject(parent)
    , m_selectedCollectionName(initialName)
{
    watchNavigation();
}

void CollectionDetailController::watchNavigation()
{
    // A new visit starts whenever the main area shows another screen.
    if (auto *main = Registry::instance().find<ShellController>())
        connect(main, &ShellController::selectedMenuIndexChanged, this, [this] { m_requested = false; });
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
    if (auto *main = Registry::instance().find<ShellController>())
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
    return WebsocketController::sendToPlayer(protocol::getCollectionItems(m_selectedCollectionName));
}

bool CollectionDetailController::item(int row, QString *title, QString *location) const
{
    auto *content = Registry::instance().find<LibraryContentController>();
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
    return item(row, &title, &location) && WebsocketController::sendToPlayer(protocol::pcPlayNow(location, title));
}

bool CollectionDetailController::addToNext(int row)
{
    QString title, location;
    return item(row, &title, &location) && WebsocketController::sendToPlayer(protocol::pcAddToNext(location, title));
}

bool CollectionDetailController::addToList(int row)
{
    QString title, location;
    return item(row, &title, &location) && WebsocketController::sendToPlayer(protocol::pcAddToList(location, title));
}

bool CollectionDetailController::addAll(ClearMode mode)
{
    auto *content = Registry::instance().find<LibraryContentController>();
    const QVariantList items = content ? content->collectionItems()->records() : QVariantList();
    return WebsocketController::sendToPlayer(protocol::collectionsAddToList(items, mode == SwitchToPlaylist));
}

} // namespace tuneloft
