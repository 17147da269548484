#include "features/library/ArtistsController.h"

#include "connection/WebsocketController.h"
#include "features/library/LibraryCommands.h"
#include "features/library/LibraryDetailController.h"
#include "features/library/SearchFilter.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"
#include "storage/MyStorageController.h"

namespace tuneloft {

ArtistsController::ArtistsController(QObject *parent)
    : QObject(parent)
    , m_artistPage(new PagedListModel(RecordSchema::artist(), this))
{
}

void ArtistsController::setArtistPage(const ListPage &page)
{
    m_artistPage->setPage(page);
}

void ArtistsController::setArtistSearchText(const QString &text)
{
    if (text == m_artistSearchText)
        return;
    m_artistSearchText = text;
    emit artistSearchTextChanged();
}

bool ArtistsController::addSelectedArtist(const QVariantMap &record)
{
    if (!m_selected.add(record))
        return false;
    emit selectedArtistsChanged();
    return true;
}

void ArtistsController::removeartistByID(qint64 artistId, qint64 libraryId)
{
    if (m_selected.removeartistByID(artistId, libraryId))
        emit selectedArtistsChanged();
}

bool ArtistsController::checkExistByID(qint64 artistId, qint64 libraryId) const
{
    return m_selected.checkExistByID(artistId, libraryId);
}

QList<qint64> ArtistsController::get_seleceted_artists_ids(qint64 libraryId) const
{
    return m_selected.get_seleceted_artists_ids(libraryId);
}

QVariantList ArtistsController::get_current_library_selected_artists(qint64 libraryId) const
{
    return m_selected.get_current_library_selected_artists(libraryId);
}

void ArtistsController::resetOnDisconnect()
{
    if (!m_selected.isEmpty()) {
        m_selected.clear();
        emit selectedArtistsChanged();
    }
    m_artistPage->setPage({QVariantList{}, {}, {}, 1, 0});
}

namespace {

std::optional<qint64> openLibraryId()
{
    auto *library = Registry::instance().find<LibraryDetailController>();
    bool ok = false;
    const qint64 id = library ? library->libraryId().toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

bool ArtistsController::sendArtistQuery(protocol::ArtistsForm form, int page)
{
    auto *library = Registry::instance().find<LibraryDetailController>();
    if (!library)
        return false;
    return WebsocketController::sendToPlayer(protocol::artists(library->currentQuery(m_artistSearchText), form, page));
}

QString ArtistsController::searchTyped(const QString &text)
{
    setArtistSearchText(filterSearchText(text));
    sendArtistQuery(protocol::ArtistsForm::Typed);
    return m_artistSearchText;
}

bool ArtistsController::searchArtists()
{
    return sendArtistQuery(protocol::ArtistsForm::Open);
}

bool ArtistsController::chooseSearchMethod(const QString &method)
{
    auto *storage = Registry::instance().find<MyStorageController>();
    if (!storage || !storage->setSearchMethod(method))
        return false;
    auto *nav = Registry::instance().find<ShellController>();
    if (!nav || nav->selectedMenuIndex() != ScreenTable::Artist || m_artistSearchText.isEmpty())
        return false;
    return sendArtistQuery(protocol::ArtistsForm::MethodChanged);
}

bool ArtistsController::nextPage()
{
    if (!m_artistPage->hasNextPage())
        return false;
    return sendArtistQuery(protocol::ArtistsForm::NextPage, m_artistPage->currentPage() + 1);
}

bool ArtistsController::previousPage()
{
    if (!m_artistPage->hasPreviousPage())
        return false;
    return sendArtistQuery(protocol::ArtistsForm::PreviousPage, m_artistPage->currentPage() - 1);
}

bool ArtistsController::toggleArtist(int row)
{
    const QVariantMap record = m_artistPage->get(row).toMap();
    const auto library = openLibraryId();
    const auto artistId = SelectedArtist::integerOf(record.value(QStringLiteral("artist_id")));
    if (!library || !artistId)
        return false;
    if (m_selected.checkExistByID(*artistId, *library))
        removeartistByID(*artistId, *library);
    else
        addSelectedArtist(record); // a record of another library is kept under its own libid
    auto *detail = Registry::instance().find<LibraryDetailController>();
    return detail && detail->sendLibrarySearch();
}

bool ArtistsController::isSelectedHere(const QVariant &artistId) const
{
    const auto library = openLibraryId();
    const auto artist = SelectedArtist::integerOf(artistId);
    return library && artist && m_selected.checkExistByID(*artist, *library);
}

} // namespace tuneloft
