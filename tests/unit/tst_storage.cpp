// Records, the plain store, the credential file, and what start-up reads from them.
#include "app/Startup.h"
#include "core/Registry.h"
#include "features/admin/AdminAccess.h"
#include "features/channels/FavouriteChannels.h"
#include "features/servers/ServerList.h"
#include "features/servers/ServerListModel.h"
#include "features/settings/SettingsFormController.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"
#include "storage/CredentialStore.h"
#include "storage/KeyValueStore.h"
#include "storage/StoreService.h"
#include "storage/StoreStatus.h"
#include "storage/WatchedItems.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace tuneloft;

namespace {

// The keys stand in the order toMap() writes them and without spaces, because recordsRoundTrip
// compares the dumped record with this text character by character.
const char *kServerA = R"({"serverID":"a","serverName":"Den","serverIP":"127.0.0.1","serverPort":"8091"})";
// Stored as the last server, start-up connects to it: nothing listens on port 1.
const char *kStoredServer = R"({"serverID":"a","serverName":"Den","serverIP":"127.0.0.1","serverPort":"1"})";

// Replaces the content of an existing file. The file is closed when the function returns, so a
// store opened next sees all the bytes. A failed open marks the test as failed but returns only
// from here; the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that is missing or cannot be opened reads as empty, the same as a file with nothing in
// it.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Parses with exceptions switched off: missing, empty or broken text gives a discarded value, for
// which is_object() is false. A caller can therefore test the result instead of catching an error.
Json readJson(const QString &path)
{
    const QByteArray b = readFile(path);
    return Json::parse(b.constBegin(), b.constEnd(), nullptr, false);
}

// The crash test's writer stores lists of this many entries, all of one round.
constexpr int kWriterEntries = 20000;

// A store the writer left: one whole list, written in one round.
void checkWholeStore(const Json &doc)
{
    // Also catches a file that is missing or cut short, since readJson() then returns a value that
    // is no object.
    QVERIFY2(doc.is_object(), "store.json must always be a whole JSON object");
    QVERIFY(doc.contains("watchedlist"));
    const Json &list = doc["watchedlist"];
    QVERIFY(list.is_array());
    QCOMPARE(int(list.size()), kWriterEntries);
    // Takes the round from the first entry: "entry-7-0" is cut after its last dash to "entry-7-".
    // Entry j must then be exactly that plus j, so a list put together from two rounds fails at
    // the first foreign entry.
    const std::string first = list.front().get<std::string>();
    const std::string round = first.substr(0, first.rfind('-') + 1);
    for (int j = 0; j < kWriterEntries; ++j)
        QVERIFY(list[size_t(j)] == round + std::to_string(j));
}

// Two whole sets of settings: after a kill the store must read back as one of them (or the
// defaults, before the first save landed), never a mix.
Settings settingsSet(int which)
{
    Settings s;
    // Set 0 is the untouched defaults, the state before any save has landed.
    if (which == 0)
        return s;
    // Sets 1 and 2 differ in each field assigned here, three of them secrets and three kept in the
    // plain store. Secrets from one set beside plain values from the other therefore equal neither
    // set.
    const QString tag = which == 1 ? QStringLiteral("a") : QStringLiteral("b");
    s.adminkey = QStringLiteral("admin-") + tag;
    s.userkey = QStringLiteral("user-") + tag;
    s.tvmodepassword = QStringLiteral("tv-") + tag;
    s.tvmodeport = which == 1 ? QStringLiteral("5001") : QStringLiteral("5002");
    s.sorting = which == 1 ? QStringLiteral("ZA") : QStringLiteral("AZ");
    s.sessionmsg = QStringLiteral("bye ") + tag;
    return s;
}

// Stops the process at once after the secrets of a save landed and before the store took its
// part: the moment a save is most easily cut in two.
class CuttingCredentials : public FileCredentialStore
{
public:
    using FileCredentialStore::FileCredentialStore;
    // Off by default, in which case this class behaves like its base. It has to be set before the
    // store service takes ownership of the object.
    bool cut = false;
    // Puts itself between the credential file and the caller's callback. The callback is what lets
    // the save go on to the plain store, so ending the process before it runs leaves new secrets
    // beside the old store.
    void writeAll(const Secrets &secrets, std::function<void(const SaveResult &)> done) override
    {
        FileCredentialStore::writeAll(secrets, [this, done](const SaveResult &r) {
            // Only a successful write counts as the cut. _exit() skips destructors and exit
            // handlers, so nothing gets a chance to finish the save; the parent recognises the
            // moment by exit code 3.
            if (cut && r.ok)
                ::_exit(3);
            done(r);
        });
    }
};

// Reads the settings the way a start does.
Settings storedSettings(const QString &dir)
{
    // Uses the store service and the settings directly, without a registry, so that reading back
    // neither starts a connection nor builds the rest of the remote.
    StoreService store(dir, CredentialStore::Backend::File);
    store.open();
    AppSettings settings(&store);
    bool read = false;
    // The secrets arrive through a callback, and it writes to locals of this function; the wait
    // below keeps them alive until it has run.
    store.readSecrets(AppSettings::storedSecretKeys(), [&](const Secrets &secrets) {
        settings.restore(secrets);
        read = true;
    });
    // Ends the test program instead of returning: settings without their secrets would look to the
    // caller like a mix of two saves.
    if (!QTest::qWaitFor([&read] { return read; }, 5000))
        qFatal("the secrets were never read");
    return settings.settings();
}

} // namespace

// Each test function, and each data row, works in a temporary directory of its own. A restart
// inside a test replaces the registry and keeps the directory, so whatever the second start knows
// must have come from the files.
class TestStorage : public QObject
{
    Q_OBJECT
private:
    // Owns everything the current start made. Pointers from find() end with it and have to be
    // looked up again after each start().
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<QTemporaryDir> m_dir;

    // Starts the remote the way the app does, on `directory` (the test's own by default), and
    // returns once every stored value is in memory. A second call is a restart.
    bool start(const QString &directory = {})
    {
        // The old registry is destroyed before the new one is built. A single assignment would
        // build the new one first, and for a moment two remotes would share one directory.
        m_registry.reset();
        m_registry = std::make_unique<Registry>();
        bool ready = false;
        startUp(*m_registry, {directory.isEmpty() ? m_dir->path() : directory, CredentialStore::Backend::File},
                [&ready] { ready = true; });
        // False when the ready callback has not come within five seconds, so callers wrap the call
        // in QVERIFY.
        return QTest::qWaitFor([&ready] { return ready; }, 5000);
    }
    template <class T>
    T *find()
    {
        return m_registry->find<T>();
    }
    Settings settings() { return find<AppSettings>()->settings(); }
    QString storePath() const { return m_dir->filePath(QStringLiteral("store.json")); }
    void flush()
    {
        // First waits for the writer, then runs the event loop once so that what the writer
        // reported back to this thread is handled. File contents and signal counts are both
        // current afterwards.
        find<StoreService>()->store().waitForWrites();
        QCoreApplication::processEvents();
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        // The registry goes before the directory, so its objects are gone when their files are
        // deleted. Clearing the instance keeps the next test from finding a destroyed registry.
        m_registry.reset();
        Registry::setInstance(nullptr);
        m_dir.reset();
    }

