/*
 * Connects the library screens and server messages to the rest of the program through the Feature
 * that libraryFeature returns. Messages take one path: a handler registered for a key checks and
 * converts the JSON value, then hands a step to Steps that stores the result in a controller.
 * Reading is kept apart from storing, so the controllers are touched only in the storing step. The
 * session hook covers the artists, which are reset when the link is lost.
 */
#include "features/library/LibraryFeature.h"

#include "connection/ServerMessageDispatcher.h"
#include "connection/SessionCoordinator.h"
#include "core/Registry.h"
#include "features/library/ArtistsController.h"
#include "features/library/LibraryContentController.h"
#include "protocol/FrameReader.h"
#include "protocol/JsonFrame.h"
#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

using Steps = ServerMessageDispatcher::Steps;
using Value = wire::Value;

// Each row is built from the inside out: screen makes it and the wrappers add the menu, rail,
// group or back target. The back targets form a chain from Artist to LibraryDetail to Library.
void screens(ScreenTable &table)
{
    using namespace rows;
    using I = ScreenTable;
    // QT_TRANSLATE_NOOP only marks the text for translation and leaves it unchanged; the lookup
    // later has to use the same context, "tuneloft::ScreenTable".
    table.addScreen(withRail(
        withMenu(screen(I::Favorite, "FavoriteScreen", "features/library/FavoriteScreen.qml"),
                 glyphEntry(50, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Favorites"), "favorite_border", "#F44336")),
        rail(RailEntry::Left, 1, "favorites", "favorite_border",
             QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Favorites"), true)));
    table.addScreen(
        inGroup(screen(I::Library, "LibraryScreen", "features/library/LibraryScreen.qml"), I::RemoteControl));
    table.addScreen(
        backTo(inGroup(screen(I::LibraryDetail, "LibraryDetailScreen", "features/library/LibraryDetailScreen.qml"),
                       I::RemoteControl),
               I::Library));
    table.addScreen(
        backTo(inGroup(screen(I::Artist, "ArtistScreen", "features/library/ArtistScreen.qml"), I::RemoteControl),
               I::LibraryDetail));
}

// Splits the list into video and audio libraries in the reading step and hands both to the
// controller in one call, so the two lists change together.
void libraries(LibraryContentController *content, Value v, Steps &out)
{
    struct Libraries
    {
        QVariantList video;
        QVariantList audio;
    };
    const wire::List list = wire::list(v, "getlibraries");
    out.readThenApply<Libraries>(
        [list](Libraries &libraries) {
            for (const Value library : list) {
                // The type is element 2 of a library's row, compared in lower case, so "Video"
                // counts as video. A row of another type is left out of both lists.
                const QString type = wire::text(wire::at(library, 2, "getlibraries"), "getlibraries").toLower();
                if (type == QLatin1String("video"))
                    libraries.video.append(wire::toVariant(library));
                else if (type == QLatin1String("audio"))
                    libraries.audio.append(wire::toVariant(library));
            }
        },
        [content](const Libraries &l) { content->setLibraries(l.video, l.audio); });
}

// The page is read in full before the step is queued, and the step owns it by move, so storing it
// needs nothing more from the message. startIndex and pageSize are not set for artists.
void artists(ArtistsController *artists, Value v, Steps &out)
{
    wire::object(v, "artists");
    ListPage page;
    page.currentPage = wire::int32(wire::member(v, "currentpage"), "currentpage");
    page.totalPages = wire::int32(wire::member(v, "totalpage"), "totalpage");
    page.items = wire::toVariantList(wire::list(wire::member(v, "artists"), "artists"));
    out.then([artists, page = std::move(page)] { artists->setArtistPage(page); });
}

// The message gives the offset of its first item, not a page number, so the current page is worked
// out here. The records in kept are passed to the conversion for reuse.
void libraryPage(LibraryContentController *content, const QVariantList &kept, Value v, Steps &out)
{
    wire::object(v, "getlibraryitemsv207");
    out.readThenApply<ListPage>(
        [v, &kept](ListPage &page) {
            const wire::List items = wire::list(wire::member(v, "items"), "items");
            page.items = wire::toVariantList(items, kept);
            const int start = wire::int32(wire::member(v, "limitpageindex"), "limitpageindex");
            page.startIndex = start;
            const int size = wire::int32(wire::member(v, "pagesize"), "pagesize");
            page.pageSize = size;
            // Offset 12 with size 6 gives 12 / 6 + 1 = page 3. An empty page counts as page 0, and
            // a size of 0 gives page 1 instead of a division by zero. The division is done in
            // double, so an offset between two pages is rounded by roundToInt and not cut off
            // first.
            if (page.items->isEmpty())
                page.currentPage = 0;
            else
                page.currentPage = size == 0 ? 1 : json::roundToInt(double(start) / size + 1, "pagesize");
            // The total is read as a number that may have a fraction and is then rounded, unlike
            // the fields above, which are read as int32.
            const double total = wire::finiteNumber(wire::member(v, "totalpage"), "totalpage");
            page.totalPages = json::roundToInt(total, "totalpage");
        },
        [content](const ListPage &page) { content->setLibraryPage(page); });
}

void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    // The handlers below capture these plain pointers, so both controllers must live as long as
    // messages are dispatched.
    auto *content = registry.find<LibraryContentController>();
    auto *artistList = registry.find<ArtistsController>();
    // Items that did not change keep sharing their strings with the page shown.
    const auto shownPage = dispatcher.keep<QVariantList>(
        [content]() -> const QVariantList & { return content->libraryPage()->records(); });
    dispatcher.onKey(70, "getlibraries", [content](const Value &v, Steps &out) { libraries(content, v, out); });
    dispatcher.onKey(80, "artists", [artistList](const Value &v, Steps &out) { artists(artistList, v, out); });
    dispatcher.onKey(90, "getlibraryitemsv207", [content, shownPage](const Value &v, Steps &out) {
        libraryPage(content, out.kept(shownPage), v, out);
    });
    dispatcher.onKey(230, "getplaylistcollection", [content](const Value &v, Steps &out) {
        out.then([content, l = wire::toVariantList(wire::list(v, "getplaylistcollection"))] {
            content->setPlaylistCollections(l);
        });
    });
    dispatcher.onKey(240, "getcollectionitems", [content](const Value &v, Steps &out) {
        // The list sits inside an object under the same name as the message key, so the name is
        // looked up a second time; the collections and favorites messages are the bare list.
        wire::object(v, "getcollectionitems");
        const wire::List items = wire::list(wire::member(v, "getcollectionitems"), "getcollectionitems");
        out.then([content, l = wire::toVariantList(items)] { content->setCollectionItems(l); });
    });
    dispatcher.onKey(250, "getfavoriteitems", [content](const Value &v, Steps &out) {
        out.then([content, l = wire::toVariantList(wire::list(v, "getfavoriteitems"))] { content->setFavorites(l); });
    });
}

void session(SessionCoordinator &session, Registry &registry)
{
    // With the controller as the receiver, Qt drops the connection when either object is
    // destroyed.
    QObject::connect(&session, &SessionCoordinator::clearOnLinkLost, registry.find<ArtistsController>(),
                     &ArtistsController::resetOnDisconnect);
}

} // namespace

Feature libraryFeature()
{
    // Only hands over the functions; nothing is registered until the caller runs them.
    return {.name = "library", .screens = screens, .serverKeys = serverKeys, .session = session};
}

} // namespace tuneloft
