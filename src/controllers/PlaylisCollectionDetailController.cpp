/*
 * Remembers the opened playlist collection, requests its items once per visit and sends the user's
 * play and add choices to the player. The items themselves are read from LibraryContentController,
 * not held here. m_requested ties it together: a successful request sets it, and a new name or a
 * screen change clears it.
 */
#include "controllers/PlaylisCollectionDetailController.h"

#include "controllers/LibraryContentController.h"
#include "controllers/TabletMainController.h"
#include "controllers/WebsocketController.h"
#include "protocol/Commands.h"
#include "routes/ScreenTable.h"

namespace tuneloft {

PlaylisCollectionDetailController::PlaylisCollectionDetailController(QObject *parent)
    : PlaylisCollectionDetailController(QString(), parent)
{
}

PlaylisCollectionDetailController::PlaylisCollectionDetailController(const QString &initialName, QObject *parent)
    : QObject(parent)
    , m_selectedCollectionName(initialName)
{
    // The lookup happens only at construction. If it finds no main controller, nothing is
    // connected and only a new name clears m_requested.
    watchNavigation();
}

void PlaylisCollectionDetailController::watchNavigation()
{
    // A new visit starts whenever the main area shows another screen.
    if (auto *main = Registry::instance().find<TabletMainController>())
        connect(main, &TabletMainController::selectedMenuIndexChanged, this, [this] { m_requested = false; });
}

void PlaylisCollectionDetailController::setSelectedCollectionName(const QString &name)
{
    if (name == m_selectedCollectionName)
        return;
    m_selectedCollectionName = name;
    // The earlier request was for another collection, so the next screenBuilt() must ask again.
    m_requested = false;
    emit selectedCollectionNameChanged();
}

void PlaylisCollectionDetailController::openCollection(const QVariant &name)
{
    // The name is set before the switch, so a screen built by that switch requests the right
    // collection.
    setSelectedCollectionName(name.toString());
    if (auto *main = Registry::instance().find<TabletMainController>())
        main->setSelectedMenuIndex(ScreenTable::PlaylistCollectionDetail);
}

bool PlaylisCollectionDetailController::screenBuilt()
{
    if (m_requested)
        return false;
    // The flag takes the result of the send, so after a failure the next build tries again. The
    // return value is true only for the call that made the request.
    m_requested = requestItems();
    return m_requested;
}

bool PlaylisCollectionDetailController::requestItems()
{
    return WebsocketController::sendToPlayer(protocol::getCollectionItems(m_selectedCollectionName));
}

bool PlaylisCollectionDetailController::item(int row, QString *title, QString *location) const
{
    auto *content = Registry::instance().find<LibraryContentController>();
    // The row is checked against the current list, which may have changed since the view was
    // drawn. On false the output strings are left untouched.
    if (!content || row < 0 || row >= content->collectionItems()->count())
        return false;
    // A record is a list of title, then location; value() yields an empty string where a record is
    // too short.
    const QVariantList pair = content->collectionItems()->records().at(row).toList();
    *title = pair.value(0).toString();
    *location = pair.value(1).toString();
    return true;
}

bool PlaylisCollectionDetailController::playNow(int row)
{
    QString title, location;
    // Nothing is sent for a bad row. The command takes the location first, the reverse of the
    // order in item().
    return item(row, &title, &location) && WebsocketController::sendToPlayer(protocol::pcPlayNow(location, title));
}

bool PlaylisCollectionDetailController::addToNext(int row)
{
    QString title, location;
    return item(row, &title, &location) && WebsocketController::sendToPlayer(protocol::pcAddToNext(location, title));
}

bool PlaylisCollectionDetailController::addToList(int row)
{
    QString title, location;
    return item(row, &title, &location) && WebsocketController::sendToPlayer(protocol::pcAddToList(location, title));
}

bool PlaylisCollectionDetailController::addAll(ClearMode mode)
{
    auto *content = Registry::instance().find<LibraryContentController>();
    // Without a content controller the command goes out with an empty list.
    const QVariantList items = content ? content->collectionItems()->records() : QVariantList();
    return WebsocketController::sendToPlayer(protocol::collectionsAddToList(items, mode == SwitchToPlaylist));
}

} // namespace tuneloft
