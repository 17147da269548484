/*
 * Owns the list models behind the library, favorites and collection views. Each model is created
 * once as a child of this object and lives as long as it does; new data only refills it, so views
 * need not attach again. The setters compare nothing and pass what they get straight on.
 */
#include "controllers/LibraryContentController.h"

namespace tuneloft {

LibraryContentController::LibraryContentController(QObject *parent)
    : QObject(parent)
    , m_videoLibraries(new RecordListModel(RecordSchema::library(), this))
    , m_audioLibraries(new RecordListModel(RecordSchema::library(), this))
    , m_libraryPage(new PagedListModel(RecordSchema::mediaItem(), this))
    , m_favorites(new PagedListModel(RecordSchema::mediaItem(), this))
    , m_playlistCollections(new RecordListModel(RecordSchema::collection(), this))
    , m_collectionItems(new RecordListModel(RecordSchema::collectionItem(), this))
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
    // Favorites use a paged model but arrive as a plain list, so only the records are set and no
    // page data.
    m_favorites->setRecords(items);
}

void LibraryContentController::setPlaylistCollections(const QVariantList &collections)
{
    m_playlistCollections->setRecords(collections);
}

void LibraryContentController::setCollectionItems(const QVariantList &items)
{
    m_collectionItems->setRecords(items);
}

} // namespace tuneloft
