// The playlist intents against a loopback peer: which drops and rows send a command, and the
// exact texts; plus the path rules the rows show.
#include "app/Startup.h"
#include "connection/Connection.h"
#include "core/Registry.h"
#include "features/library/LibraryContentController.h"
#include "features/playlist/CollectionDetailController.h"
#include "features/playlist/PlaylistController.h"
#include "features/playlist/PlaylistModel.h"
#include "features/remote/PlayerStateController.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

#include <QTest>

#include "../common/InitialRequests.h"
#include "../common/LoopbackPeer.h"
#include "../common/SentFrames.h"
#include "../common/StartedRemote.h"

#include <memory>

using namespace tuneloft;

namespace {

// Title and path both come from the id, so two lists built from the same ids compare equal; 17
// gives "T17" and "/m/17.mp3". The tests rely on this to show that a list has not changed.
QList<PlaylistItem> playlist(const QList<qint64> &ids)
{
    QList<PlaylistItem> items;
    for (qint64 id : ids)
        items << PlaylistItem{id, QStringLiteral("T%1").arg(id), QStringLiteral("/m/%1.mp3").arg(id)};
    return items;
}

} // namespace

// Each test, and each data row, gets a freshly started remote with a live connection. A test calls
// one intent, then compares both its return value and the frames the peer received.
class TestPlaylist : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_remote.start());
        // The peer has to exist before the server entry is filled in, because its port is only
        // known from the running peer.
        m_peer = std::make_unique<LoopbackPeer>();
        ServerItem s;
        s.serverID = QStringLiteral("peer-id");
        s.serverName = QStringLiteral("Peer");
        s.serverIP = QStringLiteral("127.0.0.1");
        s.serverPort = m_peer->port();
        auto *ws = m_remote.find<Connection>();
        ws->setCurrentServer(s);
        ws->wsConnect();
        QTRY_VERIFY(ws->isConnected());
        // Connecting makes the remote send its initial requests. They are waited for and cleared
        // here; otherwise they would turn up in sent() ahead of the command under test.
        QTRY_COMPARE(m_peer->frames.size(), kInitialRequests.size());
        m_peer->frames.clear();
        // Looked up again for each test, since cleanup() stops the remote they were found in.
        m_data = m_remote.find<PlayerStateController>();
        m_playlist = m_remote.find<PlaylistController>();
    }
    void cleanup()
    {
        m_peer.reset();
        m_remote.stop();
    }

    // What reaches the wire once a marker sent after the intent has arrived.
    QStringList sent() { return sentUpToMarker(m_remote, *m_peer); }

    // Gaps count positions before the row is taken out; a drop beside the row is no move.
    void moveRow_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QStringList>("frames");
        // The command holds the item's id, its row and the gap: row 0 holds id 17, so moving it to
        // gap 2 gives 17_0_2.
        QTest::newRow("first below the second") << 0 << 2 << QStringList{"{'reorderplaylist':'17_0_2'}"};
        QTest::newRow("third to the top") << 2 << 0 << QStringList{"{'reorderplaylist':'19_2_0'}"};
        // Three rows have gaps 0 to 3, so a gap equal to the row count is still valid and means
        // the end; 4 is the first one refused.
        QTest::newRow("first to the end") << 0 << 3 << QStringList{"{'reorderplaylist':'17_0_3'}"};
        // Row 1 lies between gaps 1 and 2, so both leave the order as it is and must send nothing.
        QTest::newRow("above itself") << 1 << 1 << QStringList{};
        QTest::newRow("below itself") << 1 << 2 << QStringList{};
        QTest::newRow("past the end") << 0 << 4 << QStringList{};
        QTest::newRow("no such row") << 3 << 0 << QStringList{};
        QTest::newRow("negative row") << -1 << 0 << QStringList{};
    }
    void moveRow()
    {
        QFETCH(int, from);
        QFETCH(int, gap);
        QFETCH(QStringList, frames);
        m_remote.find<PlaylistModel>()->setPlayerItems(playlist({17, 18, 19}));
        // An empty frame list in the data also means that moveRow() must return false, so the
        // result and the wire are checked against the same column.
        QCOMPARE(m_playlist->moveRow(from, gap), !frames.isEmpty());
        QCOMPARE(sent(), frames);
        // The list itself waits for the player's answer.
        QCOMPARE(m_remote.find<PlaylistModel>()->playlist().items, playlist({17, 18, 19}));
    }

    // Removal follows the "ar" switch alone and never takes the playing row.
    void removeRow_data()
    {
        QTest::addColumn<QVariantMap>("features");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("frames");
        const QVariantMap ar{{QStringLiteral("ar"), true}};
        // Row 3 of the list 1, 2, 3, 5, 6, 7 holds id 5. The ids skip 4 so that the id differs
        // from both the row and the row plus one, and a mix-up shows in the text 5_3.
        QTest::newRow("allowed") << ar << 0 << 3 << QStringList{"{'removefromplaylist':'5_3'}"};
        QTest::newRow("the playing row") << ar << 3 << 3 << QStringList{};
        // Entry 4 is playing and row 3 is asked for, so the refusal can only come from the missing
        // switch.
        QTest::newRow("no ar, fifth entry playing") << QVariantMap{} << 4 << 3 << QStringList{};
        // Only the boolean true counts; the text "true" must not allow removal.
        QTest::newRow("ar as text") << QVariantMap{{QStringLiteral("ar"), QStringLiteral("true")}} << 0 << 3
                                    << QStringList{};
        // The list has six entries, so 6 is the first row outside it.
        QTest::newRow("no such row") << ar << 0 << 6 << QStringList{};
    }
    void removeRow()
    {
        QFETCH(QVariantMap, features);
        QFETCH(int, current);
        QFETCH(int, row);
        QFETCH(QStringList, frames);
        m_data->setFeatureMap(features);
        m_remote.find<PlaylistModel>()->setPlayerItems(playlist({1, 2, 3, 5, 6, 7}));
        m_remote.find<PlaylistModel>()->setCurrentIndex(current);
        QCOMPARE(m_playlist->removeRow(row), !frames.isEmpty());
        QCOMPARE(sent(), frames);
    }

    void collectionItemCommands()
    {
        auto *detail = m_remote.find<CollectionDetailController>();
        // A collection item arrives as title, then path. The queue commands send the pair the
        // other way round, path first.
        m_remote.find<LibraryContentController>()->setCollectionItems(
            QVariantList{QVariant(QVariantList{QStringLiteral("It's \"live\""), QStringLiteral("/m/a.mp3")})});
        QVERIFY(detail->queue(0, QueueAction::PlayNow));
        QVERIFY(detail->queue(0, QueueAction::AddToNext));
        QVERIFY(detail->queue(0, QueueAction::AddToPlaylist));
        // There is only row 0, so this call returns false and adds no frame: five calls, four
        // frames.
        QVERIFY(!detail->queue(1, QueueAction::PlayNow));
        QVERIFY(detail->addAll(CollectionDetailController::SwitchToPlaylist));
        // The title holds both quote characters: the encoder escapes the double one.
        const QString pair = QStringLiteral("[\"/m/a.mp3\",\"It's \\\"live\\\"\"]");
        // The command for the whole collection keeps each item in the order it arrived, title
        // first, unlike the pairs above.
        const QString item = QStringLiteral("[\"It's \\\"live\\\"\",\"/m/a.mp3\"]");
        // Playing now sends the bare pair, while the two adding commands wrap it in a list.
        // Switching to the playlist is sent as clearmode 1.
        QCOMPARE(sent(), (QStringList{"{\"pcplaynow\":" + pair + "}", "{\"pcaddtonext\":[" + pair + "]}",
                                      "{\"pcaddtolist\":[" + pair + "]}",
                                      "{\"collectionsaddtolist\":{\"items\":[" + item + "],\"clearmode\":1}}"}));
    }

    // The request goes out once per visit of the detail screen, whatever rebuilds it.
    void itemsRequestedOncePerVisit()
    {
        auto *detail = m_remote.find<CollectionDetailController>();
        auto *main = m_remote.find<ShellController>();
        detail->openCollection(QStringLiteral("Party"));
        QCOMPARE(main->selectedMenuIndex(), int(ScreenTable::PlaylistCollectionDetail));
        // The first build after openCollection() returns true and the second returns false, so a
        // rebuilt screen does not ask again.
        QVERIFY(detail->screenBuilt());
        QVERIFY(!detail->screenBuilt());
        // Leaving the detail screen and opening a collection again starts a new visit. The number
        // 12 is sent as quoted text, just like a name.
        main->show(ScreenTable::PlaylistCollection);
        detail->openCollection(12);
        QVERIFY(detail->screenBuilt());
        QCOMPARE(sent(), (QStringList{"{'getcollectionitems': 'Party'}", "{'getcollectionitems': '12'}"}));
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("backslashes") << "D:\\Music\\a.mp3"
                                     << "a.mp3";
        QTest::newRow("slashes") << "/home/u/b.mkv"
                                 << "b.mkv";
        QTest::newRow("slash after the last backslash") << "D:\\Music\\x/c.mp3"
                                                        << "c.mp3";
        QTest::newRow("backslash after the last slash") << "/srv/x\\d.mp3"
                                                        << "d.mp3";
        QTest::newRow("bare name") << "e.mp3"
                                   << "e.mp3";
        // Nothing follows the last separator, so the name is empty rather than the folder's own
        // name.
        QTest::newRow("folder") << "D:\\Music\\"
                                << "";
    }
    void fileName()
    {
        QFETCH(QString, path);
        QTEST(PlaylistController::fileName(path), "name");
    }

    void watchedPaths()
    {
        const QStringList watched{QStringLiteral("D:/Music/a.mp3")};
        QVERIFY(PlaylistController::isWatched(QStringLiteral("D:\\Music\\a.mp3"), watched));
        QVERIFY(PlaylistController::isWatched(QStringLiteral("D:/Music/a.mp3"), watched));
        // Only the kind of slash is ignored. Letter case and a trailing space still make a
        // different path.
        QVERIFY(!PlaylistController::isWatched(QStringLiteral("d:/music/a.mp3"), watched));
        QVERIFY(!PlaylistController::isWatched(QStringLiteral("D:/Music/a.mp3 "), watched));
    }

    // Row centres: 35 is the middle of the first row, 70 the line under it.
    void gapAt_data()
    {
        QTest::addColumn<double>("centre");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("gap");
        QTest::newRow("above the list") << -50.0 << 3 << 0;
        // The expected gaps fit the centre divided by 70, rounded, then held between 0 and the row
        // count: 34 / 70 is about 0.49 and gives 0, 36 / 70 about 0.51 and gives 1, and 900 is cut
        // to 3.
        QTest::newRow("upper half of the first row") << 34.0 << 3 << 0;
        QTest::newRow("lower half of the first row") << 36.0 << 3 << 1;
        QTest::newRow("on the second line") << 140.0 << 3 << 2;
        QTest::newRow("below the list") << 900.0 << 3 << 3;
        QTest::newRow("empty list") << 100.0 << 0 << 0;
        // Comparisons with NaN are false, so a range check alone may not catch it; the expected
        // answer is the top gap.
        QTest::newRow("not a number") << qQNaN() << 3 << 0;
    }
    void gapAt()
    {
        QFETCH(double, centre);
        QFETCH(int, count);
        QTEST(PlaylistController::gapAt(centre, count), "gap");
    }

private:
    StartedRemote m_remote;
    // Declared after m_remote and so destroyed before it, the same order as in cleanup().
    std::unique_ptr<LoopbackPeer> m_peer;
    PlayerStateController *m_data = nullptr;
    PlaylistController *m_playlist = nullptr;
};

QTEST_MAIN(TestPlaylist)
#include "tst_playlist.moc"
