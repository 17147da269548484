/*
 * Keeps the lists the player sends in models that live as long as this controller, and acts on
 * favourites. Incoming lists replace the records of their model in place, so views stay bound to
 * the same objects. A favourite is acted on by row: its reference is looked up first, then a
 * command is sent, and the local flag changes only after that. Loading marks are set when requests
 * go out and are all dropped when the link is lost.
 */
#include "features/library/LibraryContentController.h"

#include "connection/SendCommand.h"
#include "features/library/LibraryCommands.h"
#include "models/CollectionItem.h"
#include "models/MediaItem.h"
#include "protocol/Requests.h"

namespace tuneloft {

LibraryContentController::LibraryContentController(SendCommand send, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_videoLibraries(new RecordListModel(RecordSchema::library(), this))
    , m_audioLibraries(new RecordListModel(RecordSchema::library(), this))
    , m_libraryPage(new PagedListModel(MediaItem::schema(), this))
    , m_favorites(new PagedListModel(MediaItem::schema(), this))
    , m_playlistCollections(new RecordListModel(RecordSchema::collection(), this))
    , m_collectionItems(new RecordListModel(CollectionItem::schema(), this))
{
}

void LibraryContentController::setLibraries(const QVariantList &video, const QVariantList &audio)
{
    m_videoLibraries->setRecords(video);
    m_audioLibraries->setRecords(audio);
}

void LibraryContentController::setLibraryPage(const ListPage &page)
{
    m_libraryPage->setPage(page);
}

void LibraryContentController::setFavorites(const QVariantList &items)
{
    m_favorites->setRecords(items);
}

void LibraryContentController::setPlaylistCollections(const QVariantList &collections)
{
    m_playlistCollections->setRecords(collections);
}

QString LibraryContentController::favoriteRef(int row) const
{
    // A view may pass a row that is gone since the last list came; it yields an empty reference,
    // which the callers take as nothing to do.
    if (row < 0 || row >= m_favorites->rowCount())
        return {};
    return MediaItem(m_favorites->get(row)).itemId();
}

bool LibraryContentController::queueFavorite(int row, QueueAction::Action action)
{
    const QString ref = favoriteRef(row);
    // The reference is tested first, so no command is built for a row without an id.
    return !ref.isEmpty() && sendQueueAction(m_send, action, protocol::kLibraryItemQueue, ref);
}

bool LibraryContentController::toggleFavoriteIn(PagedListModel *page, int row, const QString &ref)
{
    if (ref.isEmpty())
        return false;
    const MediaItem item(page->get(row));
    // The new state is the opposite of the row's own flag: a row marked as favourite sends false,
    // and is then stored with false.
    const bool favorite = !item.favorite();
    if (!m_send(protocol::toggleFavorite(ref, favorite)))
        return false;
    // The flag follows only a toggle that went out, so the menu's text never lies.
    page->setRecord(row, item.withFavorite(favorite));
    return true;
}

bool LibraryContentController::toggleFavoriteItem(int row)
{
    // The toggle has to go out before the list is asked for again, so that the request follows the
    // change.
    if (!toggleFavoriteIn(m_favorites, row, favoriteRef(row)))
        return false;
    // The result speaks for the toggle alone: if this second request is not sent, the row stays in
    // the list with its flipped flag and true is still returned.
    if (m_send(protocol::request(u"getfavoriteitems")))
        m_favorites->setLoading(true);
    return true;
}

void LibraryContentController::initialRequestsSent()
{
    // The library page and the collection items are left out, since they are not among the initial
    // requests.
    m_videoLibraries->setLoading(true);
    m_audioLibraries->setLoading(true);
    m_favorites->setLoading(true);
    m_playlistCollections->setLoading(true);
}

// The casts give the braced list a single pointer type, which the loop needs to deduce it. A new
// model that can be loading must be added to this list.
void LibraryContentController::linkDropped()
{
    // No answer comes over a link that is gone: nothing is loading any more.
    for (RecordListModel *list :
         {m_videoLibraries, m_audioLibraries, static_cast<RecordListModel *>(m_libraryPage),
          static_cast<RecordListModel *>(m_favorites), m_playlistCollections, m_collectionItems})
        list->setLoading(false);
}

void LibraryContentController::setCollectionItems(const QVariantList &items)
{
    m_collectionItems->setRecords(items);
}

} // namespace tuneloft

#include "moc_LibraryContentController.cpp"
