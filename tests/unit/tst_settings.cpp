// The settings form's edits: which ones change the record and light the save control, which
// are refused and why, and what a save and a restart keep.
#include "core/Registry.h"
#include "shell/ShellController.h"
#include "storage/MyStorageController.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "../common/StartedRemote.h"

using namespace tuneloft;

Q_DECLARE_METATYPE(std::function<bool(MyStorageController *)>)
Q_DECLARE_METATYPE(std::function<bool(const MyStorageController *)>)

class TestSettings : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;

    // A fresh registry on the same data directory, as a restart has.
    MyStorageController *start()
    {
        [&] { QVERIFY(m_remote.start()); }();
        return m_remote.find<MyStorageController>();
    }

private slots:
    void cleanup() { m_remote.stop(); }

    void edits_data()
    {
        using Edit = std::function<bool(MyStorageController *)>;
        using Check = std::function<bool(const MyStorageController *)>;
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("raises");
        QTest::addColumn<Check>("check");
        const auto settings = [](const MyStorageController *s) { return s->settings(); };
        const Settings d;

        QTest::newRow("watched marker is stored apart") << Edit([](auto *s) {
            s->saveWatchedString(QStringLiteral("✓"));
            return true;
        }) << true << false << Check([](auto *s) { return s->watchedString() == QStringLiteral("✓"); });
        QTest::newRow("the colour in use") << Edit([](auto *s) { return s->setThemeColor(QColor(0x00, 0xBC, 0xD4)); })
                                           << false << false << Check([](auto *) { return true; });
        QTest::newRow("another colour") << Edit([](auto *s) { return s->setThemeColor(QColor(0xE9, 0x1E, 0x63)); })
                                        << true << true
                                        << Check([=](auto *s) { return settings(s).primarythemecolor == 0xFFE91E63; });
        QTest::newRow("glow") << Edit([](auto *s) {
            s->setTabletCtrlBarGlow(true);
            return true;
        }) << true << true << Check([=](auto *s) { return settings(s).tabletctrlbarglow; });
        QTest::newRow("search method") << Edit([](auto *s) { return s->setSearchMethod(QStringLiteral("start")); })
                                       << true << true
                                       << Check([=](auto *s) { return settings(s).searchmethod == "start"; });
        QTest::newRow("unknown search method")
            << Edit([](auto *s) { return s->setSearchMethod(QStringLiteral("fuzzy")); }) << false << false
            << Check([=](auto *s) { return settings(s).searchmethod == d.searchmethod; });
        QTest::newRow("page size") << Edit([](auto *s) { return s->setPageSize(QStringLiteral("20")); }) << true << true
                                   << Check([=](auto *s) { return settings(s).pagesize == "20"; });
        QTest::newRow("page size zero") << Edit([](auto *s) { return s->setPageSize(QStringLiteral("0")); }) << false
                                        << false << Check([=](auto *s) { return settings(s).pagesize == d.pagesize; });
        QTest::newRow("sorting ZA") << Edit([](auto *s) { return s->setSorting(QStringLiteral("ZA")); }) << true << true
                                    << Check([](auto *s) { return s->sortDirection() == "DESC"; });
        QTest::newRow("sorting already AZ") << Edit([](auto *s) { return s->setSorting(QStringLiteral("AZ")); }) << true
                                            << false << Check([](auto *s) { return s->sortDirection() == "ASC"; });
        QTest::newRow("user key") << Edit([](auto *s) { return s->editUserKey(QStringLiteral("u-1")); }) << true << true
                                  << Check([=](auto *s) { return settings(s).userkey == "u-1"; });
        QTest::newRow("user key with a quote") << Edit([](auto *s) {
            return s->editUserKey(QStringLiteral("it's"));
        }) << false << false << Check([=](auto *s) {
            return settings(s).userkey == d.userkey && s->userKeyField() == "it's" && !s->userKeyProblem().isEmpty();
        });
        QTest::newRow("admin key with a quote")
            << Edit([](auto *s) { return s->editAdminKey(QStringLiteral("'")); }) << false << false
            << Check([=](auto *s) { return settings(s).adminkey == d.adminkey && !s->adminKeyProblem().isEmpty(); });
        QTest::newRow("empty admin key") << Edit([](auto *s) { return s->editAdminKey(QString()); }) << true << true
                                         << Check([=](auto *s) {
                                                return settings(s).adminkey.isEmpty() && s->adminKeyProblem().isEmpty();
                                            });
        QTest::newRow("TV password") << Edit([](auto *s) { return s->editTvModePassword(QStringLiteral("p'w")); })
                                     << true << true
                                     << Check([=](auto *s) { return settings(s).tvmodepassword == "p'w"; });
        QTest::newRow("port") << Edit([](auto *s) { return s->editTvModePort(QStringLiteral("8080")); }) << true << true
                              << Check([=](auto *s) { return settings(s).tvmodeport == "8080"; });
        QTest::newRow("port with a leading zero")
            << Edit([](auto *s) { return s->editTvModePort(QStringLiteral("08080")); }) << true << true
            << Check([=](auto *s) { return settings(s).tvmodeport == "8080" && s->tvModePortField() == "08080"; });
        for (const char *bad : {"", "0", "65536", "99999999", "80a", "-1"}) {
            QTest::addRow("port \"%s\"", bad)
                << Edit([bad](auto *s) { return s->editTvModePort(QString::fromLatin1(bad)); }) << false << false
                << Check([=](auto *s) {
                       return settings(s).tvmodeport == d.tvmodeport && s->tvModePortField() == QLatin1String(bad)
                              && !s->tvModePortProblem().isEmpty();
                   });
        }
        QTest::newRow("session message") << Edit([](auto *s) {
            s->editSessionMessage(QStringLiteral("Bye"));
            return true;
        }) << true << true << Check([=](auto *s) {
            return settings(s).sessionmsg == "Bye" && s->sessionMessageField() == "Bye";
        });
    }
    void edits()
    {
        QFETCH(std::function<bool(MyStorageController *)>, edit);
        QFETCH(std::function<bool(const MyStorageController *)>, check);
        MyStorageController *s = start();
        QSignalSpy flag(s, &MyStorageController::isSettingsChangedChanged);
        QTEST(edit(s), "accepted");
        QTEST(s->isSettingsChanged(), "raises");
        QVERIFY(flag.count() <= 1);
        QVERIFY(check(s));
    }

    // A later good edit clears the field's complaint.
    void problemClearsOnAGoodEdit()
    {
        MyStorageController *s = start();
        QVERIFY(!s->editTvModePort(QStringLiteral("70000")));
        QVERIFY(s->editTvModePort(QStringLiteral("7000")));
        QVERIFY(s->tvModePortProblem().isEmpty());
        QVERIFY(!s->editAdminKey(QStringLiteral("a'")));
        QVERIFY(s->editAdminKey(QStringLiteral("a")));
        QVERIFY(s->adminKeyProblem().isEmpty());
    }

    void saveKeepsEverythingAcrossARestart()
    {
        MyStorageController *s = start();
        s->setThemeColor(QColor(0x4C, 0xAF, 0x50));
        s->setSorting(QStringLiteral("ZA"));
        s->setPageSize(QStringLiteral("20"));
        s->editSessionMessage(QStringLiteral("See you"));
        s->editAdminKey(QStringLiteral("admin-secret"));
        s->editUserKey(QStringLiteral("user-secret"));
        s->editTvModePassword(QStringLiteral("tv-secret"));
        s->editTvModePort(QStringLiteral("8081"));
        QSignalSpy saved(s, &MyStorageController::settingsSaved);
        s->saveSettings();
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toBool(), true);
        QVERIFY(!s->isSettingsChanged());
        s->store().waitForWrites();

        QFile plain(m_remote.dir->filePath(QStringLiteral("store.json")));
        QVERIFY(plain.open(QIODevice::ReadOnly));
        const QByteArray bytes = plain.readAll();
        for (const char *secret : {"admin-secret", "user-secret", "tv-secret"})
            QVERIFY2(!bytes.contains(secret), secret);

        MyStorageController *again = start();
        const Settings r = again->settings();
        QCOMPARE(r.primarythemecolor, 0xFF4CAF50u);
        QCOMPARE(again->sortDirection(), QStringLiteral("DESC"));
        QCOMPARE(r.pagesize, QStringLiteral("20"));
        QCOMPARE(again->sessionMessageField(), QStringLiteral("See you"));
        QCOMPARE(again->adminKeyField(), QStringLiteral("admin-secret"));
        QCOMPARE(again->userKeyField(), QStringLiteral("user-secret"));
        QCOMPARE(again->tvModePasswordField(), QStringLiteral("tv-secret"));
        QCOMPARE(again->tvModePortField(), QStringLiteral("8081"));
        QVERIFY(!again->isSettingsChanged());
    }

    // Unsaved edits are gone after a restart; the watched marker was stored when it changed.
    void restartWithoutSaving()
    {
        MyStorageController *s = start();
        s->setThemeColor(QColor(0x9C, 0x27, 0xB0));
        s->saveWatchedString(QStringLiteral("seen"));
        s->store().waitForWrites();
        MyStorageController *again = start();
        QCOMPARE(again->settings().primarythemecolor, Settings().primarythemecolor);
        QCOMPARE(again->watchedString(), QStringLiteral("seen"));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
