// TV channels, favourite channels and the download-list poll, with the real controllers
// against a loopback peer.

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include "connection/SessionCoordinator.h"
#include "features/channels/FavouriteChannels.h"
#include "features/channels/HomeTvShowController.h"
#include "features/videos/DownloadListPoll.h"
#include "features/videos/YtController.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QTest>

using namespace tuneloft;

namespace {

// A group goes by position, name first and count second, not by keys as a file does.
QVariant group(const QString &name, int count)
{
    return QVariantList{name, count};
}

// Without groups the file still carries "groupdata", as an empty list, so its groups model has no
// rows.
QVariantMap file(const QString &name, const QVariantList &groups = {})
{
    return {{QStringLiteral("filename"), name}, {QStringLiteral("groupdata"), groups}};
}

int countOf(const QStringList &frames, const QString &prefix)
{
    return int(std::count_if(frames.cbegin(), frames.cend(), [&](const QString &f) { return f.startsWith(prefix); }));
}

// Ends at the colon, so the count does not depend on the key value the request carries.
const QString kDownloadList = QStringLiteral("{'ytdownloadlist':");

} // namespace

class TestChannels : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no test sees the favourites or the
    // connection of another.
    void init() { QVERIFY(m_remote.start()); }
    void cleanup() { m_remote.stop(); }

    void heartAddsAndRemovesTheSameEntryAndTheListSurvivesARestart();
    void favouriteRecordsKeepTheirEntryText_data();
    void favouriteRecordsKeepTheirEntryText();
    void fileArrowsAndTitleFollowTheFileIndex();
    void aShorterFileListBringsTheIndexBack();
    void downloadListIsPolledWhileItsScreenShows();
    void anUnansweredMoreIsOfferedAgain();

private:
    // Controllers found through it belong to the running start: after another start() they are
    // looked up again, as the favourites test does.
    StartedRemote m_remote;
};

void TestChannels::heartAddsAndRemovesTheSameEntryAndTheListSurvivesARestart()
{
    auto *favourites = m_remote.find<FavouriteChannels>();
    // The arguments come as logo, name, stream, while the stored entry reads stream, name, logo,
    // joined by "%%%".
    favourites->toggle("http://127.0.0.1/a.png", "News 24", "S");
    favourites->toggle("none", "Sport", "T");
    // Same stream, another name: another favourite.
    favourites->toggle("none", "Sport HD", "T");
    // The second toggle of the same three values removes the entry. The next one appends it, which
    // is why "Sport" ends up behind "Sport HD" in the expected list.
    favourites->toggle("none", "Sport", "T");
    favourites->toggle("none", "Sport", "T"); // back, at the end
    const QStringList expected{"S%%%News 24%%%http://127.0.0.1/a.png", "T%%%Sport HD%%%none", "T%%%Sport%%%none"};
    QCOMPARE(favourites->channels(), expected);
    QCOMPARE(favourites->records()->rowCount(), 3);

    QVERIFY(m_remote.start()); // a restart on the same data, no player involved
    favourites = m_remote.find<FavouriteChannels>();
    QCOMPARE(favourites->channels(), expected);
    QCOMPARE(favourites->records()->field(0, "name").toString(), QStringLiteral("News 24"));
    QCOMPARE(favourites->records()->field(0, "logo").toString(), QStringLiteral("http://127.0.0.1/a.png"));

    favourites->removeRecord(0);
    QCOMPARE(favourites->channels(), expected.mid(1));
    // Started once more to show that a removal is stored as well, not only an addition.
    QVERIFY(m_remote.start());
    QCOMPARE(m_remote.find<FavouriteChannels>()->channels(), expected.mid(1));
}

void TestChannels::favouriteRecordsKeepTheirEntryText_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("left");

    // The heart of the first card removes exactly the entry that card was made from.
    QTest::newRow("plain") << QStringList{"S%%%News%%%none", "T%%%Sport%%%none"} << QStringList{"News", "Sport"}
                           << QStringList{"T%%%Sport%%%none"};
    // Splitting gives four parts and the card shows only the second, "Rock". The removal still has
    // to hit the full text, so an entry rebuilt from the card's fields would not be found.
    QTest::newRow("separator in the name") << QStringList{"S%%%Rock%%%Roll%%%none", "T%%%Sport%%%none"}
                                           << QStringList{"Rock", "Sport"} << QStringList{"T%%%Sport%%%none"};
    // The two-part entry gets no card but stays in the list. Card 0 is therefore entry 1, and
    // removing it must leave "S%%%News" in place: a row number is not an index into channels().
    QTest::newRow("too few parts are skipped")
        << QStringList{"S%%%News", "T%%%Sport%%%none"} << QStringList{"Sport"} << QStringList{"S%%%News"};
}

