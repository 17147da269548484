#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/library/LibraryItemActions.h"
#include "features/library/LibraryQuery.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class AppSettings;
class ArtistsController;
class LibraryArtistsModel;
class LibraryContentController;
class PlayerFeatures;
class PlayerStateController;
class SettingsFormController;
class ShellController;

// The library open in the browser: opening it, its search box, its pages, the artists that
// filter it, and the browser's display flags. What the item menu does with a row is its
// itemActions' job; the file picked for local play is kept here for the video player.
class LibraryDetailController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(LibraryDetailController)

    Q_PROPERTY(QString libraryId READ libraryId WRITE setLibraryId NOTIFY libraryChanged)
    Q_PROPERTY(QString libraryName READ libraryName WRITE setLibraryName NOTIFY libraryChanged)
    Q_PROPERTY(QString tableName READ tableName WRITE setTableName NOTIFY libraryChanged)
    Q_PROPERTY(bool searchShown READ searchShown WRITE setSearchShown NOTIFY searchShownChanged)
    Q_PROPERTY(bool fullPath READ fullPath WRITE setFullPath NOTIFY fullPathChanged)
    Q_PROPERTY(QString playFileId READ playFileId NOTIFY playbackSelectionChanged)
    Q_PROPERTY(QString playTitle READ playTitle NOTIFY playbackSelectionChanged)
    Q_PROPERTY(QString playFilePath READ playFilePath NOTIFY playbackSelectionChanged)
    // Kept when the library changes; views read it, they do not watch it.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextEdited)
    Q_PROPERTY(bool keyboardShown READ keyboardShown WRITE setKeyboardShown NOTIFY keyboardShownChanged)
    // The artists picked as filters of the open library, in the order picked; roles as in
    // ArtistsController.selectedArtists.
    Q_PROPERTY(QAbstractItemModel *libraryArtists READ libraryArtists CONSTANT)
    // The item menu's intents on rows of the open library's page.
    Q_PROPERTY(tuneloft::LibraryItemActions *itemActions READ itemActions CONSTANT)

public:
    struct Parts
    {
        SendCommand send;
        ArtistsController *artists = nullptr;
        LibraryContentController *content = nullptr;
        AppSettings *settings = nullptr;
        SettingsFormController *settingsForm = nullptr;
        ShellController *shell = nullptr;
        PlayerStateController *data = nullptr;
        PlayerFeatures *features = nullptr;
    };
    LibraryDetailController(Parts parts, QObject *parent);

    QString libraryId() const { return m_libraryId; }
    void setLibraryId(const QString &id);
    QString libraryName() const { return m_libraryName; }
    void setLibraryName(const QString &name);
    QString tableName() const { return m_tableName; }
    void setTableName(const QString &name);
    bool searchShown() const { return m_searchShown; }
    void setSearchShown(bool v);
    bool fullPath() const { return m_fullPath; }
    void setFullPath(bool v);
    bool keyboardShown() const { return m_keyboardShown; }
    void setKeyboardShown(bool v);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QAbstractItemModel *libraryArtists() const;
    LibraryItemActions *itemActions() const { return m_itemActions; }

    // Opening. A library of the list (its libraryId, name and type roles): asks for its
    // first page and its artists and shows the browser. False, with nothing sent or changed,
    // when the id does not read as an integer or the entry lacks a name or type.
    Q_INVOKABLE bool openLibrary(const QVariant &libraryId, const QVariant &name, const QVariant &type);

    // Searching; each returns whether a query went out.
    // The typed text without the characters the query cannot carry; stored and searched for.
    Q_INVOKABLE bool searchTyped(const QString &text);
    Q_INVOKABLE bool clearSearch();
    // Sets the method in memory; searches again only when the browser shows and the box holds text.
    Q_INVOKABLE bool changeSearchMethod(const QString &method, bool browserShown);
    // The first page of the open library for the search box text.
    bool sendLibrarySearch();
    // The values every library query of the open library carries: page size, search method,
    // order and the artists selected for this library, with the given search text.
    protocol::LibraryQuery currentQuery(const QString &searchText) const;

    // Paging: the neighbouring page, when the page held has one.
    Q_INVOKABLE bool nextPage();
    Q_INVOKABLE bool previousPage();

    // The artist filter: the filter button needs the player's "ar" switch not off (the map
    // is passed so bindings follow it); a chip's removal searches again.
    Q_INVOKABLE bool artistFilterAllowed(const QVariantMap &features) const;
    Q_INVOKABLE bool removeLibraryArtist(const QVariant &artistId);

    // The file to play here: a library item, by its bare id.
    QString playFileId() const { return m_playFileId; }
    QString playTitle() const { return m_playTitle; }
    QString playFilePath() const { return m_playFilePath; }
    void selectLibraryFile(const QString &fileId, const QString &title, const QString &filePath);

signals:
    void libraryChanged();
    void searchShownChanged();
    void fullPathChanged();
    void keyboardShownChanged();
    void playbackSelectionChanged();
    void searchTextEdited();

private:
    bool sendPage(protocol::LibraryPage form, int page);
    // Marks the page as waiting for its answer when the query went out; returns `sent`.
    bool pageQuerySent(bool sent);

    Parts m_parts;

    QString m_libraryId = QStringLiteral("-1"); // no library open: selects no artists
    QString m_libraryName;
    QString m_tableName;
    bool m_searchShown = false;
    bool m_fullPath = false;
    QString m_playFileId;
    QString m_playTitle;
    QString m_playFilePath;
    QString m_searchText;
    bool m_keyboardShown = false;
    LibraryArtistsModel *m_libraryArtists;
    LibraryItemActions *m_itemActions;
};

} // namespace tuneloft
