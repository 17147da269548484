// Records, the plain store, the credential file and the six loaders.
#include "core/Registry.h"
#include "shell/ShellController.h"
#include "storage/CredentialStore.h"
#include "storage/KeyValueStore.h"
#include "storage/MyStorageController.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>

using namespace tuneloft;

namespace {

const char *kServerA = R"({"serverID":"a","serverName":"Den","serverIP":"127.0.0.1","serverPort":"8091"})";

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
    ShellController *m_nav = nullptr;

    MyStorageController *load()
    {
        auto *s = new MyStorageController(m_dir->path(), CredentialStore::Backend::File);
        m_registry->put(s);
        bool ready = false;
        s->initStorage([&ready] { ready = true; });
        [&] { QTRY_VERIFY(ready); }();
        return s;
    }
    QString storePath() const { return m_dir->filePath(QStringLiteral("store.json")); }
    void flush(MyStorageController *s)
    {
        s->store().waitForWrites();
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        m_registry = std::make_unique<Registry>();
        Registry::setInstance(m_registry.get());
        m_dir = std::make_unique<QTemporaryDir>();
        m_nav = new ShellController(nullptr);
        m_registry->put(m_nav);
    }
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

        ServerList l = ServerList::fromMap(
            Json::parse(std::string(R"({"currentServerIndex":4,"servers":[)") + kServerA + "," + kServerA
                        + R"(,{"serverID":"b","serverName":"B","serverIP":"h","serverPort":"1"}]})"));
        QCOMPARE(l.toMap()["currentServerIndex"].get<int>(), -1);
        l.deleteServer(QStringLiteral("a")); // both entries with the id go
        QCOMPARE(l.servers.size(), 1);
        ServerItem unknown = l.servers.first();
        unknown.serverID = QStringLiteral("zzz");
        unknown.serverName = QStringLiteral("changed");
        l.updateServer(unknown);
        QCOMPARE(l.servers.first().serverName, QStringLiteral("B"));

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
        MyStorageController *s = load();
        QCOMPARE(m_nav->selectedMenuIndex(), 112);
        QVERIFY(s->serverList().servers.isEmpty());
        QVERIFY(s->defaultServer().isPlaceholder());
        QCOMPARE(s->defaultServer().serverPort, QStringLiteral("8091"));
        QCOMPARE(s->watchedString(), QStringLiteral("Watched"));
        QCOMPARE(s->settings(), Settings());
        QCOMPARE(s->adminKeyField(), Settings().adminkey);
        QCOMPARE(s->sortDirection(), QStringLiteral("ASC"));
        flush(s);
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    }

    void restartRestoresEverything()
    {
        writeFile(storePath(),
                  QByteArray(R"({"appsettings":{"primarythemecolor":4294198070,"tvmodeport":"8080",)"
                             R"("tabletctrlbarglow":true,"searchmethod":"start","pagesize":"12","sorting":"ZA",)"
                             R"("sessionmsg":"Bye"},"serverlist":{"currentServerIndex":3,"servers":[)")
                      + kServerA + R"(]},"defaultserver":)" + kServerA
                      + R"(,"watchedlist":["C:/a.mkv"],"watchedstring":"✓","Favchannels":["x,,y,,z"]})");
        MyStorageController *s = load();
        QCOMPARE(m_nav->selectedMenuIndex(), 10);
        QCOMPARE(s->sortDirection(), QStringLiteral("DESC"));
        QCOMPARE(s->tvModePortField(), QStringLiteral("8080"));
        QCOMPARE(s->sessionMessageField(), QStringLiteral("Bye"));
        QCOMPARE(s->settings().pagesize, QStringLiteral("12"));
        QVERIFY(s->settings().tabletctrlbarglow);
        QCOMPARE(s->serverList().servers.size(), 1);
        QCOMPARE(s->serverList().currentServerIndex, -1);
        QCOMPARE(s->defaultServer().serverName, QStringLiteral("Den"));
        QCOMPARE(s->watchedList(), QStringList{QStringLiteral("C:/a.mkv")});
        QCOMPARE(s->watchedString(), QStringLiteral("✓"));
        QCOMPARE(s->favChannels(), QStringList{QStringLiteral("x,,y,,z")});
        QVERIFY(s->checkWatchedItem(QStringLiteral("C:\\a.mkv")));

        s->storeServerList();
        flush(s);
        QCOMPARE(readJson(storePath())["serverlist"]["currentServerIndex"].get<int>(), -1);
    }

    // A wrong-typed value stops only its own loader.
    void wrongTypesStopOnlyTheirLoader()
    {
        writeFile(storePath(), QByteArray(R"({"appsettings":{"primarythemecolor":"cyan","sorting":"ZA"},)"
                                          R"("serverlist":{"currentServerIndex":-1,"servers":[)")
                                   + kServerA
                                   + R"(]},"defaultserver":{"serverID":"a"},"watchedlist":"nope",)"
                                     R"("watchedstring":7,"Favchannels":["ok"]})");
        MyStorageController *s = load();
        QCOMPARE(s->settings(), Settings());
        QCOMPARE(s->sortDirection(), QStringLiteral("ASC"));
        QCOMPARE(s->serverList().servers.size(), 1);
        QVERIFY(s->defaultServer().isPlaceholder());
        QVERIFY(s->watchedList().isEmpty());
        QCOMPARE(s->watchedString(), QStringLiteral("Watched"));
        QCOMPARE(s->favChannels(), QStringList{QStringLiteral("ok")});
    }

    void secretsNeverInThePlainStore()
    {
        // An older store still holding the keys: read once, gone at the next save.
        writeFile(storePath(), R"({"appsettings":{"primarythemecolor":4278238420,"adminkey":"old-admin",)"
                               R"("userkey":"old-user","tvmodepassword":"old-tv","sorting":"AZ"}})");
        MyStorageController *s = load();
        QCOMPARE(s->settings().adminkey, QStringLiteral("old-admin"));
        QCOMPARE(s->adminKeyField(), QStringLiteral("old-admin"));
        Settings edited = s->settings();
        edited.userkey = QStringLiteral("new-user");
        s->setSettings(edited);
        s->setIsSettingsChanged(true);
        QSignalSpy saved(s, &MyStorageController::settingsSaved);
        s->saveSettings();
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toBool(), true);
        QVERIFY(!s->isSettingsChanged());
        flush(s);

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
        m_registry.reset();
        init_keepDir();
        MyStorageController *again = load();
        QCOMPARE(again->settings().userkey, QStringLiteral("new-user"));
        QCOMPARE(again->settings().adminkey, QStringLiteral("old-admin"));
    }

    // The player's admin answer shows at once and lives only as long as the process.
    void adminFlagNotifiesAndIsNeverStored()
    {
        MyStorageController *s = load();
        QSignalSpy changed(s, &MyStorageController::settingsChanged);
        s->setChkAdmin(true);
        s->setChkAdmin(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(s->settings().chkadmin);

        QSignalSpy saved(s, &MyStorageController::settingsSaved);
        s->saveSettings();
        QTRY_COMPARE(saved.count(), 1);
        flush(s);
        QVERIFY(!readFile(storePath()).contains("chkadmin"));
        QVERIFY(!readFile(m_dir->filePath(QStringLiteral("secrets.json"))).contains("chkadmin"));

        m_registry.reset();
        init_keepDir();
        QVERIFY(!load()->settings().chkadmin);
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
        MyStorageController *s = load();
        QCOMPARE(m_nav->selectedMenuIndex(), 112);
        const QStringList aside = QDir(m_dir->path()).entryList({QStringLiteral("store.json.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readFile(m_dir->filePath(aside.first())), content);
        s->saveWatchedString(QStringLiteral("seen"));
        flush(s);
        QCOMPARE(readJson(storePath())["watchedstring"].get<std::string>(), std::string("seen"));
    }

    void failingWriteKeepsMemoryAndReports()
    {
        // The data directory cannot be created: its parent is a file.
        const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
        writeFile(blocker, "x");
        auto *s = new MyStorageController(blocker + QStringLiteral("/data"), CredentialStore::Backend::File);
        m_registry->put(s);
        bool ready = false;
        s->initStorage([&ready] { ready = true; });
        QTRY_VERIFY(ready);
        QSignalSpy done(&s->store(), &KeyValueStore::writeFinished);
        s->saveWatchedString(QStringLiteral("kept"));
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(s->watchedString(), QStringLiteral("kept"));
    }

    void watchedToggleNormalisesSeparators()
    {
        MyStorageController *s = load();
        s->toggleWatchedList(QStringLiteral("D:\\Films\\a.mkv"));
        QCOMPARE(s->watchedList(), QStringList{QStringLiteral("D:/Films/a.mkv")});
        s->toggleWatchedList(QStringLiteral("D:/Films/a.mkv"));
        QVERIFY(s->watchedList().isEmpty());
        s->toggleWatchedList(QStringLiteral("x"));
        flush(s);
        QCOMPARE(readJson(storePath())["watchedlist"].dump(), std::string(R"(["x"])"));
    }

    void serversAddedTwiceGetDistinctIds()
    {
        MyStorageController *s = load();
        const QString a = s->addServer(QStringLiteral("Den"), QStringLiteral("127.0.0.1"), QStringLiteral("8091"));
        const QString b = s->addServer(QStringLiteral("Den"), QStringLiteral("127.0.0.1"), QStringLiteral("8091"));
        QVERIFY(a != b);
        QCOMPARE(QUuid::fromString(a).version(), QUuid::Random);
        s->updateServer(b, QStringLiteral("Loft"), QStringLiteral("127.0.0.2"), QStringLiteral("9000"));
        s->deleteServer(a);
        flush(s);
        const Json stored = readJson(storePath())["serverlist"]["servers"];
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0]["serverName"].get<std::string>(), std::string("Loft"));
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

private:
    void init_keepDir()
    {
        m_registry = std::make_unique<Registry>();
        Registry::setInstance(m_registry.get());
        m_nav = new ShellController(nullptr);
        m_registry->put(m_nav);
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
