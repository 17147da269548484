// The artist filter and the on-screen keyboard: which query each action sends, byte for byte,
// and the pictures' decoding cache.
#include "connection/Connection.h"
#include "features/library/ArtistsController.h"
#include "features/library/KeyboardController.h"
#include "features/library/LibraryDetailController.h"
#include "features/library/SearchFilter.h"
#include "features/settings/SettingsFormController.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"
#include "ui/Base64ImageProvider.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

using namespace tuneloft;

namespace {

// It differs from the frames the tests expect, so sent() can tell where the frames of the actions
// end.
const QString kMarker = QStringLiteral("{'send':{'cmd':'marker'}}");

// The library id goes in as given, so the caller decides whether it is bare or quoted. afterTable
// follows directly on the table name, so it must close that quote and run up to 'pagesize':, for
// which the 6 is added here. With "', 'currentpage':2, 'pagesize':" the middle reads 'video',
// 'currentpage':2, 'pagesize':6. The controls differ in exactly this stretch, in spacing and page
// number.
QString artistsFrame(const char *libid, const char *afterTable, const QString &search, const char *method = "contain")
{
    return QStringLiteral("{'artists': {'libid': ") + QLatin1String(libid) + QStringLiteral(", 'tablename': 'video")
           + QLatin1String(afterTable) + QStringLiteral("6,'wildcard':'") + QLatin1String(method)
           + QStringLiteral("', 'order':'ASC', 'q_str':'") + search + QStringLiteral("'}}");
}

// Library 3, table video and the method "contain" are fixed, matching what init() sets. Rows that
// need another library or method replace that part of the result. The artists argument is the
// whole bracketed list, such as "[4, 17]".
QString libraryFrame(const QString &search, const char *artists = "[]")
{
    return QStringLiteral("{'getlibraryitemsv207': '3_video','q':{'pagesize':6,'wildcard':'contain', 'order':'ASC', "
                          "'q_str':'")
           + search + QStringLiteral("', 'artists':") + QLatin1String(artists) + QStringLiteral("}}");
}

// The name follows from the id, so id 4 is "Artist 4". The libid decides which library a pick
// belongs to.
QVariantMap artist(qint64 id, qint64 libid)
{
    return {{QStringLiteral("artist_id"), id},
            {QStringLiteral("artist_name"), QStringLiteral("Artist %1").arg(id)},
            {QStringLiteral("artist_photo"), 0},
            {QStringLiteral("libid"), libid}};
}

// Size and colour both shape the bytes, so a different size or colour gives a different text and
// with it a different key in the store, while equal arguments give the same one.
QByteArray pngBase64(int w, int h, QColor colour = Qt::red)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

} // namespace

class TestArtists : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;
    // Held by pointer so that init() can make a fresh peer for each test and cleanup() can choose
    // the moment it goes.
    std::unique_ptr<LoopbackPeer> m_peer;

    ArtistsController *artists() { return m_remote.find<ArtistsController>(); }
    KeyboardController *keys() { return m_remote.find<KeyboardController>(); }
    LibraryDetailController *library() { return m_remote.find<LibraryDetailController>(); }
    AppSettings *settings() { return m_remote.find<AppSettings>(); }
    SettingsFormController *settingsForm() { return m_remote.find<SettingsFormController>(); }
    // The shown screen decides which text box a key reaches and whether a new search method
    // searches again, so tests call this before they act.
    void show(int index) { m_remote.find<ShellController>()->show(index); }

    // The numbers are the current page and the total of pages. Without items the page has no rows,
    // which is enough for the arrows and for queries that name a page.
    void setPage(int current, int total, const QVariantList &items = {})
    {
        artists()->setArtistPage({items, {}, {}, current, total});
    }

    // Every frame the actions sent, in order: a marker closes the list.
    QStringList sent()
    {
        // The marker travels over the same connection as the actions' frames, so once it has
        // arrived, everything sent before it has arrived too.
        m_remote.find<Connection>()->sendCommandToPlayer(kMarker);
        // After three seconds without the marker the result is a text that no test expects, so the
        // caller's comparison fails with a readable reason instead of hanging.
        if (!QTest::qWaitFor([this] { return m_peer->frames.contains(kMarker); }, 3000))
            return {QStringLiteral("no marker")};
        QStringList frames = m_peer->frames.mid(0, m_peer->frames.indexOf(kMarker));
        // Emptied so that a second call in the same test returns only later frames; toggling()
        // relies on this.
        m_peer->frames.clear();
        return frames;
    }

