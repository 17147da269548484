// A player that sends markup in every string it can: the real window shows it literally and
// no request leaves for the pictures and links it names.
#include "app/Startup.h"
#include "features/admin/AdminAccess.h"
#include "features/playlist/PlaylistModel.h"
#include "features/remote/PlayerStateController.h"
#include "models/JsonTypes.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"
#include "ui/DisplayText.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTest>

#include "../common/StartedRemote.h"

using namespace tuneloft;

// Plays a player whose strings are all markup against the real main window, then walks through the
// screens to see how the text items treat it. The frame goes from the loopback peer through the
// connection into the controllers, and from there into QML. A local HTTP server, named in the
// markup, counts connections and must end at zero. The second test needs no window: it checks that
// the controllers, the playlist model and clipForDisplay() shorten long strings alike.
class TestHostile : public QObject
{
    Q_OBJECT

    QTcpServer m_http; // where the markup's pictures and links point
    // Counts accepted connections, whatever they ask for, so even a connection that sends nothing
    // would fail the test.
    int m_requests = 0;

    QString markup() const
    {
        // Reads the port chosen by listen(), so it gives a usable address only after
        // initTestCase(). The result is the same on each call, which lets the test compare against
        // it later.
        const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(m_http.serverPort());
        return QStringLiteral("<img src=\"%1x.png\"><a href=\"%1\">link</a><b>bold</b>").arg(base);
    }

