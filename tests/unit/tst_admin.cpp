// The admin panel's controller: the session end time as shown, the exact commands of its
// intents, local state that moves only with a sent command, and the templates list.
#include "connection/Connection.h"
#include "features/admin/AdminController.h"
#include "features/settings/SettingsFormController.h"
#include "storage/AppSettings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

using namespace tuneloft;

namespace {

// The text is built from the name, so tmpl("a", false) holds name "a", text "a text" and isShow
// false. Equal arguments give equal maps, which templatesUpdateInPlace needs for its unchanged
// rows.
QVariantMap tmpl(const QString &name, bool shown)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("text"), name + QStringLiteral(" text")},
            {QStringLiteral("isShow"), shown}};
}

// Only the list is set here; the colour, animation and live flags keep the defaults of
// FlyingTextData, and intentsSendExactTexts expects them to start off.
FlyingTextData flyingText(const QVariantList &templates)
{
    FlyingTextData d;
    d.templates = templates;
    return d;
}

} // namespace

// One StartedRemote serves the whole class, but init() starts it and cleanup() stops it around
// each test and each data row, so no state is meant to pass from one to the next.
class TestAdmin : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;

    // Looked up on each call instead of being stored, so no pointer is carried over from one
    // start() to the next.
    AdminController *admin() { return m_remote.find<AdminController>(); }
    Connection *ws() { return m_remote.find<Connection>(); }

