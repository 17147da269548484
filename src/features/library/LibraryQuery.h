#pragma once

// What the library and artist queries are made of; the texts themselves are built in
// LibraryCommands.h. Apart so that the controllers' headers do not pull in the builders.
#include <QList>
#include <QString>

namespace tuneloft::protocol {

// Values shared by the library and artist queries.
struct LibraryQuery
{
    QString libraryId;
    QString tableName;
    QString pageSize; // the setting's text, written bare
    QString wildcard; // "start", "contain" or "end"
    QString order;    // "ASC" or "DESC"
    QString search;
    QList<int> artistIds; // library query only: "[4, 17]", "[]" when none
};

enum class LibraryPage {
    First,    // no page number
    Next,     // with 'currentpage'
    Previous, // with 'currentpage', and no blank before 'artists'
};

enum class ArtistsForm {
    Open,          // library opened, artist search icon: quoted libid
    Typed,         // each change of the artist search box
    MethodChanged, // search method changed on the artist filter; keyboard panel
    NextPage,      // two blanks before 'pagesize'
    PreviousPage,  // one blank before 'pagesize'; keyboard panel
};

} // namespace tuneloft::protocol
