/*
 * Turns what happens in the library browser into queries and keeps the state its views bind to.
 * The query path is shared: currentQuery gathers the library, table, settings and picked artists,
 * a builder makes the text, m_parts.send sends it, and pageQuerySent marks the page as loading.
 * Answers do not come back through this class; the page they fill is read from the content
 * controller. State has to be in place before a query is built, since currentQuery reads it at
 * that moment. The controllers in Parts are optional and tested before use, while send is called
 * without a test.
 */
#include "features/library/LibraryDetailController.h"

#include "connection/SendCommand.h"
#include "features/library/ArtistsController.h"
#include "features/library/LibraryArtistsModel.h"
#include "features/library/LibraryCommands.h"
#include "features/library/LibraryContentController.h"
#include "features/library/SearchFilter.h"
#include "features/remote/PlayerStateController.h"
#include "features/settings/SettingsFormController.h"
#include "models/VariantNumber.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"
#include "storage/WatchedItems.h"
#include "ui/Converters.h"

#include <optional>

namespace tuneloft {

namespace {

// Library ids are kept as the text the queries carry; artists are picked per numeric id.
std::optional<qint64> libraryNumber(const QString &id)
{
    // Text that is empty or not a number gives no value, and currentQuery then adds no artists.
    // The initial "-1" does parse, as -1.
    bool ok = false;
    const qint64 n = id.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

// The item actions take their parts from m_parts, as parts has already been moved from. This works
// because m_parts is declared before the pointers to the two helpers and so is initialised first.
LibraryDetailController::LibraryDetailController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_libraryArtists(new LibraryArtistsModel(this))
    , m_itemActions(new LibraryItemActions(this, {m_parts.send, m_parts.content, m_parts.features, m_parts.shell}))
{
    // The model needs the starting id here, because setLibraryId passes on only later changes.
    m_libraryArtists->setLibraryId(libraryNumber(m_libraryId));
    if (m_parts.artists)
        m_libraryArtists->setSourceModel(m_parts.artists->selectedArtists());
}

QAbstractItemModel *LibraryDetailController::libraryArtists() const
{
    return m_libraryArtists;
}

void LibraryDetailController::setLibraryId(const QString &id)
{
    if (id == m_libraryId)
        return;
    m_libraryId = id;
    // The model is switched before the signal goes out, so a handler of libraryChanged finds
    // libraryArtists already set to the new id.
    m_libraryArtists->setLibraryId(libraryNumber(id));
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

// Only stores the text, unfiltered, and sends nothing; searchTyped is the way to filter and
// search.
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
    // " 12 " becomes "12", while "", "abc", "0" and "-3" all become "6".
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
    // Without a settings controller the query carries the defaults of Settings and ascending
    // order.
    Settings s;
    QString order = QStringLiteral("ASC");
    if (auto *settings = m_parts.settings) {
        s = settings->settings();
        order = settings->sortDirection();
    }
    q.pageSize = pageSizeOf(s.pagesize);
    q.wildcard = s.searchmethod;
    q.order = order;
    if (const auto lib = libraryNumber(m_libraryId)) {
        if (auto *artists = m_parts.artists) {
            for (qint64 id : artists->selectedArtistIds(*lib))
                q.artistIds << int(id);
        }
    }
    return q;
}

bool LibraryDetailController::sendLibrarySearch()
{
    return pageQuerySent(m_parts.send(protocol::libraryItems(currentQuery(m_searchText))));
}

bool LibraryDetailController::pageQuerySent(bool sent)
{
    // Only a query that went out has an answer to wait for.
    if (sent && m_parts.content)
        m_parts.content->libraryPage()->setLoading(true);
    return sent;
}

// The id goes through integerOf and back to text, so m_libraryId then holds a plain decimal number
// that libraryNumber can read again.
bool LibraryDetailController::openLibrary(const QVariant &libraryId, const QVariant &name, const QVariant &type)
{
    const std::optional<qint64> id = integerOf(libraryId);
    if (!id || !name.isValid() || !type.isValid())
        return false;
    const QString newId = QString::number(*id);
    const QString table = type.toString();

    // The first page goes out before the browser's fields change, as the query names the
    // library it asks for itself.
    const QString previousId = m_libraryId;
    const QString previousTable = m_tableName;
    // currentQuery reads the members, so the new id and table are put in without signals and taken
    // back once the text is built. Artists picked earlier for the new library are therefore
    // already in its first query.
    m_libraryId = newId;
    m_tableName = table;
    const QString firstPage = protocol::libraryItems(currentQuery(m_searchText));
    m_libraryId = previousId;
    m_tableName = previousTable;
    pageQuerySent(m_parts.send(firstPage));

    // These setters share libraryChanged, which can fire up to three times here; until the last
    // one has run, a handler may see the new id beside the old name or table.
    setLibraryId(newId);
    setLibraryName(name.toString());
    setTableName(table);

    QString artistSearch;
    if (auto *artists = m_parts.artists)
        artistSearch = artists->artistSearchText();
    // Built after the setters, so this query names the new library without the swap used above. It
    // carries the text of the artist search box, not that of the library's.
    protocol::LibraryQuery q = currentQuery(artistSearch);
    // currentQuery filled in the picked artists, which belong to the library query only.
    q.artistIds.clear();
    const bool artistsAsked = m_parts.send(protocol::artists(q, protocol::ArtistsForm::Open));
    if (artistsAsked && m_parts.artists)
        m_parts.artists->artistPage()->setLoading(true);

    if (auto *main = m_parts.shell)
        main->show(ScreenTable::LibraryDetail);
    // True means the entry was accepted and the screen asked for; neither send result changes it.
    return true;
}

bool LibraryDetailController::searchTyped(const QString &text)
{
    // The filtered text is what gets stored and sent: "AC/DC" is searched as "ACDC". An unchanged
    // text emits no signal but is still sent, which removeLibraryArtist relies on.
    setSearchText(filterSearchText(text));
    return sendLibrarySearch();
}

bool LibraryDetailController::clearSearch()
{
    return searchTyped(QString());
}

bool LibraryDetailController::changeSearchMethod(const QString &method, bool browserShown)
{
    auto *form = m_parts.settingsForm;
    // The method has to be set before the query is built. A false from the form ends the call
    // without a search.
    if (!form || !form->setSearchMethod(method))
        return false;
    // False here means only that no query went out; the method has been set all the same.
    if (!browserShown || m_searchText.isEmpty())
        return false;
    return sendLibrarySearch();
}

bool LibraryDetailController::sendPage(protocol::LibraryPage form, int page)
{
    return pageQuerySent(m_parts.send(protocol::libraryItems(currentQuery(m_searchText), form, page)));
}

bool LibraryDetailController::nextPage()
{
    auto *content = m_parts.content;
    const PagedListModel *page = content ? content->libraryPage() : nullptr;
    if (!page || !page->hasNextPage())
        return false;
    // From page 3 this asks for page 4. Nothing here moves currentPage; it changes when the answer
    // is stored as the new page.
    return sendPage(protocol::LibraryPage::Next, page->currentPage() + 1);
}

bool LibraryDetailController::previousPage()
{
    auto *content = m_parts.content;
    const PagedListModel *page = content ? content->libraryPage() : nullptr;
    if (!page || !page->hasPreviousPage())
        return false;
    return sendPage(protocol::LibraryPage::Previous, page->currentPage() - 1);
}

bool LibraryDetailController::removeLibraryArtist(const QVariant &artistId)
{
    const std::optional<qint64> lib = libraryNumber(m_libraryId);
    const std::optional<qint64> artist = integerOf(artistId);
    auto *artists = m_parts.artists;
    if (!lib || !artist || !artists)
        return false;
    // The artist must leave the selection before the search, since currentQuery collects the ids
    // still selected. The stored text passes through the filter once more on the way.
    artists->removeSelectedArtist(*artist, *lib);
    return searchTyped(m_searchText);
}

bool LibraryDetailController::artistFilterAllowed(const QVariantMap &features) const
{
    // A map without the "ar" key allows the filter; only a key that is present and not on forbids
    // it.
    return !features.contains(QStringLiteral("ar")) || ScreenGate::featureOn(features, QStringLiteral("ar"));
}

void LibraryDetailController::selectLibraryFile(const QString &fileId, const QString &title, const QString &filePath)
{
    // All three fields are set before the one signal, so a handler never sees the id of one file
    // with the path of another.
    m_playFileId = fileId;
    m_playTitle = title;
    m_playFilePath = filePath;
    emit playbackSelectionChanged();
}

} // namespace tuneloft

#include "moc_LibraryDetailController.cpp"