private slots:
    void init()
    {
        QVERIFY(m_remote.start());
        m_peer = std::make_unique<LoopbackPeer>();
        QVERIFY(m_remote.connectTo(*m_peer));
        // Id 3 and table video are the values that artistsFrame() and libraryFrame() write into
        // their texts, so they have to change together.
        library()->setLibraryId(QStringLiteral("3"));
        library()->setTableName(QStringLiteral("video"));
    }
    void cleanup()
    {
        // The remote stops while its peer still exists; only then is the peer destroyed.
        m_remote.stop();
        m_peer.reset();
    }

    void searchFilter()
    {
        // The ampersand and the apostrophe go, but the blanks on both sides of the ampersand stay,
        // which leaves two blanks in a row.
        QCOMPARE(filterSearchText(QStringLiteral("rock & roll's")), QStringLiteral("rock  rolls"));
        // Letters outside ASCII, the hyphen, the underscore, digits and blanks are kept.
        QCOMPARE(filterSearchText(QStringLiteral(",.;@#?!&$'\\/()Ünï-co_de 1")), QStringLiteral("Ünï-co_de 1"));
    }

    // Each control of the artist filter, on the artist screen, with its exact query.
    void artistQueries_data()
    {
        // An action is a small script: steps are separated by commas, and a step's argument
        // follows its first colon. An argument therefore cannot hold a comma itself.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QString>("textAfter");

        QTest::newRow("typing filters, then searches with the library id bare")
            << "type:rock & roll's"
            << "" << 1 << 1 << QStringList{artistsFrame("3", "','pagesize':", QStringLiteral("rock  rolls"))}
            << "rock  rolls";
        QTest::newRow("search icon: quoted library id")
            << "icon"
            << "ab" << 1 << 1
            << QStringList{QStringLiteral("{'artists': {'libid': '3', 'tablename': 'video','pagesize':6,'wildcard':'"
                                          "contain', 'order':'ASC', 'q_str':'ab'}}")}
            << "ab";
        // The query already names "start", so the new method has to be in force before the frame
        // is built.
        QTest::newRow("method with a text")
            << "method:start"
            << "ab" << 1 << 1 << QStringList{artistsFrame("3", "', 'pagesize':", "ab", "start")} << "ab";
        // The method is still stored and the settings still marked as unsaved, as artistQueries()
        // checks for this row too; only the search is left out.
        QTest::newRow("method without a text sends nothing") << "method:end"
                                                             << "" << 1 << 1 << QStringList{} << "";
        // Page 1 + 1 gives 2. The text for "next" has two blanks before 'pagesize' where
        // "previous" has one, and the comparison is exact.
        QTest::newRow("next from page 1 of 2")
            << "next"
            << "" << 1 << 2 << QStringList{artistsFrame("3", "', 'currentpage':2,  'pagesize':", "")} << "";
        QTest::newRow("previous from page 3 of 3")
            << "previous"
            << "x" << 3 << 3 << QStringList{artistsFrame("3", "', 'currentpage':2, 'pagesize':", "x")} << "x";
        QTest::newRow("page 1 of 1: neither arrow") << "next,previous"
                                                    << "" << 1 << 1 << QStringList{} << "";
        // A total of 0 with current page 1 must not let "next" ask for page 2, nor "previous" for
        // page 0.
        QTest::newRow("empty page: neither arrow") << "next,previous"
                                                   << "" << 1 << 0 << QStringList{} << "";
    }
    void artistQueries()
    {
        QFETCH(QString, action);
        QFETCH(QString, startText);
        QFETCH(int, current);
        QFETCH(int, total);
        show(ScreenTable::Artist);
        // Setting the text and the page must not send anything by itself, since sent() would list
        // such a frame along with those of the action.
        artists()->setArtistSearchText(startText);
        setPage(current, total);
        // Cleared first, so that finding it set after a method step shows that the step set it.
        settingsForm()->setUnsavedChanges(false);
        for (const QString &a : action.split(QLatin1Char(','))) {
            // Takes everything after the first colon: "method:start" gives "start", and a step
            // without a colon gives an empty text.
            const QString arg = a.section(QLatin1Char(':'), 1);
            if (a.startsWith(QLatin1String("type:"))) {
                // The return value is the text after filtering, which must be the same as the text
                // the controller keeps.
                const QString shown = artists()->searchTyped(arg);
                QCOMPARE(shown, artists()->artistSearchText());
            } else if (a == QLatin1String("icon"))
                artists()->searchArtists();
            else if (a.startsWith(QLatin1String("method:"))) {
                artists()->chooseSearchMethod(arg);
                QCOMPARE(settings()->settings().searchmethod, arg);
                QVERIFY(settingsForm()->unsavedChanges());
            } else if (a == QLatin1String("next"))
                artists()->nextPage();
            else
                artists()->previousPage();
        }
        QTEST(sent(), "frames");
        QTEST(artists()->artistSearchText(), "textAfter");
    }

    // The method changes away from the artist screen, but only the artist screen searches again.
    void methodElsewhereSendsNothing()
    {
        show(ScreenTable::LibraryDetail);
        artists()->setArtistSearchText(QStringLiteral("ab"));
        // The false result goes with no search being sent; it does not mean the choice was
        // refused, as the stored method on the next line shows.
        QVERIFY(!artists()->chooseSearchMethod(QStringLiteral("start")));
        QCOMPARE(settings()->settings().searchmethod, QStringLiteral("start"));
        QCOMPARE(sent(), QStringList());
    }

    // Picks are per library; each toggle asks the library's first page with the picks so far.
    void toggling()
    {
        show(ScreenTable::Artist);
        library()->setSearchText(QStringLiteral("love"));
        // toggleArtist() takes a row of this page, not an artist id: row 0 is artist 4, row 1 is
        // artist 17, and row 2 belongs to library 5.
        setPage(1, 1, {artist(4, 3), artist(17, 3), artist(9, 5)});
        QVERIFY(artists()->toggleArtist(0));
        QVERIFY(artists()->toggleArtist(1));
        QVERIFY(artists()->isSelectedHere(4));
        QVERIFY(artists()->isSelectedHere(17.0)); // as JavaScript hands it over
        QVERIFY(artists()->toggleArtist(0));
        QVERIFY(!artists()->isSelectedHere(4));
        // The list follows the order of picking: [4], then [4, 17], then [17] once row 0 is
        // toggled again. The search text "love" stays in each query.
        QCOMPARE(sent(), QStringList({libraryFrame("love", "[4]"), libraryFrame("love", "[4, 17]"),
                                      libraryFrame("love", "[17]")}));

        // Another library's query carries none of them; the same id there is another pick.
        library()->setLibraryId(QStringLiteral("5"));
        // Artist 17 is still picked in library 3, but the question is about the library now open.
        QVERIFY(!artists()->isSelectedHere(17));
        setPage(1, 1, {artist(17, 5)});
        QVERIFY(artists()->toggleArtist(0));
        QVERIFY(artists()->toggleArtist(0));
        // Two presses pick and unpick. With no pick left, the query still carries 'artists', as an
        // empty list.
        QCOMPARE(sent(), QStringList({libraryFrame("love", "[17]").replace("'3_video'", "'5_video'"),
                                      libraryFrame("love", "[]").replace("'3_video'", "'5_video'")}));
        library()->setLibraryId(QStringLiteral("3"));
        // Back in library 3 the old pick is still there, untouched by toggling the same id in
        // library 5.
        QVERIFY(artists()->isSelectedHere(17));

        // A library id that is not a number picks nothing and sends nothing.
        library()->setLibraryId(QStringLiteral("x"));
        // The page still holds one row, so row 0 exists and only the library id "x" can be the
        // reason for the refusal.
        QVERIFY(!artists()->toggleArtist(0));
        QVERIFY(!artists()->toggleArtist(7)); // no such row
        QCOMPARE(sent(), QStringList());
    }

    // Key, backspace, clear and method at the library browser (1102), the artist filter (1103)
    // and elsewhere.
    void keyboard_data()
    {
        // Each row gives the text of both boxes before and after, so an action that reaches the
        // wrong box shows up as well.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("libraryText");
        QTest::addColumn<QString>("artistText");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QString>("libraryAfter");
        QTest::addColumn<QString>("artistAfter");

        // The column is declared as int and Qt Test checks the type of each value streamed into
        // it, so screen numbers go in as int; the rows for the remote control screen cast for the
        // same reason.
        const int L = ScreenTable::LibraryDetail;
        const int A = ScreenTable::Artist;
        // The 4 is the current page that keyboard() sets with setPage(4, 9); the two must be
        // changed together.
        const auto withPage = [](const QString &s) { return artistsFrame("3", "', 'currentpage':4, 'pagesize':", s); };
        const auto noPage = [](const QString &s) { return artistsFrame("3", "', 'pagesize':", s); };

        // The key arrives as a capital and is added in lower case. The "z" in the artist box must
        // stay, since the library browser is the target.
        QTest::newRow("1102 key A on empty box") << L << ""
                                                 << "z"
                                                 << "key:A" << QStringList{libraryFrame("a")} << "a"
                                                 << "z";
        // A key may add more than one letter: "ro" and "CK" give "rock", with one search for the
        // whole.
        QTest::newRow("1102 key appends") << L << "ro"
                                          << ""
                                          << "key:CK" << QStringList{libraryFrame("rock")} << "rock"
                                          << "";
        // The filter drops the quote, so the text stays "ro", and an unchanged text is not
        // searched again.
        QTest::newRow("1102 quote key keeps nothing") << L << "ro"
                                                      << ""
                                                      << "key:'" << QStringList{} << "ro"
                                                      << "";
        QTest::newRow("1102 backspace") << L << "ab"
                                        << ""
                                        << "back" << QStringList{libraryFrame("a")} << "a"
                                        << "";
        QTest::newRow("1102 backspace on empty") << L << ""
                                                 << ""
                                                 << "back" << QStringList{} << ""
                                                 << "";
        // Clearing a text that was there searches once with an empty text, which lifts the filter
        // from the library.
        QTest::newRow("1102 clear") << L << "ab"
                                    << ""
                                    << "clear" << QStringList{libraryFrame("")} << ""
                                    << "";
        QTest::newRow("1102 clear on empty") << L << ""
                                             << ""
                                             << "clear" << QStringList{} << ""
                                             << "";
        // Changing the method keeps the text "ab" and repeats its search, so only the wildcard in
        // the frame differs.
        QTest::newRow("1102 method with text")
            << L << "ab"
            << ""
            << "method:start" << QStringList{libraryFrame("ab").replace("'contain'", "'start'")} << "ab"
            << "";
        QTest::newRow("1102 method without text") << L << ""
                                                  << ""
                                                  << "method:start" << QStringList{} << ""
                                                  << "";

        // A typed key sends no page number, although the artist page stands at 4.
        QTest::newRow("1103 key") << A << "lib"
                                  << "b"
                                  << "key:E" << QStringList{noPage("be")} << "lib"
                                  << "be";
        QTest::newRow("1103 key ( keeps nothing") << A << ""
                                                  << "b"
                                                  << "key:(" << QStringList{} << ""
                                                  << "b";
        // Unlike a typed key, backspace on the artist screen sends the number of the current
        // artist page, here 4, with the shortened text.
        QTest::newRow("1103 backspace: artist page's page") << A << ""
                                                            << "be"
                                                            << "back" << QStringList{withPage("b")} << ""
                                                            << "b";
        // This differs from the library browser, where backspace on an empty box sends nothing.
        QTest::newRow("1103 backspace on empty still searches") << A << ""
                                                                << ""
                                                                << "back" << QStringList{withPage("")} << ""
                                                                << "";
        QTest::newRow("1103 clear") << A << ""
                                    << "be"
                                    << "clear" << QStringList{withPage("")} << ""
                                    << "";
        QTest::newRow("1103 clear on empty") << A << ""
                                             << ""
                                             << "clear" << QStringList{withPage("")} << ""
                                             << "";
        QTest::newRow("1103 method with text")
            << A << ""
            << "be"
            << "method:end" << QStringList{artistsFrame("3", "', 'pagesize':", "be", "end")} << ""
            << "be";
        // Here both screens agree: without a text, a new method starts no search.
        QTest::newRow("1103 method without text") << A << ""
                                                  << ""
                                                  << "method:end" << QStringList{} << ""
                                                  << "";

        // On a screen with neither box, keys must change neither text and send nothing.
        QTest::newRow("elsewhere: key") << int(ScreenTable::RemoteControl) << "a"
                                        << "b"
                                        << "key:x" << QStringList{} << "a"
                                        << "b";
        QTest::newRow("elsewhere: backspace and clear") << int(ScreenTable::RemoteControl) << "a"
                                                        << "b"
                                                        << "back,clear" << QStringList{} << "a"
                                                        << "b";
    }
    void keyboard()
    {
        QFETCH(int, index);
        QFETCH(QString, libraryText);
        QFETCH(QString, artistText);
        QFETCH(QString, action);
        show(index);
        library()->setSearchText(libraryText);
        artists()->setArtistSearchText(artistText);
        // The library browser is on another page: the artist search must not take its number.
        setPage(4, 9);
        // Every screen other than the library browser shows the artist text as the target, so the
        // rows for elsewhere expect it too, although their keys have no effect.
        QCOMPARE(keys()->targetText(), index == ScreenTable::LibraryDetail ? libraryText : artistText);
        // The same script form as in artistQueries(): "back,clear" runs two steps in a row on the
        // same screen and texts.
        for (const QString &a : action.split(QLatin1Char(','))) {
            const QString arg = a.section(QLatin1Char(':'), 1);
            if (a.startsWith(QLatin1String("key:")))
                keys()->pressKey(arg);
            else if (a == QLatin1String("back"))
                keys()->backspace();
            else if (a == QLatin1String("clear"))
                keys()->clear();
            else
                keys()->chooseSearchMethod(arg);
        }
        QTEST(sent(), "frames");
        QTEST(library()->searchText(), "libraryAfter");
        QTEST(artists()->artistSearchText(), "artistAfter");
    }

    // A lost connection forgets the picks, in place, and the artist page.
    void lostConnectionForgetsPicks()
    {
        // The page is given 1 row and 3 total pages, so the zeros checked at the end are a real
        // change.
        setPage(2, 3, {artist(4, 3)});
        // The picks belong to two libraries, 3 and 5, to show that losing the connection clears
        // those of all libraries and not just the open one.
        QVERIFY(artists()->addSelectedArtist(artist(4, 3)));
        QVERIFY(artists()->addSelectedArtist(artist(9, 5)));
        SelectedArtistsModel *picks = artists()->selectedArtists();
        QSignalSpy removed(picks, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(picks, &QAbstractItemModel::modelReset);
        // The peer closes its end, and the remote learns of it only through the event loop, hence
        // the waiting comparison that follows.
        m_peer->last()->close();
        QTRY_COMPARE(picks->count(), 0);
        // Both picks leave in a single removal, and without a model reset, so views see rows go
        // instead of a new model.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(artists()->artistPage()->rowCount(), 0);
        QCOMPARE(artists()->artistPage()->totalPages(), 0);
    }

    // Before any library is opened the artist search names library -1, bare.
    void noLibraryOpen()
    {
        // Overrides the library 3 and table video from init().
        library()->setLibraryId(QStringLiteral("-1"));
        library()->setTableName(QString());
        show(ScreenTable::Artist);
        keys()->pressKey(QStringLiteral("q"));
        // Written out in full because artistsFrame() always names the table video, while here the
        // table name is empty.
        QCOMPARE(sent(),
                 QStringList({QStringLiteral("{'artists': {'libid': -1, 'tablename': '', 'pagesize':6,'wildcard':"
                                             "'contain', 'order':'ASC', 'q_str':'q'}}")}));
    }

    void targetFollowsTheScreen()
    {
        QSignalSpy spy(keys(), &KeyboardController::targetTextChanged);
        library()->setSearchText(QStringLiteral("lib"));
        artists()->setArtistSearchText(QStringLiteral("art"));
        show(ScreenTable::LibraryDetail);
        QCOMPARE(keys()->targetText(), QStringLiteral("lib"));
        QVERIFY(keys()->active());
        show(ScreenTable::Artist);
        QCOMPARE(keys()->targetText(), QStringLiteral("art"));
        show(ScreenTable::RemoteControl);
        // Leaving both screens keeps the artist text as the target; active() is what tells that
        // keys have no box to go to.
        QCOMPARE(keys()->targetText(), QStringLiteral("art"));
        QVERIFY(!keys()->active());
        // Two texts set and three screens shown make five. The total includes the last step,
        // although the text is "art" before and after it.
        QCOMPARE(spy.size(), 5);
    }
};

