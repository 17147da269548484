#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QString>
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

private:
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
