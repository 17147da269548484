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
#include <sys/stat.h>

using namespace tuneloft;

namespace {

const char *kServerA = R"({"serverID":"a","serverName":"Den","serverIP":"127.0.0.1","serverPort":"8091"})";
// Stored as the last server, start-up connects to it: nothing listens on port 1.
const char *kStoredServer = R"({"serverID":"a","serverName":"Den","serverIP":"127.0.0.1","serverPort":"1"})";

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    QVERIFY2(doc.is_object(), "store.json must always be a whole JSON object");
    QVERIFY(doc.contains("watchedlist"));
    const Json &list = doc["watchedlist"];
    QVERIFY(list.is_array());
    QCOMPARE(int(list.size()), kWriterEntries);
    const std::string first = list.front().get<std::string>();
    const std::string round = first.substr(0, first.rfind('-') + 1);
    for (int j = 0; j < kWriterEntries; ++j)
        QVERIFY(list[size_t(j)] == round + std::to_string(j));
}

} // namespace

class TestStorage : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<QTemporaryDir> m_dir;

    // Starts the remote the way the app does, on `directory` (the test's own by default), and
    // returns once every stored value is in memory. A second call is a restart.
    bool start(const QString &directory = {})
    {
        m_registry.reset();
        m_registry = std::make_unique<Registry>();
        bool ready = false;
        startUp(*m_registry, {directory.isEmpty() ? m_dir->path() : directory, CredentialStore::Backend::File},
                [&ready] { ready = true; });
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
        find<StoreService>()->store().waitForWrites();
        QCoreApplication::processEvents();
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        m_registry.reset();
        Registry::setInstance(nullptr);
        m_dir.reset();
    }

    void recordsRoundTrip()
    {
        ServerItem s = ServerItem::fromMap(Json::parse(kServerA));
        QCOMPARE(s.getWSUrl(), QStringLiteral("ws://127.0.0.1:8091"));
        QCOMPARE(s.toString(), QStringLiteral("[ a, Den, 127.0.0.1, 8091 ]"));
        QCOMPARE(QString::fromStdString(s.toMap().dump()), QString::fromLatin1(kServerA));
        QVERIFY_THROWS_EXCEPTION(
            TypeError, ServerItem::fromMap(Json::parse(R"({"serverID":"a","serverName":"x","serverIP":"h"})")));
        QVERIFY_THROWS_EXCEPTION(TypeError, ServerItem::fromMap(Json::parse(
                                                R"({"serverID":1,"serverName":"x","serverIP":"h","serverPort":"1"})")));

        const ServerList l = ServerList::fromMap(
            Json::parse(std::string(R"({"currentServerIndex":4,"servers":[)") + kServerA + "," + kServerA + "]}"));
        QCOMPARE(l.servers.size(), 2);
        QCOMPARE(l.toMap()["currentServerIndex"].get<int>(), -1);

        const Settings d = Settings::fromMap(Json::parse(R"({"primarythemecolor":4278190335})"));
        QCOMPARE(d.sorting, QStringLiteral("AZ"));
        QCOMPARE(d.tabletctrlbarglow, false);
        QCOMPARE(d.primarythemecolor, 0xFF0000FFu);
        QVERIFY_THROWS_EXCEPTION(TypeError, Settings::fromMap(Json::parse(R"({"sorting":"ZA"})")));
        QVERIFY_THROWS_EXCEPTION(TypeError, Settings::fromMap(Json::parse(R"({"primarythemecolor":1.5})")));
        const Json keys = Settings().toMap();
        QStringList order;
        for (auto it = keys.begin(); it != keys.end(); ++it)
            order << QString::fromStdString(it.key());
        QCOMPARE(order.join(QLatin1Char(',')),
                 QStringLiteral("primarythemecolor,adminkey,userkey,tvmodepassword,"
                                "tvmodeport,tabletctrlbarglow,searchmethod,pagesize,sorting,sessionmsg"));
    }

    void firstStartWritesNothing()
    {
        QVERIFY(start());
        QCOMPARE(find<ShellController>()->selectedMenuIndex(), 112);
        auto *servers = find<ServerListModel>();
        QCOMPARE(servers->count(), 0);
        QVERIFY(servers->defaultServer().isPlaceholder());
        QCOMPARE(servers->defaultServer().serverPort, QStringLiteral("8091"));
        QCOMPARE(find<WatchedItems>()->marker(), QStringLiteral("Watched"));
        QCOMPARE(settings(), Settings());
        QCOMPARE(find<SettingsFormController>()->adminKeyField(), Settings().adminkey);
        QCOMPARE(find<AppSettings>()->sortDirection(), QStringLiteral("ASC"));
        flush();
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
        QCOMPARE(find<FavouriteChannels>()->channels(), QStringList{QStringLiteral("x,,y,,z")});
        QVERIFY(watched->isWatched(QStringLiteral("C:\\a.mkv")));

        servers->deleteServer(QStringLiteral("none"));
        flush();
        QCOMPARE(readJson(storePath())["serverlist"]["currentServerIndex"].get<int>(), -1);
    }

    // A wrong-typed value stops only its own loader.
    void wrongTypesStopOnlyTheirLoader()
    {
        writeFile(storePath(), QByteArray(R"({"appsettings":{"primarythemecolor":"cyan","sorting":"ZA"},)"
                                          R"("serverlist":{"currentServerIndex":-1,"servers":[)")
                                   + kStoredServer
                                   + R"(]},"defaultserver":{"serverID":"a"},"watchedlist":"nope",)"
                                     R"("watchedstring":7,"Favchannels":["ok"]})");
        QVERIFY(start());
        QCOMPARE(settings(), Settings());
        QCOMPARE(find<AppSettings>()->sortDirection(), QStringLiteral("ASC"));
        QCOMPARE(find<ServerListModel>()->count(), 1);
        QVERIFY(find<ServerListModel>()->defaultServer().isPlaceholder());
        QVERIFY(find<WatchedItems>()->paths().isEmpty());
        QCOMPARE(find<WatchedItems>()->marker(), QStringLiteral("Watched"));
        QCOMPARE(find<FavouriteChannels>()->channels(), QStringList{QStringLiteral("ok")});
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
        QVERIFY(form->editUserKey(QStringLiteral("new-user")));
        QSignalSpy saved(form, &SettingsFormController::saved);
        form->save();
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toBool(), true);
        QVERIFY(!form->unsavedChanges());
        flush();

        const QByteArray plain = readFile(storePath());
        for (const char *secret : {"old-admin", "new-user", "old-tv", "adminkey", "userkey", "tvmodepassword"})
            QVERIFY2(!plain.contains(secret), secret);
        const QString secretsPath = m_dir->filePath(QStringLiteral("secrets.json"));
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(secretsPath).constData(), &st), 0);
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
        access->setGranted(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(access->granted());

        auto *form = find<SettingsFormController>();
        QSignalSpy saved(form, &SettingsFormController::saved);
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
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray("{\"serverlist\":{\"currentServerIndex\":-1,\"serv");
        QTest::newRow("not json") << QByteArray("hello\x01\xff");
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
        QCOMPARE(readFile(m_dir->filePath(aside.first())), content);
        find<WatchedItems>()->setMarker(QStringLiteral("seen"));
        flush();
        QCOMPARE(readJson(storePath())["watchedstring"].get<std::string>(), std::string("seen"));
    }

    void failingWriteKeepsMemoryAndReports()
    {
        // The data directory cannot be created: its parent is a file.
        const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
        writeFile(blocker, "x");
        QVERIFY(start(blocker + QStringLiteral("/data")));
        QSignalSpy done(&find<StoreService>()->store(), &KeyValueStore::writeFinished);
        find<WatchedItems>()->setMarker(QStringLiteral("kept"));
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(find<WatchedItems>()->marker(), QStringLiteral("kept"));
    }

    void watchedToggleNormalisesSeparators()
    {
        QVERIFY(start());
        auto *watched = find<WatchedItems>();
        watched->toggle(QStringLiteral("D:\\Films\\a.mkv"));
        QCOMPARE(watched->paths(), QStringList{QStringLiteral("D:/Films/a.mkv")});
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
        const QString b = servers->addServer(QStringLiteral("Den"), QStringLiteral("127.0.0.1"),
                                             QStringLiteral("8091"));
        QVERIFY(a != b);
        QCOMPARE(QUuid::fromString(a).version(), QUuid::Random);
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

    // A writer killed in the middle of a write never leaves a half-written store behind.
    void writesAreCrashSafe()
    {
        const QDir dir(m_dir->path());
        const auto temporaries = [&dir] {
            return dir.entryList({QStringLiteral("store.json.tmp.*")}, QDir::Files | QDir::Hidden);
        };
        int killedMidWrite = 0;
        int rounds = 0;
        for (; rounds < 30 && killedMidWrite < 3; ++rounds) {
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
            while (!deadline.hasExpired() && (!QFile::exists(storePath()) || (writing = newTemporary()).isEmpty()))
                QThread::usleep(100);
            QVERIFY2(!writing.isEmpty(), "the writer never wrote");
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            // The temporary stays only when the kill came before the rename.
            if (dir.exists(writing))
                ++killedMidWrite;
            checkWholeStore(readJson(storePath()));
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d of %d kills came mid-write", killedMidWrite, rounds);
        QVERIFY2(killedMidWrite > 0, qPrintable(QStringLiteral("no kill in %1 rounds came mid-write").arg(rounds)));
        // What the killed writers left half-done goes at the next start; the store stays whole.
        KeyValueStore next(m_dir->path());
        QVERIFY(next.open());
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("store.json")});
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
        const mode_t old = ::umask(mode_t(mask));
        const QString dir = m_dir->filePath(QStringLiteral("data/tuneloft-remote"));
        {
            KeyValueStore store(dir);
            QVERIFY(store.open());
            store.write("watchedstring", "x");
            store.waitForWrites();
            FileCredentialStore secrets(dir);
            bool written = false;
            secrets.writeAll({{QStringLiteral("adminkey"), QStringLiteral("1")}}, [&](bool ok) { written = ok; });
            QTRY_VERIFY(written);
        }
        ::umask(old);
        const auto mode = [](const QString &path) {
            struct stat st
            {
            };
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
        };
        QCOMPARE(mode(dir), 0700);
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
        QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
        KeyValueStore store(m_dir->path());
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

    // Temporary files of a killed save are removed at the next start; nothing else is.
    void leftoversOfAKilledSaveAreRemoved()
    {
        const QStringList leftovers{QStringLiteral("store.json.tmp.Ab12Cd"), QStringLiteral("store.json.XyZ123"),
                                    QStringLiteral("secrets.json.tmp.QQQQQQ"), QStringLiteral("secrets.json.abc123")};
        const QStringList kept{QStringLiteral("notes.txt"),
                               QStringLiteral("other.json.abc123"),
                               QStringLiteral("secrets.json"),
                               QStringLiteral("store.json"),
                               QStringLiteral("store.json.corrupt-20260101-101010"),
                               QStringLiteral("store.json.tmp.toolong1"),
                               QStringLiteral("store.json.backup"),
                               QStringLiteral("store.json.251217")};
        for (const QString &name : leftovers + kept)
            writeFile(m_dir->filePath(name), name == QLatin1String("store.json") ? "{}" : "x");
        KeyValueStore store(m_dir->path());
        QVERIFY(store.open());
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }
};

// Child mode for the crash test: write big values forever until killed.
static int runWriter(const QString &dir)
{
    KeyValueStore store(dir);
    store.open();
    for (int i = 0;; ++i) {
        Json list = Json::array();
        for (int j = 0; j < kWriterEntries; ++j)
            list.push_back("entry-" + std::to_string(i) + "-" + std::to_string(j));
        store.write("watchedlist", list);
        store.waitForWrites();
    }
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestStorage t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_storage.moc"