private slots:
    // The key "K" entered here is the one that the expected command texts carry. A failed check in
    // init() makes Qt Test skip the test function itself.
    void init()
    {
        QVERIFY(m_remote.start());
        QVERIFY(m_remote.find<SettingsFormController>()->editAdminKey(QStringLiteral("K")));
    }
    void cleanup() { m_remote.stop(); }

    // Hours run 00..23: half past midnight is 00:30 of its own date, never "24:30".
    void sessionEndText_data()
    {
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("text");
        // The separator is an en dash with a space on either side; the hyphens inside the date are
        // plain ones.
        const QString dash = QString::fromUtf8(" \u2013 ");
        QTest::newRow("half past midnight")
            << QDateTime(QDate(2026, 1, 2), QTime(0, 30)) << "2026-01-02" + dash + "00:30";
        QTest::newRow("one in the afternoon")
            << QDateTime(QDate(2026, 7, 9), QTime(13, 5)) << "2026-07-09" + dash + "13:05";
        QTest::newRow("last minute of the day")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 59)) << "2026-12-31" + dash + "23:59";
    }
    void sessionEndText()
    {
        QFETCH(QDateTime, local);
        // The row's QDateTime is in the machine's local zone, so the seconds differ between
        // machines while the expected text does not. In a zone two hours ahead of UTC, 00:30 on 2
        // January is 22:30 UTC on 1 January, so formatting in UTC would show the wrong day.
        admin()->setSessionTime(local.toSecsSinceEpoch());
        QTEST(admin()->sessionEndText(), "text");
    }

    void sessionTimeOutOfRangeShowsNothing()
    {
        QSignalSpy changed(admin(), &AdminController::sessionEndTimeChanged);
        // This many seconds, turned into the milliseconds QDateTime counts in, no longer fits 64
        // bits. The change is still signalled once, but the text has to be empty instead of a
        // wrapped-round date.
        admin()->setSessionTime(std::numeric_limits<qint64>::max());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(admin()->sessionEndText(), QString());
    }

    void intentsSendExactTexts()
    {
        LoopbackPeer peer;
        QVERIFY(m_remote.connectTo(peer));
        // Two templates make rows 0 and 1 valid. "a" starts hidden and "b" shown, so the two
        // setTemplateShown calls below each ask for the opposite of the present state.
        admin()->setFlyingText(flyingText({tmpl(QStringLiteral("a"), false), tmpl(QStringLiteral("b"), true)}));

        QVERIFY(admin()->toggleRandomColor());
        QVERIFY(admin()->toggleRandomColor()); // on now: the second press switches it off
        QVERIFY(admin()->toggleAnimation());
        QVERIFY(admin()->toggleLive());
        QVERIFY(admin()->toggleLive()); // live follows the player, so both presses ask for on
        QVERIFY(admin()->setTemplateShown(0, true));
        QVERIFY(admin()->setTemplateShown(1, false));
        QVERIFY(admin()->saveFlyingText());
        QVERIFY(admin()->switchSessionOn());
        QVERIFY(admin()->endSession());
        QVERIFY(admin()->setSessionTimer(true));
        QVERIFY(admin()->sessionPlus(2, 30));
        QVERIFY(admin()->toggleSessionTimeShown());
        QVERIFY(admin()->toggleSessionTimeShown());

        // The texts are compared whole, uneven spacing included, such as the blank before the
        // brace in "'index': 0 }". The key's place varies too: saving sends it as the value
        // itself, and the two sessiononend commands carry none.
        const QStringList expected = {
            "{'flytxtrcolor': '1', 'adminkey': 'K'}",
            "{'flytxtrcolor': '0', 'adminkey': 'K'}",
            "{'flytxtanimation': '1', 'adminkey': 'K'}",
            "{'flytxtislive': '1', 'adminkey': 'K'}",
            "{'flytxtislive': '1', 'adminkey': 'K'}",
            "{'flytxtchecked': '1', 'adminkey': 'K', 'index': 0 }",
            "{'flytxtchecked': '0', 'adminkey': 'K', 'index': 1 }",
            "{'flytxtsave': 'K'}",
            "{'sessiononend':'on'}",
            "{'sessiononend':'end'}",
            "{'sessiontimeronoff': {'onoff': 'true', 'adminkey': 'K'} }",
            "{'sessionplus': {'time': [2, 30], 'adminkey': 'K'} }",
            "{'showhidesessiontime':{'adminkey': 'K', 'showhide': 'true'}}",
            "{'showhidesessiontime':{'adminkey': 'K', 'showhide': 'false'}}",
        };
        // Frames arrive through the event loop, so the test first waits for their number; the full
        // comparison after it checks text and order.
        QTRY_COMPARE(peer.frames.size(), expected.size());
        QCOMPARE(peer.frames, expected);

        // Two presses bring the colour back to off, and one leaves the animation on. isShow is
        // still false after two live presses, because only a report from the player moves it.
        QVERIFY(!admin()->flyingText().random_color);
        QVERIFY(admin()->flyingText().animation);
        QVERIFY(!admin()->flyingText().isShow);
        QVERIFY(admin()->sessionOn());
        QVERIFY(!admin()->sessionTimeShown());
        QCOMPARE(admin()->sessionPickHour(), 2);
        QCOMPARE(admin()->sessionPickMinute(), 30);
        // A template that is not in the list is not asked for.
        QVERIFY(!admin()->setTemplateShown(2, true));
        // With two templates the valid indexes are 0 and 1, so 2 is the first past the end and -1
        // lies below the start.
        QVERIFY(!admin()->setTemplateShown(-1, true));
    }

    // Unsent (not connected, or a key that cannot be carried), nothing moves locally.
    void unsentIntentsChangeNothing_data()
    {
        // In the first row the peer is never connected. In the second the connection works, so the
        // key alone must hold the commands back.
        QTest::addColumn<bool>("connected");
        QTest::newRow("not connected") << false;
        QTest::newRow("key holding a quote") << true;
    }
    void unsentIntentsChangeNothing()
    {
        QFETCH(bool, connected);
        LoopbackPeer peer;
        if (connected) {
            QVERIFY(m_remote.connectTo(peer));
            auto *settings = m_remote.find<AppSettings>();
            // The current settings are taken as a copy, changed in one field and put back whole,
            // so the other settings stay as they were.
            Settings s = settings->settings();
            s.adminkey = QStringLiteral("k'y"); // as a store edited by hand could hold it
            settings->setSettings(s);
        }
        // Created after the connection and the key change, so it counts only what the intents
        // below cause.
        QSignalSpy flying(admin(), &AdminController::flyingTextChanged);
        QVERIFY(!admin()->toggleRandomColor());
        QVERIFY(!admin()->toggleAnimation());
        QVERIFY(!admin()->setSessionTimer(true));
        QVERIFY(!admin()->toggleSessionTimeShown());
        QVERIFY(!admin()->saveFlyingText());
        QCOMPARE(flying.count(), 0);
        QVERIFY(!admin()->flyingText().random_color);
        QVERIFY(!admin()->flyingText().animation);
        QVERIFY(!admin()->sessionOn());
        QVERIFY(!admin()->sessionTimeShown());
        if (connected) {
            // Missing frames cannot be waited for, so a marker is sent last. Frames keep their
            // order, so a list holding the marker alone proves that the refused intents sent
            // nothing before it.
            QVERIFY(ws()->sendCommandToPlayer(QStringLiteral("marker")));
            QTRY_COMPARE(peer.frames, QStringList{QStringLiteral("marker")});
        }
    }

    // A new report changes only the rows that differ; odd template values read as empty.
    void templatesUpdateInPlace()
    {
        RecordListModel *model = admin()->templates();
        // The tester stays attached for the whole test and reports inconsistent model signals as
        // test failures, also while the list shrinks from three rows to two.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QVariantList three = {tmpl(QStringLiteral("a"), false), tmpl(QStringLiteral("b"), false),
                                    tmpl(QStringLiteral("c"), true)};
        admin()->setFlyingText(flyingText(three));
        QCOMPARE(model->count(), 3);

        // Both spies start after the first fill, so they see the second report only.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QVariantList next = three;
        next[1] = tmpl(QStringLiteral("b"), true);
        admin()->setFlyingText(flyingText(next));
        QCOMPARE(changed.count(), 1);
        // Arguments 0 and 1 of dataChanged are the first and last changed index. Both at row 1
        // means that neither "a" nor "c" was reported as changed.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(reset.count(), 0);
        const int isShowRole = model->roleNames().key("isShow");
        QVERIFY(changed.first().at(2).value<QList<int>>().contains(isShowRole));
        QCOMPARE(model->data(model->index(1), isShowRole), QVariant(true));

        // The plain number 5 is no map, yet it keeps its row, with an empty name and isShow false.
        // The numeric name 7 is read as the text "7".
        admin()->setFlyingText(flyingText({5, QVariantMap{{QStringLiteral("name"), 7}}}));
        QCOMPARE(model->count(), 2);
        const int nameRole = model->roleNames().key("name");
        QCOMPARE(model->data(model->index(0), nameRole), QVariant(QString()));
        QCOMPARE(model->data(model->index(0), isShowRole), QVariant(false));
        QCOMPARE(model->data(model->index(1), nameRole), QVariant(QStringLiteral("7")));
    }
};

QTEST_MAIN(TestAdmin)
#include "tst_admin.moc"