    // Every text item the window shows (popups included) that holds markup, by whether it
    // is plain. Returns the names of those that are not.
    static QStringList richTexts(QQuickWindow *window, int *found)
    {
        QStringList rich;
        // The visual tree: screens a StackView or a Loader made have no QObject parent.
        QList<QQuickItem *> items;
        // Climbs to the topmost item so that the walk also covers what hangs beside the content
        // item, not only below it.
        QQuickItem *top = window->contentItem();
        while (top->parentItem())
            top = top->parentItem();
        // Depth-first walk with a list as its stack: an item is taken from the end and its
        // children are appended, until none are left.
        for (QList<QQuickItem *> open{top}; !open.isEmpty();) {
            QQuickItem *item = open.takeLast();
            items << item;
            open << item->childItems();
        }
        for (QQuickItem *item : std::as_const(items)) {
            // Matching by class name also covers types derived from QQuickText. isVisible() takes
            // hidden ancestors into account, but opacity() is the item's own, so an item below a
            // transparent parent is still examined.
            if (!item->inherits("QQuickText") || !item->isVisible() || item->opacity() == 0)
                continue;
            if (!item->property("text").toString().contains(QLatin1String("<img")))
                continue;
            // Counts plain items too: the caller needs it to know that the markup was on screen at
            // all. It adds to the old value, so the caller must reset it.
            ++*found;
            // Text.PlainText is 0.
            if (item->property("textFormat").toInt() != 0) {
                QString where = item->objectName();
                // Many items have no name of their own; the nearest named QObject ancestor then
                // tells where to look.
                for (QObject *p = item->parent(); p && where.isEmpty(); p = p->parent())
                    where = p->objectName();
                rich << QString::fromLatin1(item->metaObject()->className()) + QLatin1Char(' ') + where;
            }
        }
        return rich;
    }

private slots:
    void initTestCase()
    {
        prepareQuick();
        // Port 0 lets the system pick a free one, so parallel runs do not collide.
        QVERIFY(m_http.listen(QHostAddress::LocalHost, 0));
        connect(&m_http, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is drained each
            // time.
            while (QTcpSocket *s = m_http.nextPendingConnection()) {
                ++m_requests;
                s->close();
            }
        });
    }

    void markupShowsLiterallyAndFetchesNothing()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        LoopbackPeer peer;
        QVERIFY(remote.connectTo(peer));
        auto *data = remote.find<PlayerStateController>();
        auto *nav = remote.find<ShellController>();
        auto *adminAccess = remote.find<AdminAccess>();

        const std::string m = markup().toStdString();
        Json templ = Json::object();
        templ["name"] = m;
        templ["text"] = m;
        templ["isShow"] = true;
        Json flying = Json::object();
        flying["isShow"] = true;
        flying["animation"] = false;
        flying["random_color"] = true;
        flying["templates"] = Json::array({templ});
        Json item = Json::object();
        item["fileid"] = 1;
        item["filepath"] = m;
        item["title"] = m;
        Json playlist = Json::object();
        playlist["currentIndex"] = 0;
        playlist["items"] = Json::array({item});
        Json collection = Json::object();
        collection["filename"] = m;
        Json emoji = Json::object();
        emoji["emoji"] = Json::array();
        emoji["message"] = Json::array({Json::array({1, m})});
        Json frame = Json::object();
        // Needed for the admin screen's part of the test: access must be granted before that
        // screen is visited, and the wait below makes sure of it.
        frame["chkadmin"] = true;
        frame["curepeat"] = m;
        frame["cuch"] = m;
        frame["playstatechanged"] = m;
        frame["flytxt"] = flying;
        frame["getplaylistitems"] = playlist;
        frame["getplaylistcollection"] = Json::array({collection});
        frame["getemojimsg"] = emoji;
        peer.last()->sendTextMessage(QString::fromStdString(frame.dump()));
        // Waits for the frame to pass through the socket and the event loop. Equality also shows
        // that the string is kept as sent, with no escaping; the markup must therefore fit in
        // kMaxDisplayChars.
        QTRY_COMPARE(data->repeatMode(), markup());
        QTRY_VERIFY(adminAccess->granted());

        // Declared after the remote, so it is destroyed first and the QML objects are gone before
        // the controllers they use.
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl(QStringLiteral("qrc:/Tuneloft/app/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        nav->setSidePlaylist(true);

        // The screens that show the player's strings must each show some of the markup.
        const QList<QPair<int, bool>> screens{
            {ScreenTable::RemoteControl, true}, {ScreenTable::PlaylistCollection, true},
            {ScreenTable::Playlist, true},      {ScreenTable::Emoji, true},
            {ScreenTable::Admin, true},         {ScreenTable::Equalizer, false},
            {ScreenTable::Settings, false},     {ScreenTable::ShareQR, false}};
        for (const auto &[index, showsMarkup] : screens) {
            nav->show(index);
            int found = 0;
            QStringList rich;
            // Screens build as they are shown; look until the markup is there.
            (void)QTest::qWaitFor(
                [&] {
                    // Starts afresh on each poll. Otherwise one item seen in two polls would add
                    // up to 2 and end the wait too early.
                    found = 0;
                    rich = richTexts(window, &found);
                    // Screens that need not show markup pass at the first look; the others are
                    // polled for up to three seconds. A timeout is not judged here but by the
                    // checks below, which can name the screen.
                    return !showsMarkup || found >= 2;
                },
                3000);
            // Applies to screens without expected markup as well: any that do show it must show it
            // plain.
            QVERIFY2(
                rich.isEmpty(),
                qPrintable(
                    QStringLiteral("screen %1 renders markup in: %2").arg(index).arg(rich.join(QStringLiteral(", ")))));
            if (showsMarkup)
                QVERIFY2(found >= 2, qPrintable(QStringLiteral("screen %1 shows no server string").arg(index)));
        }

        // Nothing went out for the pictures or the links, however long we wait for it.
        QTest::qWait(500);
        QCOMPARE(m_requests, 0);
    }

    // A huge server string reaches the screen cut, with an ellipsis.
    void hugeStringsAreCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString fits(kMaxDisplayChars, QLatin1Char('a'));
        QTest::newRow("fits") << fits << fits;
        QTest::newRow("one too many") << fits + QLatin1Char('b') << fits.left(kMaxDisplayChars - 1) + QChar(0x2026);
        // 8 << 20 is 8,388,608 characters, cut to the limit including the ellipsis.
        QTest::newRow("megabytes") << QString(8 << 20, QLatin1Char('x'))
                                   << QString(kMaxDisplayChars - 1, QLatin1Char('x')) + QChar(0x2026);
        // A pair that the cut would split is dropped whole.
        const QString face = QStringLiteral("\U0001F600");
        // The face takes two UTF-16 units. With a limit of 10 this is 8 letters, the pair at
        // positions 8 and 9, and z as the 11th unit. Keeping 9 units plus the ellipsis would leave
        // half a pair, so 8 are kept and the result is 9 long.
        const QString split = QString(kMaxDisplayChars - 2, QLatin1Char('a')) + face + QLatin1Char('z');
        QTest::newRow("surrogate pair at the cut") << split << split.left(kMaxDisplayChars - 2) + QChar(0x2026);
        QTest::newRow("empty") << QString() << QString();
    }
    void hugeStringsAreCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        PlayerStateController data(nullptr);
        // The cut is made on the way in, so whatever reads the property afterwards gets the short
        // form.
        data.setRepeatMode(text);
        data.setAudioChannel(text);
        PlaylistItem entry;
        entry.title = text;
        entry.filepath = text;
        PlaylistModel playlist;
        playlist.setPlayerItems({entry});
        QCOMPARE(data.repeatMode(), shown);
        QCOMPARE(data.audioChannel(), shown);
        QCOMPARE(playlist.get(0).title, shown);
        QCOMPARE(playlist.get(0).filepath, text); // commands need it whole
        QVERIFY(data.repeatMode().size() <= kMaxDisplayChars);
        QCOMPARE(clipForDisplay(QVariant(text)).toString(), shown);
        // Values that are not strings pass through unchanged, type included.
        QCOMPARE(clipForDisplay(QVariant(42)), QVariant(42));
    }
};

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
