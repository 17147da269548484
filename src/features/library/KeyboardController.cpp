/*
 * Routes on-screen keys to the search text of whichever screen is shown. target() works out the
 * screen afresh on each call from the shell's menu index, and each action switches on it, edits
 * the text held by the library or artists controller, then has that controller send its query. The
 * text must be edited before the query is sent, because the query reads it from there. Changes of
 * screen or of either text all end in one targetTextChanged signal.
 */
#include "features/library/KeyboardController.h"

#include "features/library/ArtistsController.h"
#include "features/library/LibraryDetailController.h"
#include "features/library/SearchFilter.h"
#include "features/settings/SettingsFormController.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

namespace tuneloft {

KeyboardController::KeyboardController(LibraryDetailController *library, ArtistsController *artists,
                                       ShellController *shell, SettingsFormController *settingsForm, QObject *parent)
    : QObject(parent)
    , m_library(library)
    , m_artists(artists)
    , m_shell(shell)
    , m_settingsForm(settingsForm)
{
    // A screen change can alter both the target text and whether the keys are active, so it must
    // notify too.
    if (auto *nav = m_shell)
        connect(nav, &ShellController::selectedMenuIndexChanged, this, &KeyboardController::targetTextChanged);
    if (auto *lib = m_library)
        connect(lib, &LibraryDetailController::searchTextEdited, this, &KeyboardController::targetTextChanged);
    if (auto *a = m_artists)
        connect(a, &ArtistsController::artistSearchTextChanged, this, &KeyboardController::targetTextChanged);
}

KeyboardController::Target KeyboardController::target() const
{
    const int index = m_shell ? m_shell->selectedMenuIndex() : -1;
    if (index == ScreenTable::LibraryDetail && library())
        return Target::Library;
    // The library is needed here as well, since an artist query is built from the library's
    // current query.
    if (index == ScreenTable::Artist && artists() && library())
        return Target::Artists;
    return Target::None;
}

QString KeyboardController::targetText() const
{
    if (target() == Target::Library)
        return library()->searchText();
    // Every screen but the library browser shows the artist text, even where the keys are
    // inactive.
    auto *a = artists();
    return a ? a->artistSearchText() : QString();
}

bool KeyboardController::active() const
{
    return target() != Target::None;
}

bool KeyboardController::sendArtistSearchWithPage()
{
    // The artist page the filter shows, not the library browser's page.
    auto *a = artists();
    // The PreviousPage form is used because it carries a page number. The number is the current
    // one, not one less: on page 3 this asks for page 3 again.
    return a->sendArtistQuery(protocol::ArtistsForm::PreviousPage, a->artistPage()->currentPage());
}

bool KeyboardController::pressKey(const QString &keyText)
{
    // A layout key such as ' would otherwise make every later query unsendable.
    const QString typed = filterSearchText(keyText).toLower();
    // A key whose characters are all filtered out stops here, before any text or query is touched.
    if (typed.isEmpty())
        return false;
    switch (target()) {
    case Target::Library:
        // Keys append at the end in lower case: "ab" and the key "C" give "abc".
        library()->setSearchText(library()->searchText() + typed);
        return library()->sendLibrarySearch();
    case Target::Artists:
        artists()->setArtistSearchText(artists()->artistSearchText() + typed);
        // This form carries no page number, unlike the one used by backspace and clear.
        return artists()->sendArtistQuery(protocol::ArtistsForm::MethodChanged);
    case Target::None:
        break;
    }
    return false;
}

bool KeyboardController::backspace()
{
    switch (target()) {
    case Target::Library: {
        const QString text = library()->searchText();
        // An empty library text sends nothing, whereas the artist case below sends its query again
        // even when there was nothing to delete.
        if (text.isEmpty())
            return false;
        // Drops the last character, so "abc" becomes "ab".
        library()->setSearchText(text.chopped(1));
        return library()->sendLibrarySearch();
    }
    case Target::Artists: {
        const QString text = artists()->artistSearchText();
        if (!text.isEmpty())
            artists()->setArtistSearchText(text.chopped(1));
        return sendArtistSearchWithPage();
    }
    case Target::None:
        break;
    }
    return false;
}

bool KeyboardController::clear()
{
    switch (target()) {
    case Target::Library:
        if (library()->searchText().isEmpty())
            return false;
        library()->setSearchText(QString());
        return library()->sendLibrarySearch();
    case Target::Artists:
        // Clearing keeps the page number: the query asks for the current page with an empty text.
        artists()->setArtistSearchText(QString());
        return sendArtistSearchWithPage();
    case Target::None:
        break;
    }
    return false;
}

bool KeyboardController::chooseSearchMethod(const QString &method)
{
    if (!m_settingsForm || !m_settingsForm->setSearchMethod(method))
        return false;
    switch (target()) {
    case Target::Library:
        // With an empty text the method is still set, but no search is sent and the result is
        // false.
        return !library()->searchText().isEmpty() && library()->sendLibrarySearch();
    case Target::Artists:
        return !artists()->artistSearchText().isEmpty()
               && artists()->sendArtistQuery(protocol::ArtistsForm::MethodChanged);
    case Target::None:
        break;
    }
    return false;
}

} // namespace tuneloft

#include "moc_KeyboardController.cpp"
