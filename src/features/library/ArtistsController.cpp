/*
 * Runs the artist filter: it holds the search text, the last artist page and the picked artists,
 * and turns user actions into queries. Every artist query goes through sendArtistQuery, which
 * takes the library's current query with the search text and marks the page as loading once sent.
 * Picks are keyed by artist and library together, so the same artist id in two libraries counts as
 * two picks. Until setLibrary has been called, no query goes out and no library counts as open.
 */
#include "features/library/ArtistsController.h"

#include "connection/SendCommand.h"
#include "features/library/LibraryCommands.h"
#include "features/library/LibraryDetailController.h"
#include "features/library/SearchFilter.h"
#include "features/settings/SettingsFormController.h"
#include "models/Artist.h"
#include "models/VariantNumber.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

namespace tuneloft {

ArtistsController::ArtistsController(SendCommand send, SettingsFormController *settingsForm, ShellController *shell,
                                     QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_settingsForm(settingsForm)
    , m_shell(shell)
    , m_artistPage(new PagedListModel(Artist::schema(), this))
    , m_selected(new SelectedArtistsModel(this))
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
    return m_selected->add(record);
}

void ArtistsController::removeSelectedArtist(qint64 artistId, qint64 libraryId)
{
    m_selected->remove(artistId, libraryId);
}

bool ArtistsController::isSelected(qint64 artistId, qint64 libraryId) const
{
    return m_selected->contains(artistId, libraryId);
}

QList<qint64> ArtistsController::selectedArtistIds(qint64 libraryId) const
{
    return m_selected->artistIds(libraryId);
}

void ArtistsController::resetOnDisconnect()
{
    // Both models are emptied in place, because views hold on to the same model objects for good.
    m_selected->clear();
    m_artistPage->setPage({QVariantList{}, {}, {}, 1, 0});
}

std::optional<qint64> ArtistsController::openLibraryId() const
{
    // The flag stays false without a library and when the id is no integer, so a real id of 0 is
    // still told apart from no library.
    bool ok = false;
    const qint64 id = m_library ? m_library->libraryId().toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

bool ArtistsController::sendArtistQuery(protocol::ArtistsForm form, int page)
{
    if (!m_library)
        return false;
    const bool sent = m_send(protocol::artists(m_library->currentQuery(m_artistSearchText), form, page));
    // Loading is set only after a successful send, as no answer would follow a refused one.
    if (sent)
        m_artistPage->setLoading(true);
    return sent;
}

QString ArtistsController::searchTyped(const QString &text)
{
    // The text is filtered and stored before the query, which reads it from the member. It is
    // returned even when nothing was sent, so the box always shows what is stored.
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
    if (!m_settingsForm || !m_settingsForm->setSearchMethod(method))
        return false;
    // The method is already set at this point; false from here on means only that no query
    // followed.
    if (!m_shell || m_shell->selectedMenuIndex() != ScreenTable::Artist || m_artistSearchText.isEmpty())
        return false;
    return sendArtistQuery(protocol::ArtistsForm::MethodChanged);
}

bool ArtistsController::nextPage()
{
    if (!m_artistPage->hasNextPage())
        return false;
    // The page number moves only when the answer arrives: on page 3 this asks for 4 and the model
    // still says 3.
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
    const QVariant record = m_artistPage->get(row);
    const auto library = openLibraryId();
    const auto artistId = Artist(record).artistId();
    if (!library || !artistId)
        return false;
    // The selection has to change before the library search below, whose query carries the picked
    // ids. If that search is not sent, false is returned but the pick or drop stays.
    if (m_selected->contains(*artistId, *library))
        m_selected->remove(*artistId, *library);
    else
        m_selected->add(record); // a record of another library is kept under its own libid
    return m_library && m_library->sendLibrarySearch();
}

bool ArtistsController::isSelectedHere(const QVariant &artistId) const
{
    // With no open library, or an id that is no integer, the artist counts as not picked.
    const auto library = openLibraryId();
    const auto artist = integerOf(artistId);
    return library && artist && m_selected->contains(*artist, *library);
}

} // namespace tuneloft

#include "moc_ArtistsController.cpp"