    // Checks the records by themselves, without a store: what is written back, which missing or
    // wrong values are errors, and which fall back to a default.
    void recordsRoundTrip()
    {
        ServerItem s = ServerItem::fromMap(Json::parse(kServerA));
        QCOMPARE(s.getWSUrl(), QStringLiteral("ws://127.0.0.1:8091"));
        QCOMPARE(s.toString(), QStringLiteral("[ a, Den, 127.0.0.1, 8091 ]"));
        QCOMPARE(QString::fromStdString(s.toMap().dump()), QString::fromLatin1(kServerA));
        // A server has no optional fields: leaving out the port is an error, and so is an id that
        // is a number instead of a text.
        QVERIFY_THROWS_EXCEPTION(
            TypeError, ServerItem::fromMap(Json::parse(R"({"serverID":"a","serverName":"x","serverIP":"h"})")));
        QVERIFY_THROWS_EXCEPTION(TypeError, ServerItem::fromMap(Json::parse(
                                                R"({"serverID":1,"serverName":"x","serverIP":"h","serverPort":"1"})")));

        // The stored index 4 is out of range for two servers and does no harm, because writing
        // always puts -1 there. The two equal servers are both kept; reading does not drop
        // duplicates.
        const ServerList l = ServerList::fromMap(
            Json::parse(std::string(R"({"currentServerIndex":4,"servers":[)") + kServerA + "," + kServerA + "]}"));
        QCOMPARE(l.servers.size(), 2);
        QCOMPARE(l.toMap()["currentServerIndex"].get<int>(), -1);

        // 4278190335 is 0xFF0000FF, opaque blue. The colour is the one field given here, and the
        // others take their defaults.
        const Settings d = Settings::fromMap(Json::parse(R"({"primarythemecolor":4278190335})"));
        QCOMPARE(d.sorting, QStringLiteral("AZ"));
        QCOMPARE(d.tabletctrlbarglow, false);
        QCOMPARE(d.primarythemecolor, 0xFF0000FFu);
        // The colour itself has no default in fromMap(): a record without it is refused, even when
        // its other values are good.
        QVERIFY_THROWS_EXCEPTION(TypeError, Settings::fromMap(Json::parse(R"({"sorting":"ZA"})")));
        // A fraction is refused and not rounded, although JSON has only one kind of number.
        QVERIFY_THROWS_EXCEPTION(TypeError, Settings::fromMap(Json::parse(R"({"primarythemecolor":1.5})")));
        const Json keys = Settings().toMap();
        QStringList order;
        // Iterating gives the keys in the order in which they were put in, so this pins the layout
        // of the written record. The three secrets are still part of it; keeping them out of the
        // plain store happens at a later step.
        for (auto it = keys.begin(); it != keys.end(); ++it)
            order << QString::fromStdString(it.key());
        QCOMPARE(order.join(QLatin1Char(',')),
                 QStringLiteral("primarythemecolor,adminkey,userkey,tvmodepassword,"
                                "tvmodeport,tabletctrlbarglow,searchmethod,pagesize,sorting,sessionmsg"));
    }

    void firstStartWritesNothing()
    {
        QVERIFY(start());
        // With no server stored the remote opens on screen 112; restartRestoresEverything expects
        // 10 when there is one.
        QCOMPARE(find<ShellController>()->selectedMenuIndex(), 112);
        auto *servers = find<ServerListModel>();
        QCOMPARE(servers->count(), 0);
        QVERIFY(servers->defaultServer().isPlaceholder());
        QCOMPARE(servers->defaultServer().serverPort, QStringLiteral("8091"));
        QCOMPARE(find<WatchedItems>()->marker(), QStringLiteral("Watched"));
        QCOMPARE(settings(), Settings());
        QCOMPARE(find<SettingsFormController>()->adminKeyField(), Settings().adminkey);
        QCOMPARE(find<AppSettings>()->sortDirection(), QStringLiteral("ASC"));
        // Without this a write still under way could create its file after the folder had been
        // listed.
        flush();
        // Falling back to defaults must not save them: the folder stays without a single file
        // until something changes.
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    }

    void restartRestoresEverything()
    {
        writeFile(storePath(),
                  QByteArray(R"({"appsettings":{"primarythemecolor":4294198070,"tvmodeport":"8080",)"
                             R"("tabletctrlbarglow":true,"searchmethod":"start","pagesize":"12","sorting":"ZA",)"
                             R"("sessionmsg":"Bye"},"serverlist":{"currentServerIndex":3,"servers":[)")
                      + kStoredServer + R"(]},"defaultserver":)" + kStoredServer
                      + R"(,"watchedlist":["C:/a.mkv"],"watchedstring":"✓","Favchannels":["x,,y,,z"]})");
        QVERIFY(start());
        QCOMPARE(find<ShellController>()->selectedMenuIndex(), 10);
        QCOMPARE(find<AppSettings>()->sortDirection(), QStringLiteral("DESC"));
        auto *form = find<SettingsFormController>();
        QCOMPARE(form->tvModePortField(), QStringLiteral("8080"));
        QCOMPARE(form->sessionMessageField(), QStringLiteral("Bye"));
        QCOMPARE(settings().pagesize, QStringLiteral("12"));
        QVERIFY(settings().tabletctrlbarglow);
        auto *servers = find<ServerListModel>();
        QCOMPARE(servers->count(), 1);
        QCOMPARE(servers->defaultServer().serverName, QStringLiteral("Den"));
        auto *watched = find<WatchedItems>();
        QCOMPARE(watched->paths(), QStringList{QStringLiteral("C:/a.mkv")});
        QCOMPARE(watched->marker(), QStringLiteral("✓"));
        // The entry holds commas of its own and has to come back as one text, not split into three
        // channels.
        QCOMPARE(find<FavouriteChannels>()->channels(), QStringList{QStringLiteral("x,,y,,z")});
        // The list holds C:/a.mkv; the question is asked with a backslash and still matches.
        QVERIFY(watched->isWatched(QStringLiteral("C:\\a.mkv")));

        // No server has this id, and the server list is kept as it was. What shows in the file is
        // the index: 3 was stored, and -1 stands there afterwards.
        servers->deleteServer(QStringLiteral("none"));
        flush();
        QCOMPARE(readJson(storePath())["serverlist"]["currentServerIndex"].get<int>(), -1);
    }

