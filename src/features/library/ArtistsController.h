#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/library/LibraryQuery.h"
#include "features/library/SelectedArtistsModel.h"
#include "models/PagedListModel.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <QtQml/qqmlregistration.h>
#include <optional>

namespace tuneloft {

class LibraryDetailController;
class SettingsFormController;
class ShellController;

// The last artist page the player sent, the artist search text and the artists picked as
// library filters.
class ArtistsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(ArtistsController)

    // The artist page: artist records, current page and total pages.
    Q_PROPERTY(tuneloft::PagedListModel *artistPage READ artistPage CONSTANT)
    Q_PROPERTY(QString artistSearchText READ artistSearchText WRITE setArtistSearchText NOTIFY artistSearchTextChanged)
    // The artists picked as library filters, over all libraries.
    Q_PROPERTY(tuneloft::SelectedArtistsModel *selectedArtists READ selectedArtists CONSTANT)

public:
    ArtistsController(SendCommand send, SettingsFormController *settingsForm, ShellController *shell, QObject *parent);
    // The browser's controller holds this one, so it is handed over once both exist.
    void setLibrary(LibraryDetailController *library) { m_library = library; }

    PagedListModel *artistPage() const { return m_artistPage; }
    void setArtistPage(const ListPage &page);

    QString artistSearchText() const { return m_artistSearchText; }
    void setArtistSearchText(const QString &text);

    SelectedArtistsModel *selectedArtists() const { return m_selected; }
    // The filter chips: false when the record has no integer artist_id/libid or is already picked.
    Q_INVOKABLE bool addSelectedArtist(const QVariantMap &record);
    Q_INVOKABLE void removeSelectedArtist(qint64 artistId, qint64 libraryId);
    Q_INVOKABLE bool isSelected(qint64 artistId, qint64 libraryId) const;
    // The artist ids picked for one library, in the order picked: what its queries carry.
    Q_INVOKABLE QList<qint64> selectedArtistIds(qint64 libraryId) const;

    // A lost connection forgets the selection and the page.
    void resetOnDisconnect();

    // Intents of the artist filter. Each returns whether a query went out.
    // The search box's text was edited: keeps the filtered text and asks for the first page
    // of matching artists. Returns the text the box shows.
    Q_INVOKABLE QString searchTyped(const QString &text);
    // The search icon: the first page for the current text.
    Q_INVOKABLE bool searchArtists();
    // Sets the search method (unsaved); the artist filter, when shown with a text, searches
    // again with it.
    Q_INVOKABLE bool chooseSearchMethod(const QString &method);
    Q_INVOKABLE bool nextPage();
    Q_INVOKABLE bool previousPage();
    // Picks or drops the artist of a row of the page for the open library, then asks for the
    // library's first page with the new selection.
    Q_INVOKABLE bool toggleArtist(int row);
    // Whether an artist is picked for the open library (the grid's badge). Views also watch
    // selectedArtists.count and the library id, which this depends on.
    Q_INVOKABLE bool isSelectedHere(const QVariant &artistId) const;

    // The artist query of the open library for the current search text.
    bool sendArtistQuery(protocol::ArtistsForm form, int page = 0);

signals:
    void artistSearchTextChanged();

private:
    std::optional<qint64> openLibraryId() const;

    SendCommand m_send;
    SettingsFormController *m_settingsForm = nullptr;
    ShellController *m_shell = nullptr;
    LibraryDetailController *m_library = nullptr;
    PagedListModel *m_artistPage;
    QString m_artistSearchText;
    SelectedArtistsModel *m_selected;
};

} // namespace tuneloft
