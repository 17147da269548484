/*
 * Keeps the browser's state: the open library, the search box and display flags, and the file
 * chosen for local playback. The property setters signal only real changes, whereas the two select
 * methods signal every call.
 */
#include "controllers/LibraryDetailController.h"

namespace tuneloft {

LibraryDetailController::LibraryDetailController(QObject *parent)
    : QObject(parent)
{
}

void LibraryDetailController::setLibraryId(const QString &id)
{
    // Id, name and table name share one signal but are set one by one, so a handler may see the
    // new id beside the old name.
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

void LibraryDetailController::selectLibraryFile(const QString &fileId, const QString &title, const QString &filePath)
{
    // Nothing is compared, so choosing the same file again still notifies the player view.
    m_playFileId = fileId;
    m_playTitle = title;
    m_playFilePath = filePath;
    emit playbackSelectionChanged();
}

void LibraryDetailController::selectNetworkFile(const QString &title, const QString &filePath, const QString &reference)
{
    // A fixed word stands in for the id. All four fields are stored before the single signal, so
    // listeners read a matching set.
    m_playFileId = QStringLiteral("network");
    m_playTitle = title;
    m_playFilePath = filePath;
    m_networkFileReference = reference;
    emit playbackSelectionChanged();
}

} // namespace tuneloft
