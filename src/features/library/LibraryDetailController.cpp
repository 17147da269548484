#include "features/library/LibraryDetailController.h"

#include "connection/WebsocketController.h"
#include "features/library/ArtistsController.h"
#include "features/library/LibraryCommands.h"
#include "features/library/LibraryContentController.h"
#include "features/library/SearchFilter.h"
#include "features/library/SelectedArtist.h"
#include "features/remote/PlayerStateController.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"
#include "storage/MyStorageController.h"
#include "ui/Converters.h"

namespace tuneloft {

LibraryDetailController::LibraryDetailController(QObject *parent)
    : QObject(parent)
{
    connect(this, &LibraryDetailController::libraryChanged, this, &LibraryDetailController::libraryArtistsChanged);
}

void LibraryDetailController::watchSelection() const
{
    // Not in the constructor: the artists controller may look this one up while it is made.
    if (m_selectionWatched)
        return;
    if (auto *artists = Registry::instance().find<ArtistsController>()) {
        m_selectionWatched = true;
        auto *self = const_cast<LibraryDetailController *>(this);
        connect(artists, &ArtistsController::selectedArtistsChanged, self,
                &LibraryDetailController::libraryArtistsChanged);
    }
}

void LibraryDetailController::setLibraryId(const QString &id)
{
    if (id == m_libraryId)
        return;
    m_libraryId = id;
    emit libraryChanged();
}

void LibraryDetailController::setLibraryName(const QString &name)
{
    if (name == m_libraryName)
        return;
    m_libraryName = name;
    emit libraryChanged();
}

void LibraryDetailController::setTableName(const QString &name)
{
    if (name == m_tableName)
        return;
    m_tableName = name;
    emit libraryChanged();
}

void LibraryDetailController::setSearchShown(bool v)
{
    if (v == m_searchShown)
        return;
    m_searchShown = v;
    emit searchShownChanged();
}

void LibraryDetailController::setFullPath(bool v)
{
    if (v == m_fullPath)
        return;
    m_fullPath = v;
    emit fullPathChanged();
}

void LibraryDetailController::setKeyboardShown(bool v)
{
    if (v == m_keyboardShown)
        return;
    m_keyboardShown = v;
    emit keyboardShownChanged();
}

void LibraryDetailController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextEdited();
}

namespace {

// A stored page size that is not a positive integer would ask the server for nothing.
QString pageSizeOf(const QString &stored)
{
    bool ok = false;
    const int n = stored.trimmed().toInt(&ok);
    return ok && n > 0 ? QString::number(n) : QStringLiteral("6");
}

} // namespace

protocol::LibraryQuery LibraryDetailController::currentQuery(const QString &searchText) const
{
    protocol::LibraryQuery q;
    q.libraryId = m_libraryId;
    q.tableName = m_tableName;
    q.search = searchText;
    Settings s;
    QString order = QStringLiteral("ASC");
    if (auto *storage = Registry::instance().find<MyStorageController>()) {
        s = storage->settings();
        order = storage->sortDirection();
    }
    q.pageSize = pageSizeOf(s.pagesize);
    q.wildcard = s.searchmethod;
    q.order = order;
    bool ok = false;
    const qint64 lib = m_libraryId.toLongLong(&ok);
    if (ok) {
        if (auto *artists = Registry::instance().find<ArtistsController>()) {
            for (qint64 id : artists->selection().get_seleceted_artists_ids(lib))
                q.artistIds << int(id);
        }
    }
    return q;
}

bool LibraryDetailController::sendLibrarySearch()
{
    return WebsocketController::sendToPlayer(protocol::libraryItems(currentQuery(m_searchText)));
}

