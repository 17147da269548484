/*
 * Builds the command texts for queueing library items, toggling a favourite and asking for pages
 * of items or artists. Each function appends pieces to a single-quoted CommandText. The query
 * forms differ in spacing and quoting as well as in fields, so the literals must be kept to the
 * character.
 */
#include "features/library/LibraryCommands.h"

#include "protocol/CommandText.h"

namespace tuneloft::protocol {

namespace {

const CommandKey kAddToAndPlay("addtoandplay");
const CommandKey kAddToNext("addtonext");
const CommandKey kAddToList("addtolist");
const CommandKey kToggleFavorite("togglefavorite");
const CommandKey kLibraryItems("getlibraryitemsv207");
const CommandKey kArtists("artists");

QString artistList(const QList<int> &ids)
{
    // Ids 3 and 7 give "[3, 7]"; an empty list gives "[]", so the artists field is still present
    // when none is picked.
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            out += QLatin1String(", ");
        out += QString::number(ids[i]);
    }
    return out + QLatin1Char(']');
}

} // namespace

QString addToAndPlay(const QString &itemRef)
{
    return keyedTight(kAddToAndPlay, itemRef);
}

QString addToNext(const QString &itemRef)
{
    return keyedTight(kAddToNext, itemRef);
}

QString addToList(const QString &itemRef)
{
    return keyedTight(kAddToList, itemRef);
}

QString toggleFavorite(const QString &itemRef, bool favorite)
{
    // Reference "5_films" with favorite true ends in "5_films_1".
    return singleQuoted()("{'")(kToggleFavorite)("':'")(itemRef)("_")(bit(favorite))("'}");
}

QString libraryItems(const LibraryQuery &q, LibraryPage form, int page)
{
    CommandText t = singleQuoted();
    // Library 4 with table "films" is named "4_films".
    t("{'")(kLibraryItems)("': '")(q.libraryId)("_")(q.tableName);
    // The first page goes without a page number. With a page size of 20, First starts 'q' with
    // 'pagesize':20, and the other forms, for page 3, with 'currentpage':3, 'pagesize':20.
    if (form == LibraryPage::First)
        t("','q':{'pagesize':")(q.pageSize);
    else
        t("','q':{'currentpage':")(page)(", 'pagesize':")(q.pageSize);
    t(",'wildcard':'")(q.wildcard)("', 'order':'")(q.order)("', 'q_str':'")(q.search);
    // Previous differs from the other forms by the missing space before 'artists'.
    t(form == LibraryPage::Previous ? "','artists':" : "', 'artists':");
    return t(artistList(q.artistIds))("}}");
}

QString artists(const LibraryQuery &q, ArtistsForm form, int page)
{
    CommandText t = singleQuoted();
    t("{'")(kArtists)("': {'libid': ");
    switch (form) {
    case ArtistsForm::Open:
        // Only this form puts the library id in quotes.
        t("'")(q.libraryId)("', 'tablename': '")(q.tableName)("','pagesize':");
        break;
    case ArtistsForm::Typed:
        t(q.libraryId)(", 'tablename': '")(q.tableName)("','pagesize':");
        break;
    case ArtistsForm::MethodChanged:
        t(q.libraryId)(", 'tablename': '")(q.tableName)("', 'pagesize':");
        break;
    case ArtistsForm::NextPage:
        // Two spaces stand before 'pagesize' here, but one in PreviousPage.
        t(q.libraryId)(", 'tablename': '")(q.tableName)("', 'currentpage':")(page)(",  'pagesize':");
        break;
    case ArtistsForm::PreviousPage:
        t(q.libraryId)(", 'tablename': '")(q.tableName)("', 'currentpage':")(page)(", 'pagesize':");
        break;
    }
    // The tail is common to all forms; each case above ends just before the page size value.
    t(q.pageSize)(",'wildcard':'")(q.wildcard)("', 'order':'")(q.order)("', 'q_str':'")(q.search);
    return t("'}}");
}

} // namespace tuneloft::protocol