// The pictures' decoding cache, without a connection.
class TestPictureCache : public QObject
{
    Q_OBJECT

private slots:
    // The store is reached through static calls and so outlives each test. Without this, the small
    // budgets of bounded() would stay in force for the tests after it. The shifts give 64 MiB for
    // decoded images and 48 MiB for shared texts.
    void cleanup()
    {
        Base64ImageStore::setImageBudget(64 << 20);
        Base64ImageStore::setSharedBudget(48 << 20);
        Base64ImageStore::clearImages();
    }

    // Many views asking for one picture at once: one decoding.
    void decodedOncePerPicture()
    {
        const QString key = Base64ImageStore::share(pngBase64(64, 32));
        // The key follows from the content, so sharing the same bytes again gives the same key and
        // not a second entry.
        QCOMPARE(Base64ImageStore::share(pngBase64(64, 32)), key);
        // The count is a running total over all tests, so only the difference from here on means
        // anything.
        const int before = Base64ImageStore::decodeCount();
        QThreadPool pool;
        pool.setMaxThreadCount(8);
        QAtomicInt ready;
        // Sixteen requests run on up to eight threads, so several can ask before the first
        // decoding is done.
        for (int i = 0; i < 16; ++i)
            pool.start([&] {
                // A picture of 64 by 32 fitted into 32 by 32 keeps its proportions: half of each
                // side, 32 by 16.
                if (Base64ImageStore::image(key, QSize(32, 32)).size() == QSize(32, 16))
                    ready.fetchAndAddRelaxed(1);
            });
        // The jobs hold references to key and ready, so all of them must end before the result is
        // read and the locals go.
        pool.waitForDone();
        QCOMPARE(ready.loadRelaxed(), 16);
        QCOMPARE(Base64ImageStore::decodeCount(), before + 1);

        // Another size is another picture; a broken text is decoded once too.
        QVERIFY(!Base64ImageStore::image(key, QSize(16, 16)).isNull());
        const QString broken = Base64ImageStore::share("AAAA");
        QVERIFY(Base64ImageStore::image(broken, {}).isNull());
        QVERIFY(Base64ImageStore::image(broken, {}).isNull());
        // One for the first size, one for 16 by 16 and one for the broken text make three; the
        // second request for the broken text is answered from the remembered failure.
        QCOMPARE(Base64ImageStore::decodeCount(), before + 3);
        QVERIFY(Base64ImageStore::decodes(key));
        QVERIFY(!Base64ImageStore::decodes(broken));
        // An unknown key is not a decoding.
        QVERIFY(Base64ImageStore::image(QStringLiteral("nope"), {}).isNull());
        // Still three: neither the two decodes() questions nor the unknown key has added to the
        // count.
        QCOMPARE(Base64ImageStore::decodeCount(), before + 3);
    }

