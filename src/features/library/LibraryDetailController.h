#pragma once

#include "core/Registry.h"
#include "features/library/LibraryQuery.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The open library, the library browser's search box and shared display flags, and the
// playback selection that tells the local video player which file to play.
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
    Q_PROPERTY(QString networkFileReference READ networkFileReference NOTIFY playbackSelectionChanged)
    Q_PROPERTY(QString playFilePath READ playFilePath NOTIFY playbackSelectionChanged)
    // Kept when the library changes; views read it, they do not watch it.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextEdited)
    Q_PROPERTY(bool keyboardShown READ keyboardShown WRITE setKeyboardShown NOTIFY keyboardShownChanged)
    // The artists picked as filters of the open library, in the order picked.
    Q_PROPERTY(QVariantList libraryArtists READ libraryArtists NOTIFY libraryArtistsChanged)

public:
    explicit LibraryDetailController(QObject *parent);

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

    QString playFileId() const { return m_playFileId; }
    QString playTitle() const { return m_playTitle; }
    QString networkFileReference() const { return m_networkFileReference; }
    QString playFilePath() const { return m_playFilePath; }
    // The values every library query of the open library carries: page size, search method,
    // order and the artists selected for this library, with the given search text.
    protocol::LibraryQuery currentQuery(const QString &searchText) const;
    // The first page of the open library for the search box text; false when it was not sent.
    Q_INVOKABLE bool sendLibrarySearch();

    // A library entry of the list ([id, name, type, ...]): asks for its first page and its
    // artists and shows the browser. False, with nothing sent or changed, when the id does not
    // read as an integer.
    Q_INVOKABLE bool openLibrary(const QVariant &entry);
    // The typed text without the characters the query cannot carry; stored and searched for.
    Q_INVOKABLE bool onKeychangeSearch(const QString &text);
    Q_INVOKABLE bool clearSearch();
    // Sets the method in memory; searches again only when the browser shows and the box holds text.
    Q_INVOKABLE bool changeSearchMethod(const QString &method, bool browserShown);
    Q_INVOKABLE bool nextPage();
    Q_INVOKABLE bool previousPage();
    Q_INVOKABLE bool removeLibraryArtist(const QVariant &artistId);

    // Intents on a row of the library page.
    Q_INVOKABLE bool addToList(int row);
    Q_INVOKABLE bool addToNext(int row);
    Q_INVOKABLE bool playNow(int row);
    // Writes the new flag into the row once the toggle went out.
    Q_INVOKABLE bool toggleFavorite(int row);
    // Needs the player's "ar" switch; selects the file and shows the local player.
    Q_INVOKABLE bool playLocal(int row);
    Q_INVOKABLE void toggleWatched(const QString &path);

    // What item rows show; shared with the favourites.
    // The whole path, or only the file name after the last backslash or "/".
    Q_INVOKABLE QString fileName(const QString &path, bool fullPath) const;
    Q_INVOKABLE QString durationText(const QVariant &seconds) const;
    // "  5▷  1920x1080" when the item carries its size, else "  5▷ ".
    Q_INVOKABLE QString infoText(const QVariant &record) const;
    // The favourites leave out the size: "  5▷" in the list, "5▷" on a card.
    Q_INVOKABLE QString favoriteInfoText(const QVariant &record, bool grid) const;
    // The list's entry carries a heart, the grid's does not.
    Q_INVOKABLE QString favoriteText(const QVariant &record, bool list) const;
    // Watched entries are kept with "/" separators; the list is passed so bindings follow it.
    Q_INVOKABLE bool isWatched(const QStringList &watchedList, const QString &path) const;
    QVariantList libraryArtists() const;
    // The player's "ar" switch: local play needs it on; the artist filter only needs it not off.
    // The map is passed so bindings follow it.
    Q_INVOKABLE bool localPlayAllowed(const QVariantMap &features) const;
    Q_INVOKABLE bool artistFilterAllowed(const QVariantMap &features) const;

    // A library file to play here; the network file reference is left as it is.
    Q_INVOKABLE void selectLibraryFile(const QString &fileId, const QString &title, const QString &filePath);
    // A network-drive file: the id reads "network" and the reference is folder + ",," + name.
    Q_INVOKABLE void selectNetworkFile(const QString &title, const QString &filePath, const QString &reference);

signals:
    void libraryChanged();
    void searchShownChanged();
    void fullPathChanged();
    void keyboardShownChanged();
    void playbackSelectionChanged();
    void searchTextEdited();
    void libraryArtistsChanged();

private:
    bool sendItemCommand(int row, QString (*build)(const QString &)) const;
    QString itemRef(int row) const;
    bool sendPage(protocol::LibraryPage form, int page);
    void watchSelection() const;

    mutable bool m_selectionWatched = false;

    QString m_libraryId = QStringLiteral("-1"); // no library open: selects no artists
    QString m_libraryName;
    QString m_tableName;
    bool m_searchShown = false;
    bool m_fullPath = false;
    QString m_playFileId;
    QString m_playTitle;
    QString m_networkFileReference;
    QString m_playFilePath;
    QString m_searchText;
    bool m_keyboardShown = false;
};

} // namespace tuneloft
