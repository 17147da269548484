// The library browser's and the favourites' intents against a loopback peer: the exact texts
// of the library query at each trigger, the queue and favourite commands, and the values the
// item rows show.
#include "connection/Connection.h"
#include "features/library/ArtistsController.h"
#include "features/library/LibraryContentController.h"
#include "features/library/LibraryDetailController.h"
#include "features/library/LibraryItemText.h"
#include "features/remote/PlayerStateController.h"
#include "features/settings/SettingsFormController.h"
#include "models/MediaItem.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"
#include "storage/WatchedItems.h"

#include <QTest>

#include "../common/LoopbackPeer.h"
#include "../common/SentFrames.h"
#include "../common/StartedRemote.h"

#include <memory>

using namespace tuneloft;

namespace {

// The first value is the id, the fourth the path and the last, at index 6, the favourite flag. The
// title follows the id, so item(12, 0) is titled "T12".
QVariantList item(int id, int favorite, const QString &path = QStringLiteral("/m/a.mkv"))
{
    return {id, QStringLiteral("T%1").arg(id), 65, path, 0, 3, favorite};
}

// A pick in the shape the artist list hands over. Id and library together identify it, so
// artist(4, 3) and artist(4, 5) are two different picks.
QVariantMap artist(int id, int lib)
{
    return {{QStringLiteral("artist_id"), id},
            {QStringLiteral("artist_name"), QStringLiteral("A%1").arg(id)},
            {QStringLiteral("artist_photo"), 0},
            {QStringLiteral("libid"), lib}};
}

} // namespace