    // A wrong-typed value stops only its own loader.
    void wrongTypesStopOnlyTheirLoader()
    {
        // The colour, the default server, the watched list and the marker are wrong here, each in
        // its own way, while the sorting, the server list and the channels are good and must still
        // load.
        writeFile(storePath(), QByteArray(R"({"appsettings":{"primarythemecolor":"cyan","sorting":"ZA"},)"
                                          R"("serverlist":{"currentServerIndex":-1,"servers":[)")
                                   + kStoredServer
                                   + R"(]},"defaultserver":{"serverID":"a"},"watchedlist":"nope",)"
                                     R"("watchedstring":7,"Favchannels":["ok"]})");
        QVERIFY(start());
        // Only the wrong value takes its default.
        Settings expected;
        // Although Settings::fromMap() refuses a whole record over one bad value, start-up keeps
        // the good ones: the colour falls back and the sorting stays ZA.
        expected.sorting = QStringLiteral("ZA");
        QCOMPARE(settings(), expected);
        QCOMPARE(find<ServerListModel>()->count(), 1);
        // The default server lacks three of its fields, so it becomes the placeholder; the server
        // of the same id in the list is not affected.
        QVERIFY(find<ServerListModel>()->defaultServer().isPlaceholder());
        QVERIFY(find<WatchedItems>()->paths().isEmpty());
        QCOMPARE(find<WatchedItems>()->marker(), QStringLiteral("Watched"));
        QCOMPARE(find<FavouriteChannels>()->channels(), QStringList{QStringLiteral("ok")});
    }

    // A value of the wrong type is said once at start, as a damaged store is; the file keeps it
    // through other writes until the settings are saved.
    void wrongTypedSettingIsSaidAndKeptUntilSaved()
    {
        // The generation 1 here matches the "1" in the secrets file below, which marks the two
        // files as parts of the same save.
        const QByteArray stored = R"({"appsettings":{"primarythemecolor":"red","tvmodeport":"8080",)"
                                  R"("tabletctrlbarglow":"yes","sorting":"ZA"},"settingsgeneration":1})";
        writeFile(storePath(), stored);
        // With secrets stored the settings are read twice at start.
        writeFile(m_dir->filePath(QStringLiteral("secrets.json")), R"({"adminkey":"kept-admin","generation":"1"})");
        QVERIFY(start());
        QCOMPARE(settings().adminkey, QStringLiteral("kept-admin"));
        auto *status = find<StoreStatus>();
        // Both readings meet the same wrong values, and the notice must still be the plain text
        // for one ignored part, not that text twice.
        QCOMPARE(status->startNotice(), StoreStatus::ignoredText(QStringLiteral("appsettings")));
        QCOMPARE(settings().tvmodeport, QStringLiteral("8080"));
        QCOMPARE(settings().sorting, QStringLiteral("ZA"));
        QCOMPARE(settings().primarythemecolor, Settings().primarythemecolor);
        QCOMPARE(settings().tabletctrlbarglow, false);

        // Toggling a path rewrites the whole file. The settings must come out as they were found,
        // wrong values included, or an unrelated change would destroy what the user might still
        // repair.
        find<WatchedItems>()->toggle(QStringLiteral("a"));
        flush();
        QVERIFY(readJson(storePath())["appsettings"] == Json::parse(stored)["appsettings"]);
        QVERIFY(readJson(storePath()).contains("watchedlist"));

        status->dismissStartNotice();
        auto *form = find<SettingsFormController>();
        QVERIFY(form->editTvModePort(QStringLiteral("8081")));
        QSignalSpy saved(form, &SettingsFormController::saved);
        form->save();
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toBool(), true);
        flush();
        // A save writes the record held in memory, so the default colour now replaces "red", while
        // the sorting that was read correctly keeps its stored value.
        const Json after = readJson(storePath())["appsettings"];
        QCOMPARE(after["primarythemecolor"].get<qint64>(), qint64(Settings().primarythemecolor));
        QCOMPARE(after["sorting"].get<std::string>(), std::string("ZA"));

