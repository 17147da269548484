// What the connection's coming and going does to the rest of the remote, against a loopback
// peer: the screen a new connection shows, what the end of a session forgets, and the
// download list asked for while its screen shows.
#include "connection/Connection.h"
#include "connection/ReconnectController.h"
#include "connection/SessionCoordinator.h"
#include "features/admin/AdminAccess.h"
#include "features/library/ArtistsController.h"
#include "features/remote/PlayerStateController.h"
#include "features/videos/DownloadListPoll.h"
#include "features/videos/VideoCommands.h"
#include "models/RecordListModel.h"
#include "protocol/Requests.h"
#include "shell/LifeCycleController.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"

#include <QSignalSpy>
#include <QTest>

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include <memory>

using namespace tuneloft;

class TestSession : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;
    std::unique_ptr<LoopbackPeer> m_peer;
    ShellController *m_shell = nullptr;
    Connection *m_ws = nullptr;

    // Frames the peer received, up to a marker sent now: everything sent before it.
    QStringList framesSoFar()
    {
        const QString marker = QStringLiteral("{'send':{'cmd':'marker'}}");
        m_ws->sendCommandToPlayer(marker);
        if (!QTest::qWaitFor([&] { return m_peer->frames.contains(marker); }, 5000))
            return {};
        QStringList frames = m_peer->frames;
        m_peer->frames.clear();
        return frames.mid(0, frames.indexOf(marker));
    }

