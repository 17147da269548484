// The settings form's edits: which ones change the record and light the save control, which
// are refused and why, and what a save and a restart keep.
#include "core/Registry.h"
#include "features/settings/SettingsFormController.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"
#include "storage/StoreService.h"
#include "storage/WatchedItems.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "../common/StartedRemote.h"

using namespace tuneloft;

// The pieces an edit touches, as start-up made them.
struct Form
{
    // The three pointers are borrowed from the registry of the start that filled this Form, so
    // after a second start() a test goes on with the new Form only.
    SettingsFormController *form;
    AppSettings *settings;
    WatchedItems *watched;
    // Asks the settings again on each call, so a check that runs after an edit sees what the edit
    // left and not a copy taken before it.
    Settings current() const { return settings->settings(); }
};

// Lets a test table hold a std::function as column data. The edit and check columns share this one
// type, and QFETCH in edits() has to name it exactly.
Q_DECLARE_METATYPE(std::function<bool(Form)>)

class TestSettings : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;

    // A fresh registry on the same data directory, as a restart has.
    Form start()
    {
        // On failure QVERIFY leaves the enclosing function with a bare return, which a function
        // that returns a Form cannot contain, hence the void lambda. A failed start is recorded
        // there, and the return below still runs.
        [&] { QVERIFY(m_remote.start()); }();
        return {m_remote.find<SettingsFormController>(), m_remote.find<AppSettings>(), m_remote.find<WatchedItems>()};
    }