        // Saved right, nothing is said at the next start.
        QVERIFY(start());
        QVERIFY(find<StoreStatus>()->startNotice().isEmpty());
        QCOMPARE(settings().tvmodeport, QStringLiteral("8081"));
    }

    // Once a save has landed whole, the secrets it replaced are not kept anywhere.
    void savedSettingsLeaveNoPreviousSecrets()
    {
        const QString secretsPath = m_dir->filePath(QStringLiteral("secrets.json"));
        QVERIFY(start());
        auto *form = find<SettingsFormController>();
        QSignalSpy saved(form, &SettingsFormController::saved);
        for (const QString &key : {QStringLiteral("admin-one"), QStringLiteral("admin-two")}) {
            QVERIFY(form->editAdminKey(key));
            form->save();
            // One spy counts over both rounds, so the expected total is 1 after the first save and
            // 2 after the second.
            QTRY_COMPARE(saved.count(), key == QLatin1String("admin-one") ? 1 : 2);
            QCOMPARE(saved.last().first().toBool(), true);
            const Json secrets = readJson(secretsPath);
            QCOMPARE(secrets["adminkey"].get<std::string>(), key.toStdString());
            // An entry of this name may exist while a save is under way; by the time the save is
            // reported it has to be gone.
            QVERIFY2(!secrets.contains("previous"), secrets.dump().c_str());
            // Searches the raw bytes, which also finds a key left under some other name. In the
            // first round "admin-one" is the current key and is skipped; in the second both the
            // default and "admin-one" must have vanished.
            for (const char *old : {Settings::kDefaultAdminKey, "admin-one"}) {
                if (key != QLatin1String(old))
                    QVERIFY2(!readFile(secretsPath).contains(old), old);
            }
        }
        QVERIFY(start());
        QCOMPARE(settings().adminkey, QStringLiteral("admin-two"));
    }

    void secretsNeverInThePlainStore()
    {
        // An older store still holding the keys: read once, gone at the next save.
        writeFile(storePath(), R"({"appsettings":{"primarythemecolor":4278238420,"adminkey":"old-admin",)"
                               R"("userkey":"old-user","tvmodepassword":"old-tv","sorting":"AZ"}})");
        QVERIFY(start());
        QCOMPARE(settings().adminkey, QStringLiteral("old-admin"));
        auto *form = find<SettingsFormController>();
        QCOMPARE(form->adminKeyField(), QStringLiteral("old-admin"));
        // Only the user key is edited, yet the save has to move all three secrets out of the plain
        // store.
        QVERIFY(form->editUserKey(QStringLiteral("new-user")));
        QSignalSpy saved(form, &SettingsFormController::saved);
        form->save();
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toBool(), true);
        QVERIFY(!form->unsavedChanges());
        flush();

        const QByteArray plain = readFile(storePath());
        // The names are looked for as well as the values: an emptied entry left behind in the
        // plain store would fail too.
        for (const char *secret : {"old-admin", "new-user", "old-tv", "adminkey", "userkey", "tvmodepassword"})
            QVERIFY2(!plain.contains(secret), secret);
        const QString secretsPath = m_dir->filePath(QStringLiteral("secrets.json"));
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(secretsPath).constData(), &st), 0);
        // Only the owner may read or write the secrets. The mask drops the file type, which
        // st_mode carries in its higher bits.
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QCOMPARE(readJson(secretsPath)["userkey"].get<std::string>(), std::string("new-user"));

        // The next start takes the secrets from the credential store.
        QVERIFY(start());
        QCOMPARE(settings().userkey, QStringLiteral("new-user"));
        QCOMPARE(settings().adminkey, QStringLiteral("old-admin"));
    }

    // The player's admin answer shows at once and lives only as long as the process.
    void adminFlagNotifiesAndIsNeverStored()
    {
        QVERIFY(start());
        auto *access = find<AdminAccess>();
        QSignalSpy changed(access, &AdminAccess::grantedChanged);
        access->setGranted(true);
        // Setting the same value again must stay silent, which is why one signal is expected after
        // two calls.
        access->setGranted(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(access->granted());

        auto *form = find<SettingsFormController>();
        QSignalSpy saved(form, &SettingsFormController::saved);
        // Saves once while the flag is set, so that a flag which slipped into the saved record
        // would show up in one of the two files.
        form->save();
        QTRY_COMPARE(saved.count(), 1);
        flush();
        QVERIFY(!readFile(storePath()).contains("chkadmin"));
        QVERIFY(!readFile(m_dir->filePath(QStringLiteral("secrets.json"))).contains("chkadmin"));

        QVERIFY(start());
        QVERIFY(!find<AdminAccess>()->granted());
    }

    void corruptStoreIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A store file that exists but is empty counts as damaged, unlike a missing one, which is
        // simply a first start.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray("{\"serverlist\":{\"currentServerIndex\":-1,\"serv");
        QTest::newRow("not json") << QByteArray("hello\x01\xff");
        // This is valid JSON, but the store needs an object at the top, so it is treated like
        // broken text.
        QTest::newRow("array") << QByteArray("[1,2]");
    }
    void corruptStoreIsMovedAside()
    {
        QFETCH(QByteArray, content);
        writeFile(storePath(), content);
        QVERIFY(start());
        QCOMPARE(find<ShellController>()->selectedMenuIndex(), 112);
        const QStringList aside = QDir(m_dir->path()).entryList({QStringLiteral("store.json.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        // The damaged file is only renamed: its bytes are still all there for someone who wants to
        // rescue them.
        QCOMPARE(readFile(m_dir->filePath(aside.first())), content);
        // The session after a damaged store is an ordinary one: the next change creates a new
        // store.json.
        find<WatchedItems>()->setMarker(QStringLiteral("seen"));
        flush();
        QCOMPARE(readJson(storePath())["watchedstring"].get<std::string>(), std::string("seen"));
    }

    void failingWriteKeepsMemoryAndReports()
    {
        // The data directory cannot be created: its parent is a file.
        const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
        writeFile(blocker, "x");
        // The start itself succeeds, since a folder that does not exist holds nothing to read;
        // only the first write runs into the blocker.
        QVERIFY(start(blocker + QStringLiteral("/data")));
        QSignalSpy done(&find<StoreService>()->store(), &KeyValueStore::writeFinished);
        find<WatchedItems>()->setMarker(QStringLiteral("kept"));
        QTRY_COMPARE(done.count(), 1);
        // The signal's first argument tells whether the write worked.
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(find<WatchedItems>()->marker(), QStringLiteral("kept"));
    }

    void watchedToggleNormalisesSeparators()
    {
        QVERIFY(start());
        auto *watched = find<WatchedItems>();
        watched->toggle(QStringLiteral("D:\\Films\\a.mkv"));
        QCOMPARE(watched->paths(), QStringList{QStringLiteral("D:/Films/a.mkv")});
        // The same film with the other kind of separator must count as the entry added above and
        // take it out; otherwise the list would hold it twice.
        watched->toggle(QStringLiteral("D:/Films/a.mkv"));
        QVERIFY(watched->paths().isEmpty());
        watched->toggle(QStringLiteral("x"));
        flush();
        QCOMPARE(readJson(storePath())["watchedlist"].dump(), std::string(R"(["x"])"));
    }

    void serversAddedTwiceGetDistinctIds()
    {
        QVERIFY(start());
        auto *servers = find<ServerListModel>();
        const QString a = servers->addServer(QStringLiteral("Den"), QStringLiteral("127.0.0.1"),
                                             QStringLiteral("8091"));
        // Name, address and port all equal those of the first call, so the id is the only thing
        // that tells the two entries apart.
        const QString b = servers->addServer(QStringLiteral("Den"), QStringLiteral("127.0.0.1"),
                                             QStringLiteral("8091"));
        QVERIFY(a != b);
        QCOMPARE(QUuid::fromString(a).version(), QUuid::Random);
        // Works on the entries by id only. Had both the same id, deleting the first would also hit
        // the one just renamed, and the file would not hold Loft alone.
        servers->updateServer(b, QStringLiteral("Loft"), QStringLiteral("127.0.0.2"), QStringLiteral("9000"));
        servers->deleteServer(a);
        flush();
        const Json stored = readJson(storePath())["serverlist"]["servers"];
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0]["serverName"].get<std::string>(), std::string("Loft"));
    }

    // What is stored at once, without the settings' save, is back after a restart.
    void immediateWritesSurviveARestart()
    {
        QVERIFY(start());
        find<WatchedItems>()->toggle(QStringLiteral("D:\\a.mkv"));
        find<WatchedItems>()->setMarker(QStringLiteral("seen"));
        find<FavouriteChannels>()->setChannels({QStringLiteral("x,,y")});
        auto *servers = find<ServerListModel>();
        // Port 1 because this server becomes the default below, and the second start then tries to
        // connect to it.
        const QString id = servers->addServer(QStringLiteral("Den"), QStringLiteral("127.0.0.1"), QStringLiteral("1"));
        servers->setDefaultServer(servers->serverAt(0));
        flush();
        QCOMPARE(readJson(storePath())["Favchannels"].dump(), std::string(R"(["x,,y"])"));

        QVERIFY(start());
        QCOMPARE(find<WatchedItems>()->paths(), QStringList{QStringLiteral("D:/a.mkv")});
        QCOMPARE(find<WatchedItems>()->marker(), QStringLiteral("seen"));
        QCOMPARE(find<FavouriteChannels>()->channels(), QStringList{QStringLiteral("x,,y")});
        QCOMPARE(find<ServerListModel>()->serverAt(0).serverID, id);
        QCOMPARE(find<ServerListModel>()->defaultServer().serverID, id);
    }

    // Each way the window changes what is stored, against a store that can no longer be written:
    // the window says so once and goes on showing what is stored.
    void failedWritesAreSaidAndPutBack_data()
    {
        // One row for each kind of change. The second column is how the notice begins; empty means
        // that this path gives no notice of its own.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("said");
        QTest::newRow("watched marker") << "marker"
                                        << "The watched marker could not be saved";
        QTest::newRow("watched toggle") << "toggle"
                                        << "The watched list could not be saved";
        QTest::newRow("server add") << "add"
                                    << "The server list could not be saved";
        QTest::newRow("server edit") << "edit"
                                     << "The server list could not be saved";
        QTest::newRow("server delete") << "delete"
                                       << "The server list could not be saved";
        QTest::newRow("default server") << "default"
                                        << "The server to connect to at start could not be saved";
        QTest::newRow("favourite channels") << "favourites"
                                            << "The favourite channels could not be saved";
        QTest::newRow("settings") << "settings"
                                  << "";
    }
    void failedWritesAreSaidAndPutBack()
    {
        QFETCH(QString, path);
        QFETCH(QString, said);
        writeFile(storePath(), QByteArray(R"({"serverlist":{"currentServerIndex":-1,"servers":[)") + kServerA
                                   + R"(]},"defaultserver":)" + kServerA
                                   + R"(,"watchedlist":["a"],"watchedstring":"seen","Favchannels":["x"]})");
        QVERIFY(start());
        // A folder where the store's file was: every write of it fails from now on.
        QVERIFY(QFile::remove(storePath()));
        // The store has been read by now, so the session counts as writable, but a file cannot be
        // renamed over a folder. The inner folder keeps it from being an empty one that could
        // simply be removed.
        QVERIFY(QDir().mkpath(storePath() + QStringLiteral("/inside")));
        QSignalSpy notices(find<StoreStatus>(), &StoreStatus::saveFailed);
        auto *watched = find<WatchedItems>();
        auto *servers = find<ServerListModel>();
        auto *form = find<SettingsFormController>();
        QSignalSpy saved(form, &SettingsFormController::saved);
        // The stored state, taken before the change, which the models have to show again once the
        // write has failed.
        const QStringList paths = watched->paths();
        const ServerItem server = servers->serverAt(0);

        if (path == QLatin1String("marker")) {
            // Three quick keystrokes, as typing gives. The marker is the exception to putting
            // back: restoring "seen" would wipe the text while the user is typing.
            for (const QString &typed : {QStringLiteral("n"), QStringLiteral("ne"), QStringLiteral("new")})
                watched->setMarker(typed);
            QTRY_VERIFY(!watched->markerSaved());
            QCOMPARE(watched->marker(), QStringLiteral("new")); // kept as typed, marked unsaved
        } else if (path == QLatin1String("toggle")) {
            // The notice is the sign that the failed write has been dealt with, so the list is
            // compared only after it; before that it may still show the new entry.
            watched->toggle(QStringLiteral("b"));
            QTRY_COMPARE(notices.count(), 1);
            QCOMPARE(watched->paths(), paths);
        } else if (path == QLatin1String("add")) {
            servers->addServer(QStringLiteral("Loft"), QStringLiteral("127.0.0.1"), QStringLiteral("9000"));
            QTRY_COMPARE(notices.count(), 1);
            QCOMPARE(servers->count(), 1);
        } else if (path == QLatin1String("edit")) {
            servers->updateServer(server.serverID, QStringLiteral("Loft"), server.serverIP, server.serverPort);
            QTRY_COMPARE(notices.count(), 1);
            QCOMPARE(servers->serverAt(0), server);
        } else if (path == QLatin1String("delete")) {
            servers->deleteServer(server.serverID);
            QTRY_COMPARE(notices.count(), 1);
            QCOMPARE(servers->serverAt(0), server);
        } else if (path == QLatin1String("default")) {
            // Differs from the stored default in its id alone, which is enough to tell whether the
            // old one came back.
            ServerItem other = server;
            other.serverID = QStringLiteral("b");
            servers->setDefaultServer(other);
            QTRY_COMPARE(notices.count(), 1);
            QCOMPARE(servers->defaultServer(), server);
        } else if (path == QLatin1String("favourites")) {
            find<FavouriteChannels>()->setChannels({QStringLiteral("y")});
            QTRY_COMPARE(notices.count(), 1);
            QCOMPARE(find<FavouriteChannels>()->channels(), QStringList{QStringLiteral("x")});
        } else {
            QVERIFY(form->editTvModePort(QStringLiteral("8081")));
            form->save();
            QTRY_COMPARE(saved.count(), 1);
            // The settings report failure through the argument of saved(), and the reason stays
            // available from saveProblem().
            QCOMPARE(saved.first().first().toBool(), false);
            QVERIFY(form->unsavedChanges()); // still lit: the new port is not stored
            QCOMPARE(form->saveProblem(), QStringLiteral("store.json is a folder, not a file"));
        }
        // Lets any further write finish, so that a second notice for the same change would be
        // counted below.
        flush();
        if (said.isEmpty()) {
            QCOMPARE(notices.count(), 0); // the settings screen says it beside its Save
            return;
        }
        QTRY_COMPARE(notices.count(), 1);
        QCOMPARE(notices.first().first().toString(), said + QStringLiteral(": store.json is a folder, not a file."));
        // The same failure again is not said again.
        watched->setMarker(QStringLiteral("again"));
        watched->toggle(QStringLiteral("c"));
        servers->setDefaultServer(server);
        flush();
        // At most the first notice plus one for each of the three kinds changed just now: marker,
        // watched list and default server. In a row that tested one of these, that kind has been
        // said already and must not add another.
        QVERIFY(notices.count() <= 4);
        // Counts by the beginning of the text, so notices about other kinds do not disturb the
        // result: this kind was said exactly once.
        QCOMPARE(std::count_if(notices.cbegin(), notices.cend(),
                               [&](const QList<QVariant> &n) { return n.first().toString().startsWith(said); }),
                 1);
    }

    // Kept aside or unreadable, the window says so at start; an unreadable store keeps the session
    // read-only: nothing is written, the secrets neither, and changes last until the remote closes.
    void damagedStoreIsSaidAtStart_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("damaged") << false;
        QTest::newRow("unreadable") << true;
    }
    void damagedStoreIsSaidAtStart()
    {
        QFETCH(bool, unreadable);
        // A folder in the file's place cannot be read at all; the other row has a readable file
        // whose JSON breaks off.
        if (unreadable)
            QVERIFY(QDir().mkpath(storePath() + QStringLiteral("/inside")));
        else
            writeFile(storePath(), "{\"serverlist\":");
        QVERIFY(start());
        auto *status = find<StoreStatus>();
        // Only the unreadable store makes the session read-only. A damaged one has been moved out
        // of the way, so there is nothing left that a write could destroy.
        QCOMPARE(status->readOnly(), unreadable);
        const QString notice = status->startNotice();
        if (unreadable) {
            QVERIFY2(notice.contains(QStringLiteral("could not be read (store.json is a folder, not a file)")),
                     qPrintable(notice));
            QVERIFY(notice.contains(QStringLiteral("nothing you change is saved until it restarts")));
        } else {
            const QStringList aside = QDir(m_dir->path()).entryList({QStringLiteral("store.json.corrupt-*")});
            QCOMPARE(aside.size(), 1);
            QCOMPARE(notice, QStringLiteral("Your saved servers and settings could not be read and were kept aside "
                                            "as %1; the remote starts empty.")
                                 .arg(aside.first()));
        }
        // Listed after the start, so the file kept aside is already included; folders are listed
        // too, because in the unreadable row store.json is one.
        const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        QSignalSpy notices(status, &StoreStatus::saveFailed);
        const QString id = find<ServerListModel>()->addServer(QStringLiteral("Den"), QStringLiteral("127.0.0.1"),
                                                              QStringLiteral("1"));
        auto *form = find<SettingsFormController>();
        QSignalSpy saved(form, &SettingsFormController::saved);
        QVERIFY(form->editAdminKey(QStringLiteral("new-admin")));
        form->save();
        QTRY_COMPARE(saved.count(), 1);
        flush();
        // The same two changes go through in the damaged row and are refused in the unreadable
        // one.
        QCOMPARE(saved.first().first().toBool(), !unreadable);
        if (unreadable) {
            // Nothing new may have appeared: no store, no temporary file and no secrets, although
            // the save contained a new admin key.
            QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
            QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("secrets.json"))));
            // The notice comes from adding the server. The refused settings save is reported by
            // saved() and does not add a second one.
            QCOMPARE(notices.count(), 1);
            QVERIFY(notices.first().first().toString().contains(QStringLiteral("nothing is saved until")));
            // Kept for the session: the user can still reach a server.
            QCOMPARE(find<ServerListModel>()->rowOf(id), 0);
        } else {
            QCOMPARE(notices.count(), 0);
            QVERIFY(readJson(storePath()).contains("serverlist"));
        }
        status->dismissStartNotice();
        QVERIFY(status->startNotice().isEmpty());
    }

    // Typing the marker writes once the keys rest; toggles during a write go with the next one.
    void savesCoalesce()
    {
        QVERIFY(start());
        // Counts finished writes, not changes, which is what shows the merging.
        QSignalSpy writes(&find<StoreService>()->store(), &KeyValueStore::writeFinished);
        auto *watched = find<WatchedItems>();
        QString typed;
        for (const QChar c : QStringLiteral("watched!")) {
            typed += c;
            watched->setMarker(typed);
        }
        // No event loop runs between these calls and the eight keystrokes above, so 18 changes are
        // waiting when flush() is reached.
        for (int i = 0; i < 10; ++i)
            watched->toggle(QStringLiteral("p%1").arg(i));
        flush();
        // One write carries the whole state: the last marker and all ten paths.
        QCOMPARE(writes.count(), 1);
        const Json stored = readJson(storePath());
        QCOMPARE(stored["watchedstring"].get<std::string>(), std::string("watched!"));
        QCOMPARE(stored["watchedlist"].size(), size_t(10));
        QVERIFY(watched->markerSaved());
    }

    // Kills at many moments of a settings save: a restart reads all the old settings or all the
    // new ones, never the new secrets with the old port.
    void killedSettingsSaveIsNeverAMix()
    {
        const QString secretsPath = m_dir->filePath(QStringLiteral("secrets.json"));
        // Counts the rounds that really ended between the two files, so the test can show that it
        // reached the moment it is about.
        int cutInTwo = 0;
        int saves = 0;
        const int rounds = 24;
        for (int round = 0; round < rounds; ++round) {
            // Every third child stops itself between the two files; the others are killed after a
            // varied number of saves, wherever they are.
            const bool cut = round % 3 == 0;
            QProcess child;
            // Runs this same program again; main() sees the flag and becomes the saver. An uncut
            // round passes an empty last argument, which does not compare equal to "cut".
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--settings-saver"), m_dir->path(), cut ? QStringLiteral("cut") : QString()});
            QVERIFY(child.waitForStarted());
            // A cut child never gets past its first save. The others are left to begin between one
            // and five: round 1 waits for 2, round 4 for 5, round 5 for 1.
            const int wanted = cut ? 1 : 1 + round % 5;
            int seen = 0;
            QDeadlineTimer deadline(30000);
            while (seen < wanted && child.state() == QProcess::Running && !deadline.hasExpired()) {
                // Lines already received are used before waiting for more. Each wait is limited to
                // a second, so the loop keeps checking the deadline and whether the child still
                // runs.
                if (!child.canReadLine() && !child.waitForReadyRead(1000))
                    continue;
                // Several lines may have come at once, so the count can end above the wanted
                // number.
                while (child.canReadLine())
                    seen += child.readLine().startsWith("saving") ? 1 : 0;
            }
            if (cut) {
                // It stops itself once the secrets have landed.
                QVERIFY(child.waitForFinished(30000));
                // Code 3 comes only from CuttingCredentials, so it proves that the secrets were
                // written and the store was not yet given its part.
                QCOMPARE(child.exitCode(), 3);
            } else {
                if (child.state() == QProcess::Running)
                    ::kill(pid_t(child.processId()), SIGKILL);
                QVERIFY(child.waitForFinished());
                QVERIFY2(seen >= wanted, "the saver never saved");
            }
            saves += seen;

            // Both files are looked at before anything reads them as a start would, since this is
            // the state the kill left.
            const Json secrets = readJson(secretsPath);
            const Json plain = readJson(storePath());
            // The two files carry the number of their save, as a text in the secrets and as a
            // number in the store. Different numbers mean the kill fell between them; a missing
            // one counts as 0.
            if (secrets.is_object() && plain.is_object()
                && secrets.value("generation", std::string("0"))
                       != std::to_string(plain.value("settingsgeneration", 0)))
                ++cutInTwo;
            const Settings back = storedSettings(m_dir->path());
            // Whichever way the round ended, the settings must equal one whole set. The defaults
            // are allowed too, for a kill before any save was complete.
            QVERIFY2(back == settingsSet(0) || back == settingsSet(1) || back == settingsSet(2),
                     qPrintable(
                         QStringLiteral("round %1: admin %2, port %3").arg(round).arg(back.adminkey, back.tvmodeport)));
        }
        qInfo("%d kills, %d of them between the two files, %d saves begun", rounds, cutInTwo, saves);
        // Of 24 rounds, 0, 3, 6 up to 21 are cut, which makes 8. The first leaves no store.json to
        // compare with, so at least 7 must have been counted.
        QVERIFY(cutInTwo >= rounds / 3 - 1); // every cut but the first, which had no store yet
    }

    // A writer killed in the middle of a write never leaves a half-written store behind.
    void writesAreCrashSafe()
    {
        const QDir dir(m_dir->path());
        const auto temporaries = [&dir] {
            return dir.entryList({QStringLiteral("store.json.tmp.*")}, QDir::Files | QDir::Hidden);
        };
        // The rounds end after three kills that hit a write, or after 30 in all, because the test
        // cannot choose the exact moment of a kill.
        int killedMidWrite = 0;
        int rounds = 0;
        for (; rounds < 30 && killedMidWrite < 3; ++rounds) {
            // Earlier kills leave their temporaries lying there, so only a name not in this list
            // shows that the present child is writing.
            const QStringList before = temporaries(); // left by the rounds before
            const auto newTemporary = [&] {
                const QStringList now = temporaries();
                const auto it = std::find_if(now.begin(), now.end(),
                                             [&](const QString &t) { return !before.contains(t); });
                return it == now.end() ? QString() : *it;
            };
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--writer"), m_dir->path()});
            QVERIFY(child.waitForStarted());
            // A whole store is there and a write has begun: kill the writer now. The temporary
            // shows for a few milliseconds only, so the folder is polled with hardly a pause.
            QDeadlineTimer deadline(30000);
            QString writing;
            // Waits for both things: the assignment is reached only when store.json exists, so the
            // first child has finished one write and begun the next before it is killed.
            while (!deadline.hasExpired() && (!QFile::exists(storePath()) || (writing = newTemporary()).isEmpty()))
                QThread::usleep(100);
            QVERIFY2(!writing.isEmpty(), "the writer never wrote");
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            // The temporary stays only when the kill came before the rename.
            if (dir.exists(writing))
                ++killedMidWrite;
            checkWholeStore(readJson(storePath()));
            // The checks in checkWholeStore() return only from that function, so the failure has
            // to be asked for here to stop the remaining rounds.
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d of %d kills came mid-write", killedMidWrite, rounds);
        // Had no kill hit a write, the whole stores seen above would prove nothing, so that counts
        // as a failure.
        QVERIFY2(killedMidWrite > 0, qPrintable(QStringLiteral("no kill in %1 rounds came mid-write").arg(rounds)));
        // What the killed writers left half-done goes at the next start; the store stays whole.
        KeyValueStore next(m_dir->path());
        QVERIFY(next.open());
        // Opening the store clears away the temporaries; store.json must be the only file left,
        // hidden ones included.
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("store.json")});
        // Checked first because the next line dereferences the result.
        QVERIFY(next.value("watchedlist"));
        checkWholeStore(Json{{"watchedlist", *next.value("watchedlist")}});
    }

    // The folder is 0700 and both files 0600 however permissive the umask.
    void filesArePrivateWhateverTheUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::newRow("0") << 0;
        QTest::newRow("022") << 022;
        QTest::newRow("002") << 002;
    }
    void filesArePrivateWhateverTheUmask()
    {
        QFETCH(int, mask);
        // The umask belongs to the whole process. The call returns the previous one, which is put
        // back before the modes are compared.
        const mode_t old = ::umask(mode_t(mask));
        // Neither of the two folders exists yet, so the store has to create them under the umask
        // being tested.
        const QString dir = m_dir->filePath(QStringLiteral("data/tuneloft-remote"));
        {
            KeyValueStore store(dir);
            QVERIFY(store.open());
            store.write("watchedstring", "x");
            store.waitForWrites();
            FileCredentialStore secrets(dir);
            bool written = false;
            secrets.writeAll({{QStringLiteral("adminkey"), QStringLiteral("1")}},
                             [&](const SaveResult &r) { written = r.ok; });
            // The credential file reports through a callback, so the result is waited for while
            // both objects still exist.
            QTRY_VERIFY(written);
        }
        ::umask(old);
        // Returns -1 for a missing file, which equals no mode, so the comparison fails with a
        // clear value. 07777 keeps the special bits as well as the nine permission bits.
        const auto mode = [](const QString &path) {
            struct stat st
            {
            };
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
        };
        QCOMPARE(mode(dir), 0700);
        // Modes left to the umask would differ: a file created with 0666 ends as 0666 under mask
        // 0, 0664 under 002 and 0644 under 022.
        QCOMPARE(mode(dir + QStringLiteral("/store.json")), 0600);
        QCOMPARE(mode(dir + QStringLiteral("/secrets.json")), 0600);
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("secrets.json"), QStringLiteral("store.json")}));
    }

    // Files written with looser modes by an earlier version are made private at start.
    void olderFilesAreMadePrivate()
    {
        for (const char *name : {"store.json", "secrets.json"}) {
            const QString path = m_dir->filePath(QString::fromLatin1(name));
            writeFile(path, "{}");
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        }
        // QTemporaryDir creates its folder for the owner only, so it has to be opened up first for
        // the change to show.
        QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
        KeyValueStore store(m_dir->path());
        // Opening the plain store alone must tighten the folder and both files, the secrets among
        // them; no credential store is created here.
        QVERIFY(store.open());
        struct stat st
        {
        };
        QVERIFY(::stat(QFile::encodeName(m_dir->path()).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0700);
        for (const char *name : {"store.json", "secrets.json"}) {
            QVERIFY(::stat(QFile::encodeName(m_dir->filePath(QString::fromLatin1(name))).constData(), &st) == 0);
            QCOMPARE(int(st.st_mode & 07777), 0600);
        }
    }

    // The first read: a small store is in memory after one turn of the event loop, however far
    // the writer got; a large one comes from the writer. A damaged one is kept aside either way,
    // and the caller hears once.
    void firstReadTakesTheStore_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("small") << false << false;
        QTest::newRow("small, damaged") << false << true;
        QTest::newRow("large") << true << false;
        QTest::newRow("large, damaged") << true << true;
    }
    void firstReadTakesTheStore()
    {
        QFETCH(bool, large);
        QFETCH(bool, damaged);
        Json list = Json::array();
        // An entry takes at least 20 bytes in the file: 12 for "/media/item ", one digit or more,
        // 4 for ".mkv", two quotes and a comma. A twentieth of the limit in entries therefore goes
        // past it once the rest is added.
        const int entries = large ? int(KeyValueStore::kReadHereBytes / 20) : 3;
        for (int i = 0; i < entries; ++i)
            list.push_back("/media/item " + std::to_string(i) + ".mkv");
        const Json doc = {{"watchedlist", list}, {"watchedstring", "Seen"}};
        QByteArray bytes = QByteArray::fromStdString(doc.dump());
        // Without its closing brace the text is no longer valid JSON, while its size hardly
        // changes.
        if (damaged)
            bytes.chop(1);
        // Guards the test itself: each row must really be on its side of the limit, after the
        // missing byte has been taken into account.
        QCOMPARE(bytes.size() > KeyValueStore::kReadHereBytes, large);
        writeFile(storePath(), bytes);

        KeyValueStore store(m_dir->path());
        int done = 0;
        store.openInBackground([&done] { ++done; });
        // A caller may still be setting things up after the call, so the callback has to wait for
        // the event loop.
        QCOMPARE(done, 0); // never inside the call
        if (large) {
            QTRY_COMPARE(done, 1);
        } else {
            // Exactly one turn and no waiting: that is the promise for a small store, and a
            // retrying check would hide a slower one.
            QCoreApplication::processEvents();
            QCOMPARE(done, 1);
        }
        QCOMPARE(store.openState(), damaged ? KeyValueStore::OpenState::KeptAside : KeyValueStore::OpenState::Read);
        // Also true for the damaged store, since the bad file has been moved aside and a new one
        // can be written.
        QVERIFY(store.writable());
        if (damaged) {
            // None of the damaged file's values may be taken over, not even those before the
            // break.
            QVERIFY(!store.value("watchedstring"));
            QCOMPARE(readFile(store.keptAsidePath()), bytes);
        } else {
            QCOMPARE(store.texts("watchedlist")->size(), entries);
            // Comparing the last entry shows that the list was read to its end.
            QCOMPARE(store.texts("watchedlist")->last(), QStringLiteral("/media/item %1.mkv").arg(entries - 1));
            QVERIFY(*store.value("watchedstring") == "Seen");
        }
        // The writer's hand-over, if it read too, adds nothing.
        store.waitForWrites();
        QCoreApplication::processEvents();
        QCOMPARE(done, 1);
    }

    // Temporary files of a killed save are removed at the next start; nothing else is.
    void leftoversOfAKilledSaveAreRemoved()
    {
        // Temporary names end in six characters. Directly after the file name, XyZ123 and abc123
        // are taken for such an ending; after ".tmp." the letters QQQQQQ are enough.
        const QStringList leftovers{QStringLiteral("store.json.tmp.Ab12Cd"), QStringLiteral("store.json.XyZ123"),
                                    QStringLiteral("secrets.json.tmp.QQQQQQ"), QStringLiteral("secrets.json.abc123")};
        // Near misses that must stay: a foreign base name, a file kept aside, an ending of eight
        // characters, and six-character endings made of lower-case letters only or digits only,
        // which a person may have chosen.
        const QStringList kept{QStringLiteral("notes.txt"),
                               QStringLiteral("other.json.abc123"),
                               QStringLiteral("secrets.json"),
                               QStringLiteral("store.json"),
                               QStringLiteral("store.json.corrupt-20260101-101010"),
                               QStringLiteral("store.json.tmp.toolong1"),
                               QStringLiteral("store.json.backup"),
                               QStringLiteral("store.json.251217")};
        // The store itself gets valid content; otherwise opening it would move it aside and add
        // one more file to the folder.
        for (const QString &name : leftovers + kept)
            writeFile(m_dir->filePath(name), name == QLatin1String("store.json") ? "{}" : "x");
        KeyValueStore store(m_dir->path());
        QVERIFY(store.open());
        QStringList expected = kept;
        // The folder is listed by name, so the expected names are put into sorted order too.
        expected.sort();
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }
};