bool LibraryDetailController::openLibrary(const QVariant &entry)
{
    const QVariantList e = entry.toList();
    if (e.size() < 3)
        return false;
    const std::optional<qint64> id = SelectedArtist::integerOf(e.at(0));
    if (!id)
        return false;
    const QString libraryId = QString::number(*id);
    const QString table = e.at(2).toString();

    // The first page goes out before the browser's fields change, as the query names the
    // library it asks for itself.
    const QString previousId = m_libraryId;
    const QString previousTable = m_tableName;
    m_libraryId = libraryId;
    m_tableName = table;
    const QString firstPage = protocol::libraryItems(currentQuery(m_searchText));
    m_libraryId = previousId;
    m_tableName = previousTable;
    WebsocketController::sendToPlayer(firstPage);

    setLibraryId(libraryId);
    setLibraryName(e.at(1).toString());
    setTableName(table);

    QString artistSearch;
    if (auto *artists = Registry::instance().find<ArtistsController>())
        artistSearch = artists->artistSearchText();
    protocol::LibraryQuery q = currentQuery(artistSearch);
    q.artistIds.clear();
    WebsocketController::sendToPlayer(protocol::artists(q, protocol::ArtistsForm::Open));

    if (auto *main = Registry::instance().find<ShellController>())
        main->setSelectedMenuIndex(ScreenTable::LibraryDetail);
    return true;
}

bool LibraryDetailController::onKeychangeSearch(const QString &text)
{
    setSearchText(filterSearchText(text));
    return sendLibrarySearch();
}

bool LibraryDetailController::clearSearch()
{
    return onKeychangeSearch(QString());
}

bool LibraryDetailController::changeSearchMethod(const QString &method, bool browserShown)
{
    auto *storage = Registry::instance().find<MyStorageController>();
    if (!storage || !storage->setSearchMethod(method))
        return false;
    if (!browserShown || m_searchText.isEmpty())
        return false;
    return sendLibrarySearch();
}

bool LibraryDetailController::sendPage(protocol::LibraryPage form, int page)
{
    return WebsocketController::sendToPlayer(protocol::libraryItems(currentQuery(m_searchText), form, page));
}

bool LibraryDetailController::nextPage()
{
    auto *content = Registry::instance().find<LibraryContentController>();
    if (!content || !content->libraryPage()->hasNextPage())
        return false;
    return sendPage(protocol::LibraryPage::Next, content->libraryPage()->currentPage() + 1);
}

bool LibraryDetailController::previousPage()
{
    auto *content = Registry::instance().find<LibraryContentController>();
    if (!content || !content->libraryPage()->hasPreviousPage())
        return false;
    return sendPage(protocol::LibraryPage::Previous, content->libraryPage()->currentPage() - 1);
}

QVariantList LibraryDetailController::libraryArtists() const
{
    watchSelection();
    bool ok = false;
    const qint64 lib = m_libraryId.toLongLong(&ok);
    auto *artists = Registry::instance().find<ArtistsController>();
    if (!ok || !artists)
        return {};
    return artists->get_current_library_selected_artists(lib);
}

bool LibraryDetailController::removeLibraryArtist(const QVariant &artistId)
{
    bool ok = false;
    const qint64 lib = m_libraryId.toLongLong(&ok);
    const std::optional<qint64> artist = SelectedArtist::integerOf(artistId);
    auto *artists = Registry::instance().find<ArtistsController>();
    if (!ok || !artist || !artists)
        return false;
    artists->removeartistByID(*artist, lib);
    return onKeychangeSearch(m_searchText);
}

QString LibraryDetailController::itemRef(int row) const
{
    auto *content = Registry::instance().find<LibraryContentController>();
    if (!content || row < 0 || row >= content->libraryPage()->rowCount())
        return {};
    const QVariantList item = content->libraryPage()->get(row).toList();
    return item.value(0).toString() + QLatin1Char('_') + m_tableName;
}

bool LibraryDetailController::sendItemCommand(int row, QString (*build)(const QString &)) const
{
    const QString ref = itemRef(row);
    if (ref.isEmpty())
        return false;
    return WebsocketController::sendToPlayer(build(ref));
}

