// What the connection's coming and going does to the rest of the remote, against a loopback
// peer: the screen a new connection shows, what the end of a session forgets, and the
// download list asked for while its screen shows.
#include "connection/SessionCoordinator.h"
#include "connection/WebsocketController.h"
#include "features/admin/AdminAccess.h"
#include "features/library/ArtistsController.h"
#include "features/remote/PlayerStateController.h"
#include "features/videos/VideoCommands.h"
#include "models/RecordListModel.h"
#include "protocol/Requests.h"
#include "shell/LifeCycleController.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"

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
    WebsocketController *m_ws = nullptr;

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
        m_ws = m_remote.find<WebsocketController>();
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

    // The download list is asked for at once, then every second while its screen shows.
    void downloadListPolledWhileItsScreenShows()
    {
        auto *session = m_remote.find<SessionCoordinator>();
        const QString request = protocol::ytDownloadList(m_remote.find<AppSettings>()->settings().adminkey);
        m_shell->show(ScreenTable::YtDownload);
        session->startDownloadListPolling();
        QCOMPARE(framesSoFar(), QStringList{request});
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->frames.count(request), 2, 5000);
        m_shell->show(ScreenTable::Yt);
        QTRY_VERIFY(!session->downloadListPolling());
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