// Child mode for the crash test: write big values forever until killed.
static int runWriter(const QString &dir)
{
    KeyValueStore store(dir);
    store.open();
    // The round number is part of each entry, which is how checkWholeStore() can tell two writes
    // apart.
    for (int i = 0;; ++i) {
        Json list = Json::array();
        for (int j = 0; j < kWriterEntries; ++j)
            list.push_back("entry-" + std::to_string(i) + "-" + std::to_string(j));
        store.write("watchedlist", list);
        // Makes each round a write of its own; without the wait, rounds would be merged and the
        // parent would see fewer moments to kill at.
        store.waitForWrites();
    }
}

// Child mode for the settings kill test: save two sets of settings in turn until killed. With
// "cut" it stops itself between the secrets and the store of its first save.
static int runSettingsSaver(const QString &dir, bool cut)
{
    auto credentials = std::make_unique<CuttingCredentials>(dir);
    // Set while the object is still held here: the next line moves it into the store service and
    // leaves this pointer empty.
    credentials->cut = cut;
    StoreService store(dir, std::move(credentials));
    store.open();
    AppSettings settings(&store);
    // The function refers to itself, so it can start the next save from the callback of the last.
    // It is a local, and stays alive because exec() runs inside this function.
    std::function<void(int)> next = [&settings, &next](int round) {
        // Even rounds save set 1 and odd rounds set 2, so each save changes each field that the
        // two sets tell apart.
        settings.setSettings(settingsSet(1 + round % 2));
        std::printf("saving %d\n", round);
        // The parent reads this through a pipe, where output is held back in a buffer; without the
        // flush a killed child would take its lines with it. The line comes before the save, so a
        // counted save has begun but need not be finished.
        std::fflush(stdout);
        // The next round begins only when this save has been reported, so two saves never overlap.
        settings.save([&next, round](const SaveResult &) { next(round + 1); });
    };
    store.readSecrets(AppSettings::storedSecretKeys(), [&settings, &next](const Secrets &secrets) {
        settings.restore(secrets);
        // Starts from whichever set is not stored, so that the first save changes every field.
        next(settings.settings() == settingsSet(1) ? 1 : 0);
    });
    // The secrets and the reports of the saves arrive through the event loop. Nothing here quits
    // it, so the child runs until it is killed or cuts itself off.
    return QCoreApplication::exec();
}

// Written out instead of using QTEST_MAIN because the crash tests start this program again as
// their child. The two child modes are handled first, so Qt Test never sees their arguments.
int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--settings-saver") == 0) {
        // Created before the stores, because the saver depends on a running event loop for its
        // callbacks.
        QCoreApplication app(argc, argv);
        return runSettingsSaver(QString::fromLocal8Bit(argv[2]), argc > 3 && qstrcmp(argv[3], "cut") == 0);
    }
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestStorage t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_storage.moc"
