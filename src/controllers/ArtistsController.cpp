#include "controllers/ArtistsController.h"

namespace tuneloft {

ArtistsController::ArtistsController(QObject *parent)
    : QObject(parent)
{
}

void ArtistsController::setArtistPage(int currentpage, int totalpage, const QVariantList &artists)
{
    m_currentpage = currentpage;
    m_totalpage = totalpage;
    m_artists = artists;
    emit artistPageChanged();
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
    m_selected.clear();
    emit selectedArtistsChanged();
    setArtistPage(1, 0, {});
}

} // namespace tuneloft