    // Both caches are bounded: the least recently used leave first.
    void bounded()
    {
        const QByteArray a = pngBase64(100, 100, Qt::red);
        const QByteArray b = pngBase64(100, 100, Qt::blue);
        const QByteArray c = pngBase64(100, 100, Qt::green);
        // Each picture takes 100 x 100 pixels of 4 bytes, 40,000 bytes, so a budget of 80,000
        // holds exactly two.
        Base64ImageStore::setImageBudget(2 * 100 * 100 * 4);
        const QString ka = Base64ImageStore::share(a);
        const QString kb = Base64ImageStore::share(b);
        const QString kc = Base64ImageStore::share(c);
        const int before = Base64ImageStore::decodeCount();
        Base64ImageStore::image(ka, {});
        Base64ImageStore::image(kb, {});
        Base64ImageStore::image(kc, {}); // a leaves
        Base64ImageStore::image(kc, {});
        // Asking for a, b and c decodes three times; the second request for c finds it still held.
        QCOMPARE(Base64ImageStore::decodeCount(), before + 3);
        // Only the decoded image of a had left. Its shared text is still there, so it can be
        // decoded again, which makes four.
        Base64ImageStore::image(ka, {});
        QCOMPARE(Base64ImageStore::decodeCount(), before + 4);

        // Now the encoded texts are bounded, with room for a and b together. Sharing a, b and c in
        // this order makes a the oldest, so it has to go when c comes in.
        Base64ImageStore::setSharedBudget(a.size() + b.size());
        Base64ImageStore::share(a);
        Base64ImageStore::share(b);
        Base64ImageStore::share(c);
        QVERIFY(Base64ImageStore::take(ka).isEmpty());
        QCOMPARE(Base64ImageStore::take(kc), c);
    }

