#pragma once

// The libraries' and artists' commands. Texts follow the rules of protocol/CommandText.h (a
// null text is a refused command).
#include "features/library/LibraryQuery.h"
#include "protocol/QueueAction.h"

#include <QString>

namespace tuneloft::protocol {

// --- Library items (item reference: id + "_" + table name) ------------------

QString addToAndPlay(const QString &itemRef);
QString addToNext(const QString &itemRef);
QString addToList(const QString &itemRef);
inline constexpr QueueCommands<const QString &> kLibraryItemQueue{&addToList, &addToNext, &addToAndPlay};
// {'togglefavorite':'<itemRef>_<1|0>'}
QString toggleFavorite(const QString &itemRef, bool favorite);

// --- Queries -----------------------------------------------------------------

// getlibraryitemsv207; page is used by Next and Previous only.
QString libraryItems(const LibraryQuery &q, LibraryPage form = LibraryPage::First, int page = 0);
// artists; page is used by NextPage and PreviousPage only.
QString artists(const LibraryQuery &q, ArtistsForm form, int page = 0);

} // namespace tuneloft::protocol