// Every test here works on one remote connected to one loopback peer. Qt Test runs only private
// slots that return void and take no parameters, so the helpers sent(), rows() and setPage() can
// stand among the slots without being run as tests.
class TestLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and again before every data row. If one of these checks
    // fails, Qt Test skips the test body, so the bodies may use the controller pointers without
    // checking them.
    void init()
    {
        QVERIFY(m_remote.start());
        m_peer = std::make_unique<LoopbackPeer>();
        QVERIFY(m_remote.connectTo(*m_peer));
        // The controllers belong to the remote started just above, so they have to be looked up
        // again after each start.
        m_detail = m_remote.find<LibraryDetailController>();
        m_content = m_remote.find<LibraryContentController>();
        m_artists = m_remote.find<ArtistsController>();
    }
    // The peer goes first, while the remote is still running, and then the remote stops. The
    // controller pointers keep their old values after that, and init() replaces them before the
    // next test reads them.
    void cleanup()
    {
        m_peer.reset();
        m_remote.stop();
    }

    // What reaches the wire once a marker sent after the intent has arrived.
    QStringList sent() { return sentUpToMarker(m_remote, *m_peer); }

    // Rows as lists of lists: a braced QVariantList of one QVariantList would copy the inner list.
    static QVariantList rows(const QList<QVariantList> &records)
    {
        QVariantList out;
        // The explicit QVariant is needed because append() also accepts a whole QVariantList and
        // would splice its values in: two rows of seven values would become fourteen entries
        // instead of two.
        for (const QVariantList &r : records)
            out.append(QVariant(r));
        return out;
    }

    // Hands a page straight to the content controller, so a test can go on at once without waiting
    // for an answer from the peer. Only the items, the current page and the total are filled in;
    // the other page fields keep their defaults.
    void setPage(const QList<QVariantList> &items, int current, int total)
    {
        ListPage page;
        page.items = rows(items);
        page.currentPage = current;
        page.totalPages = total;
        m_content->setLibraryPage(page);
    }

    // Opening sends the first page with the search box text as it is, then the artists of
    // that library; the type text goes out as the player wrote it, and only this library's
    // artists filter the page.
    void openLibrary()
    {
        // Setting the text or adding a pick sends nothing by itself. The exact list of frames
        // below would otherwise hold more than the two queries of the opening.
        m_detail->setSearchText(QStringLiteral("old"));
        QVERIFY(m_artists->addSelectedArtist(artist(4, 3)));
        QVERIFY(m_artists->addSelectedArtist(artist(9, 5)));
        QVERIFY(m_artists->addSelectedArtist(artist(17, 3)));
        m_artists->setArtistSearchText(QStringLiteral("be"));

        QVERIFY(m_detail->openLibrary(3, QStringLiteral("Songs"), QStringLiteral("Audio")));
        // The whole list is compared, so the order of the two frames and every space in them
        // count. Id and type are joined to 3_Audio with the capital kept, the artists query
        // carries the id as the text '3', and artist 9 is left out because it was picked in
        // library 5.
        QCOMPARE(sent(), QStringList({
                             QStringLiteral("{'getlibraryitemsv207': '3_Audio','q':{'pagesize':6,'wildcard':'contain', "
                                            "'order':'ASC', 'q_str':'old', 'artists':[4, 17]}}"),
                             QStringLiteral("{'artists': {'libid': '3', 'tablename': 'Audio','pagesize':6,"
                                            "'wildcard':'contain', 'order':'ASC', 'q_str':'be'}}"),
                         }));
        QCOMPARE(m_detail->libraryId(), QStringLiteral("3"));
        QCOMPARE(m_detail->libraryName(), QStringLiteral("Songs"));
        QCOMPARE(m_detail->tableName(), QStringLiteral("Audio"));
        QCOMPARE(m_detail->searchText(), QStringLiteral("old"));
        QCOMPARE(m_remote.find<ShellController>()->selectedMenuIndex(), int(ScreenTable::LibraryDetail));
        // The chips are the picks 4 and 17, the same two ids as in the query.
        QCOMPARE(m_detail->libraryArtists()->rowCount(), 2);
    }

    // Each row spoils one argument and leaves the other usable, so a refusal can be traced to it:
    // three ids that are no whole number, then the good id 3 without a type.
    void openLibraryWithoutIntegerId_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QVariant>("type");
        const QVariant video(QStringLiteral("video"));
        QTest::newRow("text") << QVariant(QStringLiteral("x3")) << video;
        QTest::newRow("fraction") << QVariant(2.5) << video;
        QTest::newRow("missing") << QVariant() << video;
        QTest::newRow("no type") << QVariant(3) << QVariant();
    }
    void openLibraryWithoutIntegerId()
    {
        QFETCH(QVariant, id);
        QFETCH(QVariant, type);
        auto *main = m_remote.find<ShellController>();
        // Read before the call, because the check is that the screen does not change, whichever
        // one is showing.
        const int before = main->selectedMenuIndex();
        QVERIFY(!m_detail->openLibrary(id, QStringLiteral("Films"), type));
        // An empty list proves that nothing was sent without a timed wait: the marker went out
        // after the refused call and has already arrived.
        QCOMPARE(sent(), QStringList());
        // The name "Films" was usable, yet it is not taken over: a refused call stores no part of
        // its arguments.
        QCOMPARE(m_detail->libraryId(), QStringLiteral("-1"));
        QCOMPARE(m_detail->libraryName(), QString());
        QCOMPARE(main->selectedMenuIndex(), before);
    }

    // A page size the server could not serve is asked for as 6.
    void storedPageSize_data()
    {
        // Both columns are text, as the setting and the query keep the size as text. "0" and "-4"
        // are whole numbers but no possible page size, while "many", "2.5" and the empty text are
        // not whole numbers at all.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        QTest::newRow("twelve") << "12"
                                << "12";
        QTest::newRow("zero") << "0"
                              << "6";
        QTest::newRow("negative") << "-4"
                                  << "6";
        QTest::newRow("text") << "many"
                              << "6";
        QTest::newRow("empty") << ""
                               << "6";
        QTest::newRow("fraction") << "2.5"
                                  << "6";
    }
    void storedPageSize()
    {
        QFETCH(QString, stored);
        // This local hides the sent() helper for the rest of the function. The test does not need
        // it, as it looks at the query object and not at the wire.
        QFETCH(QString, sent);
        auto *settings = m_remote.find<AppSettings>();
        // The settings are taken as a whole, changed in one field and written back, so the other
        // fields keep their values.
        Settings s = settings->settings();
        s.pagesize = stored;
        settings->setSettings(s);
        // currentQuery() only builds the query, so no library has to be open.
        QCOMPARE(m_detail->currentQuery(QString()).pageSize, sent);
    }

    // Each keystroke sends one query with what is left of the text after the filter.
    void typedSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The filter removes characters and puts nothing in their place. Without the ampersand the
        // spaces on both sides of it remain, which gives two spaces in a row.
        QTest::newRow("punctuation") << "rock & roll's"
                                     << "rock  rolls";
        // Typing only removed characters leaves an empty text, and the query still goes out with
        // it.
        QTest::newRow("every removed character") << ",.;@#?!&$'\\/()"
                                                 << "";
        QTest::newRow("quote only") << "abc'"
                                    << "abc";
        // The double quote may stay because the query encloses its text in single quotes; the
        // apostrophe, which would end that text early, is among the removed characters.
        QTest::newRow("other symbols stay") << "a-b_c+\"d"
                                            << "a-b_c+\"d";
    }
    void typedSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QVERIFY(m_detail->openLibrary(3, QStringLiteral("Films"), QStringLiteral("video")));
        // Drains the library query and the artists query of the opening, so that the next call to
        // sent() returns only what the typing caused.
        sent();
        QVERIFY(m_detail->searchTyped(typed));
        QCOMPARE(m_detail->searchText(), kept);
        // The box and the query must hold the same filtered text. With no artist picked the list
        // is still written, as an empty one.
        QCOMPARE(sent(), QStringList({QStringLiteral("{'getlibraryitemsv207': '3_video','q':{'pagesize':6,'wildcard':"
                                                     "'contain', 'order':'ASC', 'q_str':'")
                                      + kept + QStringLiteral("', 'artists':[]}}")}));
    }

    // The other triggers of the first page: clear, a removed chip, a new search method.
    void otherFirstPageTriggers()
    {
        QVERIFY(m_detail->openLibrary(3, QStringLiteral("Films"), QStringLiteral("video")));
        QVERIFY(m_artists->addSelectedArtist(artist(4, 3)));
        // The same artist id picked in another library, to show below that removing a chip of
        // library 3 leaves this pick alone.
        QVERIFY(m_artists->addSelectedArtist(artist(4, 5)));
        QVERIFY(m_artists->addSelectedArtist(artist(17, 3)));
        m_detail->searchTyped(QStringLiteral("ab"));
        // Drains the two queries of the opening and the one for "ab".
        sent();

        QVERIFY(m_detail->removeLibraryArtist(4));
        QVERIFY(m_artists->isSelected(4, 5));
        // Clearing empties the search text but keeps the remaining chip: the second frame below
        // has no text and still filters by artist 17.
        QVERIFY(m_detail->clearSearch());
        QVERIFY(!m_detail->changeSearchMethod(QStringLiteral("start"), true)); // box empty
        // Fills the box without a query, so "cd" first reaches the wire with the accepted change
        // of method.
        m_detail->setSearchText(QStringLiteral("cd"));
        QVERIFY(!m_detail->changeSearchMethod(QStringLiteral("end"), false)); // browser not shown
        QVERIFY(m_detail->changeSearchMethod(QStringLiteral("start"), true));
        // Three frames for five intents: the removed chip, the clearing and the last change of
        // method. The two refused changes add none, and neither 'end' nor an early 'start' shows
        // up in a query.
        QCOMPARE(sent(), QStringList({
                             QStringLiteral("{'getlibraryitemsv207': '3_video','q':{'pagesize':6,'wildcard':'contain', "
                                            "'order':'ASC', 'q_str':'ab', 'artists':[17]}}"),
                             QStringLiteral("{'getlibraryitemsv207': '3_video','q':{'pagesize':6,'wildcard':'contain', "
                                            "'order':'ASC', 'q_str':'', 'artists':[17]}}"),
                             QStringLiteral("{'getlibraryitemsv207': '3_video','q':{'pagesize':6,'wildcard':'start', "
                                            "'order':'ASC', 'q_str':'cd', 'artists':[17]}}"),
                         }));
        // The accepted method is in the settings at once, and the settings form counts it as a
        // change that is not saved yet.
        QCOMPARE(m_remote.find<AppSettings>()->settings().searchmethod, QStringLiteral("start"));
        QVERIFY(m_remote.find<SettingsFormController>()->unsavedChanges());
    }

    void pages_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("expected"); // next, then back
        // The two parts around the page number. They stop before the artists because that last
        // part is spaced differently in the two directions.
        const QString head = QStringLiteral("{'getlibraryitemsv207': '3_video','q':{'currentpage':");
        const QString tail = QStringLiteral(", 'pagesize':6,'wildcard':'contain', 'order':'DESC', 'q_str':'x'");
        // No answer comes between the two steps, so both count from page 2: next asks for 3 and
        // back asks for 1, not for 2. Only the text for going back lacks the space before
        // 'artists'.
        QTest::newRow("page 2 of 3") << 2 << 3
                                     << QStringList{head + "3" + tail + ", 'artists':[]}}",
                                                    head + "1" + tail + ",'artists':[]}}"};
        // The only page has no neighbour, so neither step sends anything.
        QTest::newRow("page 1 of 1") << 1 << 1 << QStringList{};
        // From page 0 of 2 next asks for page 1, and back has nowhere to go.
        QTest::newRow("empty page") << 0 << 2 << QStringList{head + "1" + tail + ", 'artists':[]}}"};
    }
    void pages()
    {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(QStringList, expected);
        // "ZA" is what puts 'DESC' into the expected texts; the other tests leave the sorting
        // alone and get 'ASC'.
        QVERIFY(m_remote.find<SettingsFormController>()->setSorting(QStringLiteral("ZA")));
        QVERIFY(m_detail->openLibrary(3, QStringLiteral("Films"), QStringLiteral("video")));
        m_detail->setSearchText(QStringLiteral("x"));
        sent();
        setPage({item(1, 0)}, current, total);
        // The results are not checked, since some rows expect a step to be refused; the frames
        // tell which ones went out.
        m_detail->nextPage();
        m_detail->previousPage();
        QCOMPARE(sent(), expected);
    }

    // Queue commands carry id_table in the browser, the player's own reference in the favourites.
    void queueCommands()
    {
        QVERIFY(m_detail->openLibrary(3, QStringLiteral("Films"), QStringLiteral("video")));
        sent();
        setPage({item(11, 0), item(12, 0)}, 1, 1);
        // A favourite's first field already is the full reference. It names another table than the
        // open library, so "40_audio" below shows that the browser's table is not mixed in.
        m_content->setFavorites(rows({{QStringLiteral("40_audio"), QStringLiteral("F"), 5, "/f", 0, 1, 1}}));
        QVERIFY(m_detail->itemActions()->queue(1, QueueAction::AddToPlaylist));
        QVERIFY(m_detail->itemActions()->queue(1, QueueAction::AddToNext));
        QVERIFY(m_detail->itemActions()->queue(0, QueueAction::PlayNow));
        // Two rows have the indexes 0 and 1, so 2 is past the end: the call returns false and no
        // frame follows. The favourites refuse index 1 of their single row in the same way.
        QVERIFY(!m_detail->itemActions()->queue(2, QueueAction::PlayNow));
        QVERIFY(m_content->queueFavorite(0, QueueAction::AddToPlaylist));
        QVERIFY(m_content->queueFavorite(0, QueueAction::AddToNext));
        QVERIFY(m_content->queueFavorite(0, QueueAction::PlayNow));
        QVERIFY(!m_content->queueFavorite(1, QueueAction::PlayNow));
        QCOMPARE(sent(), QStringList({
                             QStringLiteral("{'addtolist':'12_video'}"),
                             QStringLiteral("{'addtonext':'12_video'}"),
                             QStringLiteral("{'addtoandplay':'11_video'}"),
                             QStringLiteral("{'addtolist':'40_audio'}"),
                             QStringLiteral("{'addtonext':'40_audio'}"),
                             QStringLiteral("{'addtoandplay':'40_audio'}"),
                         }));
    }

    // The browser's toggle alternates and writes the flag into the row; it asks for nothing else.
    void browserFavoriteToggle()
    {
        QVERIFY(m_detail->openLibrary(3, QStringLiteral("Films"), QStringLiteral("video")));
        sent();
        setPage({item(12, 0)}, 1, 1);
        // Reads the row from the model again on each call, so it sees the flag as the last toggle
        // left it.
        const auto favorite = [this] { return MediaItem(m_content->libraryPage()->get(0)).favorite(); };
        QVERIFY(!favorite());
        QVERIFY(m_detail->itemActions()->toggleFavorite(0));
        QVERIFY(favorite());
        // The second toggle starts from the flag the first one wrote. That is why the frames end
        // in _1 and then _0 although the peer never answered.
        QVERIFY(m_detail->itemActions()->toggleFavorite(0));
        QCOMPARE(sent(), QStringList({QStringLiteral("{'togglefavorite':'12_video_1'}"),
                                      QStringLiteral("{'togglefavorite':'12_video_0'}")}));
        // Two toggles must give back the whole record, not just the flag.
        QCOMPARE(m_content->libraryPage()->get(0), QVariant(item(12, 0)));
    }

    // The favourites' toggle asks for the list again; the row stays until the list comes.
    void favoritesToggle()
    {
        m_content->setFavorites(rows({{QStringLiteral("12_video"), QStringLiteral("A"), 5, "/a", 0, 1, 1},
                                      {QStringLiteral("7_audio"), QStringLiteral("B"), 5, "/b", 0, 1, 1}}));
        QVERIFY(m_content->toggleFavoriteItem(0));
        // Toggled again before any list has arrived, and the flag sent still turns from 0 to 1.
        // The direction therefore does not wait for the peer's answer.
        QVERIFY(m_content->toggleFavoriteItem(0));
        QCOMPARE(sent(), QStringList({
                             QStringLiteral("{'togglefavorite':'12_video_0'}"),
                             QStringLiteral("{'get': 'getfavoriteitems'}"),
                             QStringLiteral("{'togglefavorite':'12_video_1'}"),
                             QStringLiteral("{'get': 'getfavoriteitems'}"),
                         }));
        QCOMPARE(m_content->favorites()->rowCount(), 2);
        // The answer replaces the whole list: 12_video is missing from it and so leaves the model,
        // which had kept both rows until now.
        m_peer->last()->sendTextMessage(QStringLiteral(R"({"getfavoriteitems":[["7_audio","B",5,"/b",0,1,1]]})"));
        QTRY_COMPARE(m_content->favorites()->rowCount(), 1);
        QCOMPARE(m_content->favorites()->get(0).toList().value(0).toString(), QStringLiteral("7_audio"));
    }

    // A query that went out marks its list as loading until its answer comes, or the link drops;
    // one that did not go out leaves nothing waiting.
    void loadingLastsFromQueryToAnswer()
    {
        // The models are fetched once and watched to the end, as answers refill them and do not
        // replace the objects.
        auto *page = m_content->libraryPage();
        auto *artists = m_artists->artistPage();
        auto *favorites = m_content->favorites();
        QVERIFY(favorites->loading()); // asked for with the connection
        m_peer->last()->sendTextMessage(QStringLiteral(R"({"getfavoriteitems":[]})"));
        QTRY_VERIFY(!favorites->loading());

        QVERIFY(m_detail->openLibrary(3, QStringLiteral("Films"), QStringLiteral("video")));
        // Checked without waiting, so the mark has to be set before openLibrary() returns.
        QVERIFY(page->loading());
        QVERIFY(artists->loading());
        m_peer->last()->sendTextMessage(
            QStringLiteral(R"({"getlibraryitemsv207":{"items":[],"limitpageindex":0,"pagesize":6,"totalpage":0}})"));
        QTRY_VERIFY(!page->loading());
        // Each answer ends the waiting of its own list only: the library page has arrived, the
        // artists are still on their way.
        QVERIFY(artists->loading());
        m_peer->last()->sendTextMessage(QStringLiteral(R"({"artists":{"currentpage":1,"totalpage":0,"artists":[]}})"));
        QTRY_VERIFY(!artists->loading());

        QVERIFY(m_detail->searchTyped(QStringLiteral("x")));
        QVERIFY(m_artists->searchArtists());
        QVERIFY(page->loading() && artists->loading());
        m_peer->last()->close();
        QTRY_VERIFY(!m_remote.find<Connection>()->isConnected());
        // No waiting here: once the connection reports itself closed, both marks must already be
        // gone, because the answers can no longer come.
        QVERIFY(!page->loading());
        QVERIFY(!artists->loading());
        // Without a link the query is refused and must not mark the page, as nothing would ever
        // end that mark.
        QVERIFY(!m_detail->searchTyped(QStringLiteral("y")));
        QVERIFY(!page->loading());
    }

    // Local play needs the player's "ar" switch set to true.
    void localPlay_data()
    {
        // Two readings of the same switch. Playing needs the boolean true, while the artist filter
        // is also allowed when the switch is absent, so the third row is the one where they
        // differ. The text "true" counts for neither.
        QTest::addColumn<QVariantMap>("features");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<bool>("filter");
        QTest::newRow("ar true") << QVariantMap{{"ar", true}} << true << true;
        QTest::newRow("ar false") << QVariantMap{{"ar", false}} << false << false;
        QTest::newRow("ar absent") << QVariantMap{} << false << true;
        QTest::newRow("ar as text") << QVariantMap{{"ar", "true"}} << false << false;
    }
    void localPlay()
    {
        QFETCH(QVariantMap, features);
        QFETCH(bool, plays);
        QFETCH(bool, filter);
        m_remote.find<PlayerStateController>()->setFeatureMap(features);
        QVERIFY(m_detail->openLibrary(3, QStringLiteral("Films"), QStringLiteral("video")));
        setPage({item(12, 0, QStringLiteral("D:\\m\\x.mkv"))}, 1, 1);
        QCOMPARE(m_detail->itemActions()->playLocal(0), plays);
        QCOMPARE(m_detail->artistFilterAllowed(features), filter);
        // Opening the library has already selected its screen, so a refused play must leave that
        // one showing.
        QCOMPARE(m_remote.find<ShellController>()->selectedMenuIndex(),
                 plays ? int(ScreenTable::LibraryVideoPlayer) : int(ScreenTable::LibraryDetail));
        // The player screen gets the bare id "12", not the "12_video" of the queue commands, and
        // the path with its backslashes untouched.
        QCOMPARE(m_detail->playFileId(), plays ? QStringLiteral("12") : QString());
        QCOMPARE(m_detail->playFilePath(), plays ? QStringLiteral("D:\\m\\x.mkv") : QString());
    }

    void rowTexts()
    {
        // Without a size the text still ends in a space; with one, a second space and the size
        // follow.
        QCOMPARE(LibraryItemText::infoText(3, QVariant(), QVariant()), QStringLiteral("  3\u25B7 "));
        QCOMPARE(LibraryItemText::infoText(3, 1920, 1080), QStringLiteral("  3\u25B7  1920x1080"));
        QCOMPARE(LibraryItemText::favoriteInfoText(3, false), QStringLiteral("  3\u25B7"));
        QCOMPARE(LibraryItemText::favoriteInfoText(3, true), QStringLiteral("3\u25B7"));
        // 3725 is 1 hour, 2 minutes and 5 seconds. Below an hour the hours are left out, so 65
        // gives 01:05.
        QCOMPARE(LibraryItemText::durationText(3725), QStringLiteral("01:02:05"));
        QCOMPARE(LibraryItemText::durationText(65), QStringLiteral("01:05"));
        // The second argument puts the symbol in front. A missing flag reads like 0 and offers
        // adding.
        QCOMPARE(LibraryItemText::favoriteText(0, true), QStringLiteral("\u2661 Add to favorites"));
        QCOMPARE(LibraryItemText::favoriteText(QVariant(), false), QStringLiteral("Add to favorites"));
        QCOMPARE(LibraryItemText::favoriteText(1, true), QStringLiteral("\u2764\uFE0E Remove from favorites"));
        QCOMPARE(LibraryItemText::favoriteText(1, false), QStringLiteral("Remove from favorites"));

        // A backslash path is watched when the list holds it with slashes.
        const QString path = QStringLiteral("D:\\films\\a b.mkv");
        auto *watched = m_remote.find<WatchedItems>();
        QVERIFY(!LibraryItemText::isWatched(watched->paths(), path));
        // Toggling stores the path with slashes, and isWatched() has to allow for that when it
        // gets the path with backslashes.
        watched->toggle(path);
        QCOMPARE(watched->paths(), QStringList{QStringLiteral("D:/films/a b.mkv")});
        QVERIFY(LibraryItemText::isWatched(watched->paths(), path));
        QCOMPARE(LibraryItemText::fileName(path, false), QStringLiteral("a b.mkv"));
        QCOMPARE(LibraryItemText::fileName(path, true), path);
    }

private:
    // One object serves all tests; init() starts it and cleanup() stops it.
    StartedRemote m_remote;
    std::unique_ptr<LoopbackPeer> m_peer;
    // These three are not owned and are valid only between init() and cleanup().
    LibraryDetailController *m_detail = nullptr;
    LibraryContentController *m_content = nullptr;
    ArtistsController *m_artists = nullptr;
};

// Defines main() with an application object suited to the linked Qt modules. The include after it
// is needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