    // A new set of emoji pictures leaves the pictures that views named alone.
    void ownedAndSharedAreApart()
    {
        const QByteArray shared = pngBase64(3, 3, Qt::yellow);
        const QString k = Base64ImageStore::share(shared);
        Base64ImageStore::put(pngBase64(5, 5));
        // An empty list keeps none of the pictures stored with put(). The one stored with share()
        // must not be touched by it.
        Base64ImageStore::keepOnly({});
        QCOMPARE(Base64ImageStore::take(k), shared);
    }

    void roundCrop()
    {
        QImage wide(40, 20, QImage::Format_ARGB32);
        wide.fill(Qt::red);
        const QImage round = Base64ImageStore::roundCrop(wide);
        // The result is a square on the shorter side, so 40 by 20 becomes 20 by 20. The corner
        // lies outside the circle and is fully transparent, while the centre keeps its colour.
        QCOMPARE(round.size(), QSize(20, 20));
        QCOMPARE(qAlpha(round.pixel(0, 0)), 0);
        QCOMPARE(round.pixelColor(10, 10), QColor(Qt::red));
    }
};

// Two test classes run in one program, so it needs its own main() in place of QTEST_MAIN, which
// takes a single class. The application object comes first, so that it exists before the test
// objects and outlives them.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestArtists artists;
    TestPictureCache pictures;
    // A single | runs both classes even when the first has failures, where || would skip the
    // second. qExec returns 0 on success, so the result is 0 only if both classes passed;
    // otherwise it is not an exact count, since 1 | 1 is 1.
    return QTest::qExec(&artists, argc, argv) | QTest::qExec(&pictures, argc, argv);
}

#include "tst_artists.moc"