private slots:
    // Qt Test calls this after each data row as well, also when the row failed halfway, so no row
    // begins with the previous one's remote running.
    void cleanup() { m_remote.stop(); }

    // Each row is one edit on a freshly started form: what the edit returns, whether the save
    // control is lit afterwards, and a check on the values it left. The first two are separate
    // questions: choosing AZ when AZ is already set is accepted and still lights nothing.
    void edits_data()
    {
        using Edit = std::function<bool(Form)>;
        using Check = std::function<bool(Form)>;
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("raises");
        QTest::addColumn<Check>("check");
        // The checks run in edits(), after this function has returned, so they capture this helper
        // and the default record below by value. A capture by reference would point at locals that
        // are gone.
        const auto settings = [](Form s) { return s.current(); };
        // The defaults a fresh start has. A refused edit is recognised by its field still being
        // equal to the one in here.
        const Settings d;

        // The marker belongs to WatchedItems and not to the settings record, so changing it must
        // not light the save control. The setter's result is not used; the lambda returns true
        // only to fill the accepted column.
        QTest::newRow("watched marker is stored apart") << Edit([](auto s) {
            s.watched->setMarker(QStringLiteral("✓"));
            return true;
        }) << true << false << Check([](auto s) { return s.watched->marker() == QStringLiteral("✓"); });
        // This has to be the colour a fresh start uses: the form answers false because nothing
        // would change. There is no further value to look at, so the check simply passes.
        QTest::newRow("the colour in use")
            << Edit([](auto s) { return s.form->setThemeColor(QColor(0x00, 0xBC, 0xD4)); }) << false << false
            << Check([](auto) { return true; });
        // The record keeps the colour as one number with the alpha in the top byte: E9, 1E, 63
        // with full opacity becomes 0xFFE91E63.
        QTest::newRow("another colour") << Edit([](auto s) { return s.form->setThemeColor(QColor(0xE9, 0x1E, 0x63)); })
                                        << true << true
                                        << Check([=](auto s) { return settings(s).primarythemecolor == 0xFFE91E63; });
        QTest::newRow("glow") << Edit([](auto s) {
            s.form->setTabletCtrlBarGlow(true);
            return true;
        }) << true << true << Check([=](auto s) { return settings(s).tabletctrlbarglow; });
        QTest::newRow("stay connected while minimised") << Edit([](auto s) {
            s.form->setStayConnectedMinimised(true);
            return true;
        }) << true << true << Check([](auto s) { return s.settings->stayConnectedMinimised(); });
        QTest::newRow("search method") << Edit([](auto s) { return s.form->setSearchMethod(QStringLiteral("start")); })
                                       << true << true
                                       << Check([=](auto s) { return settings(s).searchmethod == "start"; });
        QTest::newRow("unknown search method")
            << Edit([](auto s) { return s.form->setSearchMethod(QStringLiteral("fuzzy")); }) << false << false
            << Check([=](auto s) { return settings(s).searchmethod == d.searchmethod; });
        QTest::newRow("page size") << Edit([](auto s) { return s.form->setPageSize(QStringLiteral("20")); }) << true
                                   << true << Check([=](auto s) { return settings(s).pagesize == "20"; });
        QTest::newRow("page size zero") << Edit([](auto s) { return s.form->setPageSize(QStringLiteral("0")); })
                                        << false << false
                                        << Check([=](auto s) { return settings(s).pagesize == d.pagesize; });
        QTest::newRow("sorting ZA") << Edit([](auto s) { return s.form->setSorting(QStringLiteral("ZA")); }) << true
                                    << true << Check([](auto s) { return s.settings->sortDirection() == "DESC"; });
        // Unlike the colour already in use, a sorting already in use counts as accepted; only the
        // save control stays dark.
        QTest::newRow("sorting already AZ")
            << Edit([](auto s) { return s.form->setSorting(QStringLiteral("AZ")); }) << true << false
            << Check([](auto s) { return s.settings->sortDirection() == "ASC"; });
        QTest::newRow("user key") << Edit([](auto s) { return s.form->editUserKey(QStringLiteral("u-1")); }) << true
                                  << true << Check([=](auto s) { return settings(s).userkey == "u-1"; });
        // A refused key leaves two different values behind: the field keeps the text as typed, so
        // that the user can correct it, while the record keeps its old key.
        QTest::newRow("user key with a quote")
            << Edit([](auto s) { return s.form->editUserKey(QStringLiteral("it's")); }) << false << false
            << Check([=](auto s) {
                   return settings(s).userkey == d.userkey && s.form->userKeyField() == "it's"
                          && !s.form->userKeyProblem().isEmpty();
               });
        // The admin key goes out between single quotes, as in the frame {'chkadmin': 'k-9'}, where
        // a quote inside the key would end the string early.
        QTest::newRow("admin key with a quote")
            << Edit([](auto s) { return s.form->editAdminKey(QStringLiteral("'")); }) << false << false
            << Check(
                   [=](auto s) { return settings(s).adminkey == d.adminkey && !s.form->adminKeyProblem().isEmpty(); });
        // Empty is a valid admin key: it replaces the default in the record and leaves no
        // complaint.
        QTest::newRow("empty admin key") << Edit([](auto s) {
            return s.form->editAdminKey(QString());
        }) << true << true << Check([=](auto s) {
            return settings(s).adminkey.isEmpty() && s.form->adminKeyProblem().isEmpty();
        });
        // The quote that both keys refuse is allowed in this password.
        QTest::newRow("TV password") << Edit([](auto s) { return s.form->editTvModePassword(QStringLiteral("p'w")); })
                                     << true << true
                                     << Check([=](auto s) { return settings(s).tvmodepassword == "p'w"; });
        QTest::newRow("port") << Edit([](auto s) { return s.form->editTvModePort(QStringLiteral("8080")); }) << true
                              << true << Check([=](auto s) { return settings(s).tvmodeport == "8080"; });
        // The record gets the port as a plain number, 8080, while the field goes on showing 08080,
        // so the text does not change under the user's cursor.
        QTest::newRow("port with a leading zero")
            << Edit([](auto s) { return s.form->editTvModePort(QStringLiteral("08080")); }) << true << true
            << Check([=](auto s) { return settings(s).tvmodeport == "8080" && s.form->tvModePortField() == "08080"; });
        // 0 and 65536 lie just outside the accepted ports at either end; the others are empty, far
        // too large, not wholly digits, or signed. The lambdas copy only the pointer, which stays
        // valid because string literals live as long as the program.
        for (const char *bad : {"", "0", "65536", "99999999", "80a", "-1"}) {
            QTest::addRow("port \"%s\"", bad)
                << Edit([bad](auto s) { return s.form->editTvModePort(QString::fromLatin1(bad)); }) << false << false
                << Check([=](auto s) {
                       return settings(s).tvmodeport == d.tvmodeport && s.form->tvModePortField() == QLatin1String(bad)
                              && !s.form->tvModePortProblem().isEmpty();
                   });
        }
        QTest::newRow("session message") << Edit([](auto s) {
            s.form->editSessionMessage(QStringLiteral("Bye"));
            return true;
        }) << true << true << Check([=](auto s) {
            return settings(s).sessionmsg == "Bye" && s.form->sessionMessageField() == "Bye";
        });
    }
    void edits()
    {
        QFETCH(std::function<bool(Form)>, edit);
        QFETCH(std::function<bool(Form)>, check);
        const Form s = start();
        // Attached after the start, so it counts only the notifications the edit itself causes.
        QSignalSpy flag(s.form, &SettingsFormController::unsavedChangesChanged);
        QTEST(edit(s), "accepted");
        QTEST(s.form->unsavedChanges(), "raises");
        // One edit may announce the flag once at most; a row that does not light the control may
        // give no signal at all.
        QVERIFY(flag.count() <= 1);
        QVERIFY(check(s));
    }

    // A later good edit clears the field's complaint.
    void problemClearsOnAGoodEdit()
    {
        // The temporary Form is gone after this line, but the controller is owned elsewhere and
        // stays valid until the remote stops.
        SettingsFormController *s = start().form;
        // 70000 is above the highest port, 65535, and so leaves a complaint for the next edit to
        // clear.
        QVERIFY(!s->editTvModePort(QStringLiteral("70000")));
        QVERIFY(s->editTvModePort(QStringLiteral("7000")));
        QVERIFY(s->tvModePortProblem().isEmpty());
        QVERIFY(!s->editAdminKey(QStringLiteral("a'")));
        QVERIFY(s->editAdminKey(QStringLiteral("a")));
        QVERIFY(s->adminKeyProblem().isEmpty());
    }

    void saveKeepsEverythingAcrossARestart()
    {
        SettingsFormController *s = start().form;
        s->setThemeColor(QColor(0x4C, 0xAF, 0x50));
        s->setSorting(QStringLiteral("ZA"));
        s->setPageSize(QStringLiteral("20"));
        s->editSessionMessage(QStringLiteral("See you"));
        s->editAdminKey(QStringLiteral("admin-secret"));
        s->editUserKey(QStringLiteral("user-secret"));
        s->editTvModePassword(QStringLiteral("tv-secret"));
        s->editTvModePort(QStringLiteral("8081"));
        s->setStayConnectedMinimised(true);
        // The save reports back through this signal, so the spy has to be in place before save()
        // is called.
        QSignalSpy saved(s, &SettingsFormController::saved);
        s->save();
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toBool(), true);
        QVERIFY(!s->unsavedChanges());
        // The report of the save is not relied on for the file: this waits until the writer is
        // done, so that the bytes read below are the final ones.
        m_remote.find<StoreService>()->store().waitForWrites();

        QFile plain(m_remote.dir->filePath(QStringLiteral("store.json")));
        QVERIFY(plain.open(QIODevice::ReadOnly));
        const QByteArray bytes = plain.readAll();
        // The three secrets were saved along with the rest, yet none of them may show up anywhere
        // in the plain store's bytes.
        for (const char *secret : {"admin-secret", "user-secret", "tv-secret"})
            QVERIFY2(!bytes.contains(secret), secret);

        // From here on only the new Form is used; the controller edited above belonged to the
        // earlier start.
        const Form again = start();
        const Settings r = again.current();
        QCOMPARE(r.primarythemecolor, 0xFF4CAF50u);
        QCOMPARE(again.settings->sortDirection(), QStringLiteral("DESC"));
        QCOMPARE(r.pagesize, QStringLiteral("20"));
        QCOMPARE(again.form->sessionMessageField(), QStringLiteral("See you"));
        QCOMPARE(again.form->adminKeyField(), QStringLiteral("admin-secret"));
        QCOMPARE(again.form->userKeyField(), QStringLiteral("user-secret"));
        QCOMPARE(again.form->tvModePasswordField(), QStringLiteral("tv-secret"));
        QCOMPARE(again.form->tvModePortField(), QStringLiteral("8081"));
        QVERIFY(again.settings->stayConnectedMinimised());
        // Filling the form from the stored values must not count as an edit.
        QVERIFY(!again.form->unsavedChanges());
    }

    // Unsaved edits are gone after a restart; the watched marker was stored when it changed.
    void restartWithoutSaving()
    {
        const Form s = start();
        s.form->setThemeColor(QColor(0x9C, 0x27, 0xB0));
        s.form->setStayConnectedMinimised(true);
        s.watched->setMarker(QStringLiteral("seen"));
        // The marker is written in the background; without this wait the restart could read the
        // file before the marker is in it.
        m_remote.find<StoreService>()->store().waitForWrites();
        const Form again = start();
        QCOMPARE(again.current().primarythemecolor, Settings().primarythemecolor);
        QVERIFY(!again.settings->stayConnectedMinimised());
        QCOMPARE(again.watched->marker(), QStringLiteral("seen"));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