bool LibraryDetailController::addToList(int row)
{
    return sendItemCommand(row, &protocol::addToList);
}

bool LibraryDetailController::addToNext(int row)
{
    return sendItemCommand(row, &protocol::addToNext);
}

bool LibraryDetailController::playNow(int row)
{
    return sendItemCommand(row, &protocol::addToAndPlay);
}

bool LibraryDetailController::toggleFavorite(int row)
{
    auto *page = Registry::instance().find<LibraryContentController>()->libraryPage();
    return LibraryContentController::toggleFavoriteIn(page, row, itemRef(row));
}

bool LibraryDetailController::localPlayAllowed(const QVariantMap &features) const
{
    return ScreenGate::featureOn(features, QStringLiteral("ar"));
}

bool LibraryDetailController::artistFilterAllowed(const QVariantMap &features) const
{
    return !features.contains(QStringLiteral("ar")) || ScreenGate::featureOn(features, QStringLiteral("ar"));
}

bool LibraryDetailController::playLocal(int row)
{
    auto *content = Registry::instance().find<LibraryContentController>();
    auto *data = Registry::instance().find<PlayerStateController>();
    if (!data || !localPlayAllowed(data->featureMap()) || !content || row < 0
        || row >= content->libraryPage()->rowCount())
        return false;
    const QVariantList item = content->libraryPage()->get(row).toList();
    selectLibraryFile(item.value(0).toString(), item.value(1).toString(), item.value(3).toString());
    if (auto *main = Registry::instance().find<ShellController>())
        main->setSelectedMenuIndex(ScreenTable::LibraryVideoPlayer);
    return true;
}

void LibraryDetailController::toggleWatched(const QString &path)
{
    if (auto *storage = Registry::instance().find<MyStorageController>())
        storage->toggleWatchedList(path);
}

QString LibraryDetailController::fileName(const QString &path, bool fullPath) const
{
    return getFileName(fullPath, path);
}

QString LibraryDetailController::durationText(const QVariant &seconds) const
{
    return printDuration(seconds.toDouble());
}

QString LibraryDetailController::infoText(const QVariant &record) const
{
    const QVariantList item = record.toList();
    const QString count = item.value(5).toString();
    if (item.size() > 7)
        return QStringLiteral("  ") + count + QStringLiteral("\u25B7  ") + item.value(7).toString() + QLatin1Char('x')
               + item.value(8).toString();
    return QStringLiteral("  ") + count + QStringLiteral("\u25B7 ");
}

QString LibraryDetailController::favoriteInfoText(const QVariant &record, bool grid) const
{
    const QString text = record.toList().value(5).toString() + QStringLiteral("\u25B7");
    return grid ? text : QStringLiteral("  ") + text;
}

QString LibraryDetailController::favoriteText(const QVariant &record, bool list) const
{
    const bool favorite = record.toList().value(6).toDouble() != 0;
    if (list)
        return favorite ? QStringLiteral("\u2764\uFE0E Remove from favorites")
                        : QStringLiteral("\u2661 Add to favorites");
    return favorite ? QStringLiteral("Remove from favorites") : QStringLiteral("Add to favorites");
}

bool LibraryDetailController::isWatched(const QStringList &watchedList, const QString &path) const
{
    QString key = path;
    return watchedList.contains(key.replace(QLatin1Char('\\'), QLatin1Char('/')));
}

void LibraryDetailController::selectLibraryFile(const QString &fileId, const QString &title, const QString &filePath)
{
    m_playFileId = fileId;
    m_playTitle = title;
    m_playFilePath = filePath;
    emit playbackSelectionChanged();
}

void LibraryDetailController::selectNetworkFile(const QString &title, const QString &filePath, const QString &reference)
{
    m_playFileId = QStringLiteral("network");
    m_playTitle = title;
    m_playFilePath = filePath;
    m_networkFileReference = reference;
    emit playbackSelectionChanged();
}

} // namespace tuneloft