private slots:
    void init()
    {
        QVERIFY(m_remote.start());
        m_peer = std::make_unique<LoopbackPeer>();
        QVERIFY(m_remote.connectTo(*m_peer));
        m_shell = m_remote.find<ShellController>();
        m_ws = m_remote.find<Connection>();
    }
    void cleanup()
    {
        m_remote.stop();
        m_peer.reset();
    }

    // A new connection returns to the last content screen: the playlist and the server screens
    // are not remembered.
    void connectionShowsTheLastContentScreen_data()
    {
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<int>("after");
        using I = ScreenTable;
        QTest::newRow("remote control") << QList<int>{} << int(I::RemoteControl);
        QTest::newRow("content screen") << QList<int>{I::HomeTvShow} << int(I::HomeTvShow);
        QTest::newRow("playlist") << QList<int>{I::Favorite, I::Playlist} << int(I::Favorite);
        QTest::newRow("server form") << QList<int>{I::Emoji, I::NewServer} << int(I::Emoji);
    }
    void connectionShowsTheLastContentScreen()
    {
        QFETCH(QList<int>, shown);
        for (int index : shown)
            m_shell->show(index);
        m_ws->disconnectFromServer();
        QCOMPARE(m_shell->selectedMenuIndex(), int(ScreenTable::Login));
        m_ws->wsConnect();
        QTRY_VERIFY(m_ws->isConnected());
        QTEST(m_shell->selectedMenuIndex(), "after");
    }

    // Every end of a session shows the server list and forgets what the player said about
    // this session; only a logout forgets the server and stops the playback shown.
    void endOfSessionForgets_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("logout");
        QTest::newRow("server closes") << QStringLiteral("close") << false;
        QTest::newRow("window minimised") << QStringLiteral("hide") << false;
        QTest::newRow("logout") << QStringLiteral("logout") << true;
    }
    void endOfSessionForgets()
    {
        QFETCH(QString, end);
        QFETCH(bool, logout);
        auto *admin = m_remote.find<AdminAccess>();
        auto *state = m_remote.find<PlayerStateController>();
        auto *artists = m_remote.find<ArtistsController>();
        const ServerItem server = m_ws->currentServer();
        admin->setGranted(true);
        state->setKeyboardLayouts({QVariantMap{{QStringLiteral("name"), QStringLiteral("en")}}});
        QVERIFY(artists->addSelectedArtist({{QStringLiteral("artist_id"), 4}, {QStringLiteral("libid"), 2}}));
        QCOMPARE(state->keyboardLayouts()->rowCount(), 1);
        m_peer->last()->sendTextMessage(QStringLiteral(R"({"durationchanged":100.0,"positionchanged":50.0})"));
        QTRY_COMPARE(state->playState(), QStringLiteral("play"));
        m_shell->show(ScreenTable::Equalizer);

        if (end == QLatin1String("close"))
            m_peer->last()->close();
        else if (end == QLatin1String("hide"))
            m_remote.find<LifeCycleController>()->onVisibilityChanged(QWindow::Minimized);
        else
            m_ws->wsLogout();
        QTRY_VERIFY(!m_ws->isConnected());

        QCOMPARE(m_shell->selectedMenuIndex(), int(ScreenTable::Login));
        QVERIFY(!admin->granted());
        QCOMPARE(state->keyboardLayouts()->rowCount(), 0);
        QCOMPARE(artists->selectedArtists()->rowCount(), 0);
        QCOMPARE(m_ws->currentServer().isPlaceholder(), logout);
        if (!logout)
            QCOMPARE(m_ws->currentServer(), server);
        QCOMPARE(state->playState(), logout ? QStringLiteral("stop") : QStringLiteral("play"));
    }

    // A command without a connection is not sent, and the server list shows.
    void commandWithoutConnectionShowsTheServerList()
    {
        m_ws->disconnectFromServer();
        m_shell->show(ScreenTable::Emoji);
        QVERIFY(!m_ws->sendCommandToPlayer(QStringLiteral("{'send':{'cmd':'stop'}}")));
        QCOMPARE(m_shell->selectedMenuIndex(), int(ScreenTable::Login));
    }

    // After a loss the same server is tried again with pauses that double up to the last,
    // and once it answers the remote is back on the screen it showed.
    void lossIsFollowedByTriesWithGrowingPauses()
    {
        auto *reconnect = m_remote.find<ReconnectController>();
        reconnect->setBackoff({20, 160});
        QList<int> pauses;
        connect(reconnect, &ReconnectController::retryScheduled, this, [&pauses](int ms) { pauses << ms; });
        m_shell->show(ScreenTable::HomeTvShow);
        QVERIFY(m_peer->refuseConnections()); // every try is refused until it listens again
        m_peer->last()->close();
        QTRY_VERIFY(!m_ws->isConnected());
        QVERIFY(reconnect->isShown());
        QVERIFY(reconnect->retryText().startsWith(QLatin1String("Reconnecting to Peer")));
        QTRY_VERIFY_WITH_TIMEOUT(pauses.size() >= 6, 10000);
        QCOMPARE(pauses.mid(0, 6), (QList<int>{20, 40, 80, 160, 160, 160}));
        QVERIFY(!reconnect->lastTryText().isEmpty()); // why the last try failed

        QVERIFY(m_peer->acceptAgain());
        QTRY_VERIFY_WITH_TIMEOUT(m_ws->isConnected(), 10000);
        QCOMPARE(m_shell->selectedMenuIndex(), int(ScreenTable::HomeTvShow));
        QVERIFY(!reconnect->isShown());
        QVERIFY(!reconnect->isRetrying());

        // Lost again at once: the pauses go on from where they were, not from the first.
        pauses.clear();
        QTRY_VERIFY(m_peer->last() && m_peer->last()->state() == QAbstractSocket::ConnectedState);
        m_peer->last()->close();
        QTRY_COMPARE(pauses.size(), 1);
        QCOMPARE(pauses.first(), 160);
    }

    // What ends the tries, or never starts them; the notice says what was lost unless the
    // user moved on.
    void nothingTriedAfter_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("noticeShown");
        QTest::newRow("cancel") << QStringLiteral("cancel") << true;
        QTest::newRow("another pick") << QStringLiteral("pick") << false;
        QTest::newRow("window minimised") << QStringLiteral("hide") << true;
        QTest::newRow("logout") << QStringLiteral("logout") << false;
        QTest::newRow("serveroff") << QStringLiteral("serveroff") << true;
    }
    void nothingTriedAfter()
    {
        QFETCH(QString, end);
        QFETCH(bool, noticeShown);
        constexpr int kPauseMs = 40;
        auto *reconnect = m_remote.find<ReconnectController>();
        reconnect->setBackoff({kPauseMs, kPauseMs});
        if (end == QLatin1String("logout")) {
            m_ws->wsLogout();
        } else if (end == QLatin1String("serveroff")) {
            m_peer->last()->sendTextMessage(QStringLiteral(R"({"servermessage":"serveroff"})"));
            QTRY_VERIFY(!m_ws->isConnected());
        } else {
            m_peer->last()->close();
            QTRY_VERIFY(!m_ws->isConnected());
            QVERIFY(reconnect->isRetrying());
            if (end == QLatin1String("cancel")) {
                reconnect->cancel();
            } else if (end == QLatin1String("hide")) {
                m_remote.find<LifeCycleController>()->onVisibilityChanged(QWindow::Minimized);
            } else {
                ServerItem other = m_ws->currentServer();
                other.serverID = QStringLiteral("other");
                other.serverPort = QStringLiteral("1");
                m_ws->setCurrentServer(other);
                m_ws->wsConnect();
            }
        }
        QVERIFY(!reconnect->isRetrying());
        QCOMPARE(reconnect->isShown(), noticeShown);
        QCOMPARE(!reconnect->lossText().isEmpty(), noticeShown);
        // Ten pauses pass without the peer seeing a new link.
        const qsizetype links = m_peer->clients.size();
        QVERIFY(!QTest::qWaitFor([&] { return m_peer->clients.size() > links; }, 10 * kPauseMs));
        QVERIFY(!m_ws->isConnected());
    }

    // The download list is asked for at once, then every second while its screen shows.
    void downloadListPolledWhileItsScreenShows()
    {
        auto *poll = m_remote.find<DownloadListPoll>();
        const QString request = protocol::ytDownloadList(m_remote.find<AppSettings>()->settings().adminkey);
        m_shell->show(ScreenTable::YtDownload);
        poll->start();
        QCOMPARE(framesSoFar(), QStringList{request});
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->frames.count(request), 2, 5000);
        m_shell->show(ScreenTable::Yt);
        QTRY_VERIFY(!poll->polling());
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
