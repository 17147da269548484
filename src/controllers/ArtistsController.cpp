/*
 * Serves one page of artists, the search text and the user's artist selection to the views. The
 * page model is created once and refilled, so views can stay attached to it. The selection rules
 * live in m_selected; the methods here forward to it and add the change signal when it reports a
 * real change.
 */
#include "controllers/ArtistsController.h"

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
    // A refused record returns false without a signal, so views are not refreshed for nothing.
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
    // An already empty selection stays silent, while the page is emptied in any case. The search
    // text is kept.
    if (!m_selected.isEmpty()) {
        m_selected.clear();
        emit selectedArtistsChanged();
    }
    m_artistPage->setPage({QVariantList{}, {}, {}, 1, 0});
}

} // namespace tuneloft
