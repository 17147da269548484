#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "models/PagedListModel.h"
#include "models/RecordListModel.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// What the player offers to browse, as it last sent it: its video and audio libraries, the
// page of library items asked for last, the favourites, and the saved playlist collections
// with the items of the one opened. Nothing here is persisted.
class LibraryContentController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(LibraryContentController)

    // Library entries; see RecordSchema::library.
    Q_PROPERTY(tuneloft::RecordListModel *videoLibraries READ videoLibraries CONSTANT)
    Q_PROPERTY(tuneloft::RecordListModel *audioLibraries READ audioLibraries CONSTANT)
    // Library items and favourites; see MediaItem.
    Q_PROPERTY(tuneloft::PagedListModel *libraryPage READ libraryPage CONSTANT)
    Q_PROPERTY(tuneloft::PagedListModel *favorites READ favorites CONSTANT)
    // Maps whose "filename" names the collection.
    Q_PROPERTY(tuneloft::RecordListModel *playlistCollections READ playlistCollections CONSTANT)
    // The items of the collection opened last; see CollectionItem.
    Q_PROPERTY(tuneloft::RecordListModel *collectionItems READ collectionItems CONSTANT)

public:
    LibraryContentController(SendCommand send, QObject *parent);

    RecordListModel *videoLibraries() const { return m_videoLibraries; }
    RecordListModel *audioLibraries() const { return m_audioLibraries; }
    PagedListModel *libraryPage() const { return m_libraryPage; }
    PagedListModel *favorites() const { return m_favorites; }
    RecordListModel *playlistCollections() const { return m_playlistCollections; }
    RecordListModel *collectionItems() const { return m_collectionItems; }

    void setLibraries(const QVariantList &video, const QVariantList &audio);
    void setLibraryPage(const ListPage &page);
    void setFavorites(const QVariantList &items);
    void setPlaylistCollections(const QVariantList &collections);

    // Intents on a row of the favourites, named by the itemId the player gave it.
    Q_INVOKABLE bool queueFavorite(int row, tuneloft::QueueAction::Action action);
    // Flips the row's flag and asks for the list again; the row leaves when the new list comes.
    Q_INVOKABLE bool toggleFavoriteItem(int row);
    // Sends the favourite toggle of row `row` of `page` (reference `ref`) and, once sent, flips
    // the row's flag; false when nothing went out.
    bool toggleFavoriteIn(PagedListModel *page, int row, const QString &ref);
    void setCollectionItems(const QVariantList &items);

    // The connection asked for the libraries, favourites and collections; it lost the link.
    void initialRequestsSent();
    void linkDropped();

private:
    SendCommand m_send;
    QString favoriteRef(int row) const;

    RecordListModel *m_videoLibraries;
    RecordListModel *m_audioLibraries;
    PagedListModel *m_libraryPage;
    PagedListModel *m_favorites;
    RecordListModel *m_playlistCollections;
    RecordListModel *m_collectionItems;
};

} // namespace tuneloft