void TestChannels::favouriteRecordsKeepTheirEntryText()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, names);
    QFETCH(QStringList, left);
    auto *favourites = m_remote.find<FavouriteChannels>();
    // Made before the first change, so it watches both the filling and the removal and reports a
    // broken model signal as a test failure.
    QAbstractItemModelTester tester(favourites->records(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    favourites->setChannels(entries);
    QStringList shown;
    for (int row = 0; row < favourites->records()->rowCount(); ++row)
        shown << favourites->records()->field(row, "name").toString();
    QCOMPARE(shown, names);
    favourites->removeRecord(0);
    QCOMPARE(favourites->channels(), left);
}

void TestChannels::fileArrowsAndTitleFollowTheFileIndex()
{
    LoopbackPeer peer;
    QVERIFY(m_remote.connectTo(peer));
    auto *tv = m_remote.find<HomeTvShowController>();
    tv->setChannelFiles({file("list1", {group("News", 3)}), file("list2"), file("list3")});
    // The title counts from 1, so index 0 of three files reads "[1/3]", and it ends in a blank.
    QCOMPARE(tv->fileTitle(), QStringLiteral("list1 [1/3] "));
    QVERIFY(!tv->canStepBack());
    // A step past either end is refused and leaves the index alone instead of clamping or
    // wrapping.
    QVERIFY(!tv->stepFile(-1));
    QCOMPARE(tv->currentFileIndex(), 0);
    QCOMPARE(tv->groups()->rowCount(), 1);

    tv->stepFile(1);
    QCOMPARE(tv->fileTitle(), QStringLiteral("list2 [2/3] "));
    QVERIFY(tv->canStepBack() && tv->canStepForward());
    // A step drops the group selection, since the groups shown now come from another file.
    QCOMPARE(tv->selectedGroupIndex(), -1);
    QCOMPARE(tv->groups()->rowCount(), 0);

    // An edited search goes out with the step, and the step still happens.
    tv->setChannelSearchText("bbc");
    QVERIFY(tv->stepFile(1));
    QCOMPARE(tv->currentFileIndex(), 2);
    QCOMPARE(tv->lastChannelQuery(), QStringLiteral("bbc"));
    QVERIFY(!tv->canStepForward());
    // The whole list of frames is compared, so the first step, made without an edited search, must
    // not have sent a request of its own.
    QTRY_COMPARE(peer.frames, QStringList{"{'get':'gettvshowfile', 'q':'bbc'}"});
}

void TestChannels::aShorterFileListBringsTheIndexBack()
{
    auto *tv = m_remote.find<HomeTvShowController>();
    tv->setChannelFiles({file("a"), file("b"), file("c", {group("Kids", 1)})});
    tv->setCurrentFileIndex(2);
    QCOMPARE(tv->groups()->rowCount(), 1);
    // Index 2 has no file in a list of one. It must fall back to 0, and the title and groups must
    // follow the new file rather than keep "Kids" from the old one.
    tv->setChannelFiles({file("a", {group("News", 2), group("Sport", 5)})});
    QCOMPARE(tv->currentFileIndex(), 0);
    QCOMPARE(tv->fileTitle(), QStringLiteral("a [1/1] "));
    QCOMPARE(tv->groups()->field(1, "name").toString(), QStringLiteral("Sport"));
}

void TestChannels::downloadListIsPolledWhileItsScreenShows()
{
    LoopbackPeer peer;
    QVERIFY(m_remote.connectTo(peer));
    auto *shell = m_remote.find<ShellController>();
    auto *poll = m_remote.find<DownloadListPoll>();

    QElapsedTimer clock;
    // Started before the screen opens, so the elapsed time is never shorter than the time polled
    // and the upper bound below holds.
    clock.start();
    m_remote.find<YtController>()->openDownloads();
    QCOMPARE(shell->selectedMenuIndex(), int(ScreenTable::YtDownload));
    // One request at once, then one a second.
    QTRY_VERIFY_WITH_TIMEOUT(countOf(peer.frames, kDownloadList) >= 4, 10000);
    // A coarse timer may tick up to 5 % early.
    QVERIFY(countOf(peer.frames, kDownloadList) <= clock.elapsed() / (DownloadListPoll::kIntervalMs * 0.95) + 1);

    // Leaving stops it at once; coming back starts one poll again.
    shell->show(ScreenTable::Yt);
    // Read without returning to the event loop, so the poll has to stop within the call to show()
    // and not on its next tick.
    QVERIFY(!poll->polling());
    shell->show(ScreenTable::YtDownload);
    QVERIFY(poll->polling());

    // A reconnect that returns to the queue asks for it again.
    peer.frames.clear();
    // The peer ends the connection. Its frames were cleared first, so the count at the end holds
    // only requests made after this point.
    peer.last()->close();
    QTRY_COMPARE(shell->selectedMenuIndex(), int(ScreenTable::Login));
    QVERIFY(!poll->polling());
    m_remote.find<Connection>()->wsConnect();
    // The test does not open the screen again itself: the reconnect has to bring it back, and that
    // alone must restart the poll.
    QTRY_COMPARE_WITH_TIMEOUT(shell->selectedMenuIndex(), int(ScreenTable::YtDownload), 5000);
    QVERIFY(poll->polling());
    QTRY_VERIFY_WITH_TIMEOUT(countOf(peer.frames, kDownloadList) >= 1, 5000);
}

// "More..." that the player leaves unanswered does not wait for ever: after the limit it can
// be sent again, byte for byte; its answer ends the wait, a stray page does not.
void TestChannels::anUnansweredMoreIsOfferedAgain()
{
    QStringList sent;
    bool connected = true;
    YtController::Parts parts;
    // Stands in for the connection: a text is recorded only when it could be sent, and the result
    // tells the controller whether it went out.
    parts.send = [&](const QString &text) {
        if (connected)
            sent << text;
        return connected;
    };
    YtController yt(parts, nullptr);
    // Short enough that each unanswered wait below runs out quickly.
    yt.setAnswerTimeLimitMs(50);
    QVERIFY(!yt.retrySearch()); // nothing unanswered yet
    // One result with "hasmore" set, the state from which more() is accepted below.
    yt.setSearchResults(YtItems::fromMap({{"result", QVariantList{QVariantMap{{"url", "u1"}}}}, {"hasmore", true}}));
    yt.setSearchText("rock");
    QVERIFY(yt.more());
    QVERIFY(yt.moreLoading());
    QTRY_VERIFY(yt.noAnswer());
    // The controller and its results model both have to leave the loading state, or the list would
    // go on showing a wait that is over.
    QVERIFY(!yt.moreLoading());
    QVERIFY(!yt.results()->loading());

    connected = false;
    // A retry that cannot be sent must change nothing: noAnswer stays set, so the offer remains
    // for when the connection is back.
    QVERIFY(!yt.retrySearch());
    QVERIFY(yt.noAnswer());
    connected = true;
    QVERIFY(yt.retrySearch());
    // The first request and the one successful retry.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(1), sent.at(0));
    QVERIFY(sent.at(0).startsWith("{'getytmoredata': 'rock'"));
    QVERIFY(yt.moreLoading());
    QVERIFY(!yt.noAnswer());

    // The page is added behind the first one, giving two rows, and it ends the wait that the retry
    // had started again.
    QVERIFY(yt.appendSearchResults({QVariantMap{{"url", "u2"}}}, false));
    QVERIFY(!yt.moreLoading());
    QVERIFY(!yt.noAnswer());
    QVERIFY(!yt.retrySearch()); // answered: nothing to send again
    QCOMPARE(yt.results()->rowCount(), 2);

    // A first page that is awaited is not answered by a page of "More...".
    QVERIFY(yt.search());
    // The page is accepted, yet the wait for the first page goes on until its time limit. The
    // retry then repeats the search itself and not the earlier "More..." request.
    QVERIFY(yt.appendSearchResults({}, false));
    QTRY_VERIFY(yt.noAnswer());
    QVERIFY(yt.retrySearch());
    QVERIFY(sent.last().startsWith("{'getytdata': 'rock'"));
}

QTEST_MAIN(TestChannels)
#include "tst_channels.moc"
