// The stored server list as a model: every edit reaches views as one in-place change and is
// stored at once, and the edit form changes its row where it stands.
#include "features/servers/ServerFormController.h"
#include "features/servers/ServerListModel.h"
#include "storage/StoreService.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace tuneloft;

using Action = std::function<void(ServerListModel *)>;
// Lets a std::function travel through a QVariant, which addColumn and QFETCH need for the "action"
// column.
Q_DECLARE_METATYPE(Action)

namespace {

// "id:name" per row; the address is 127.0.0.1:8091 throughout.
Json storedList(const QStringList &rows)
{
    // Made an array explicitly, so that an empty row list is stored as [] and not as null.
    Json servers = Json::array();
    for (const QString &row : rows) {
        // Each row needs a colon, since parts.at(1) is read unchecked. The name may hold spaces,
        // as in "a:A again", but a second colon would cut it short.
        const QStringList parts = row.split(QLatin1Char(':'));
        servers.push_back(Json{{"serverID", utf8(parts.at(0))},
                               {"serverName", utf8(parts.at(1))},
                               {"serverIP", "127.0.0.1"},
                               {"serverPort", "8091"}});
    }
    return Json{{"currentServerIndex", -1}, {"servers", servers}};
}

// Reads through index() and data() with the model's roles, so the result is what a view would get.
QStringList rowsOf(const ServerListModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex i = model.index(row);
        out << i.data(ServerListModel::ServerIdRole).toString() + QLatin1Char(':')
                   + i.data(ServerListModel::ServerNameRole).toString();
    }
    return out;
}

// Every change a view hears of, in order, in a short readable form.
class ModelLog : public QObject
{
public:
    QStringList entries;

    // Start the log after the model has been filled, or the reset from that first restore becomes
    // its first entry. The log is the context object of its connections, so they end when it is
    // destroyed.
    explicit ModelLog(ServerListModel *model)
    {
        // Copied by value into the dataChanged lambda, which runs long after this constructor has
        // returned.
        const QHash<int, QByteArray> names = model->roleNames();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { add("inserted", first, last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { add("removed", first, last); });
        // Moves, resets and layout changes are logged without rows: their mere presence makes an
        // expected list of in-place changes fail.
        connect(model, &QAbstractItemModel::rowsMoved, this, [this] { entries << QStringLiteral("moved"); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { entries << QStringLiteral("reset"); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { entries << QStringLiteral("layout"); });
        connect(model, &ServerListModel::countChanged, this, [this] { entries << QStringLiteral("count"); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this, names](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    // The roles are kept in the order the model sends them, so the expected
                    // strings depend on that order too.
                    QStringList r;
                    for (int role : roles)
                        r << (role == Qt::DisplayRole ? QStringLiteral("display") : QString::fromLatin1(names[role]));
                    add("changed", from.row(), to.row());
                    // Completes the entry that add() has just appended: "changed 1-1" becomes
                    // "changed 1-1 display,serverName".
                    entries.last() += QLatin1Char(' ') + r.join(QLatin1Char(','));
                });
    }

private:
    void add(const char *what, int first, int last)
    {
        entries << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
    }
};

} // namespace

class TestServerList : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Works on files inside m_dir, so it has to go first; being declared second, it is also
    // destroyed first.
    std::unique_ptr<StoreService> m_store;

    // A model on a store that holds these rows.
    std::unique_ptr<ServerListModel> modelWith(const QStringList &rows)
    {
        // The rows must be in the store before restore(), which is how the model gets them.
        m_store->write("serverlist", storedList(rows));
        auto model = std::make_unique<ServerListModel>(m_store.get());
        // QVERIFY returns without a value on failure, which a function returning a pointer cannot
        // do, hence the void lambda. A failure is recorded, but the model is still returned and
        // the caller carries on.
        [&] { QVERIFY(model->restore()); }();
        return model;
    }
    QStringList storedRows()
    {
        // The file is read straight from disk, so pending writes have to land first; otherwise the
        // previous contents could be compared.
        m_store->store().waitForWrites();
        QFile f(m_dir->filePath(QStringLiteral("store.json")));
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("unreadable")};
        const QByteArray bytes = f.readAll();
        const Json doc = Json::parse(bytes.constBegin(), bytes.constEnd());
        QStringList out;
        for (const Json &s : doc["serverlist"]["servers"])
            out << qstr(s["serverID"].get<std::string>()) + QLatin1Char(':') + qstr(s["serverName"].get<std::string>());
        return out;
    }

private slots:
    void init()
    {
        // QtTest calls init and cleanup around each data row as well, so every edit starts from a
        // new directory and store.
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<StoreService>(m_dir->path(), CredentialStore::Backend::File);
        QVERIFY(m_store->open());
    }
    void cleanup()
    {
        // The store is closed before the directory under it is removed.
        m_store.reset();
        m_dir.reset();
    }

    void edits_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QStringList>("after"); // "*" stands for the new id

        const QStringList ab{QStringLiteral("a:A"), QStringLiteral("b:B")};
        // The action runs later, in edits(). The lambda copies just the char pointers, which stay
        // valid because the callers pass string literals.
        const auto update = [](const char *id, const char *name, const char *ip, const char *port) {
            return Action([=](ServerListModel *m) {
                m->updateServer(QString::fromLatin1(id), QString::fromLatin1(name), QString::fromLatin1(ip),
                                QString::fromLatin1(port));
            });
        };
        QTest::newRow("add appends a row") << ab << Action([](ServerListModel *m) {
            m->addServer(QStringLiteral("C"), QStringLiteral("127.0.0.1"), QStringLiteral("1"));
        }) << QStringList{"inserted 2-2", "count"}
                                           << QStringList{"a:A", "b:B", "*:C"};
        QTest::newRow("rename") << ab << update("b", "B2", "127.0.0.1", "8091")
                                << QStringList{"changed 1-1 display,serverName"} << QStringList{"a:A", "b:B2"};
        // The address role is reported along with the port although no address was edited: a view
        // showing the combined text has to refresh too. serverIP stays out because it kept its
        // value.
        QTest::newRow("new port") << ab << update("a", "A", "127.0.0.1", "9000")
                                  << QStringList{"changed 0-0 serverPort,address"} << ab;
        QTest::newRow("new address and name")
            << ab << update("a", "A2", "127.0.0.2", "8091")
            << QStringList{"changed 0-0 display,serverName,serverIP,address"} << QStringList{"a:A2", "b:B"};
        // An update that changes nothing is silent, so the expected log is empty.
        QTest::newRow("same values") << ab << update("a", "A", "127.0.0.1", "8091") << QStringList{} << ab;
        QTest::newRow("unknown id") << ab << update("z", "Z", "127.0.0.1", "8091") << QStringList{} << ab;
        QTest::newRow("delete") << ab << Action([](ServerListModel *m) { m->deleteServer(QStringLiteral("a")); })
                                << QStringList{"removed 0-0", "count"} << QStringList{"b:B"};
        // Rows 0 and 2 share the id. The later one goes first, so its removal does not shift the
        // index of the earlier one, and count is announced once after both.
        QTest::newRow("delete every row with the id")
            << QStringList{"a:A", "b:B", "a:A again"}
            << Action([](ServerListModel *m) { m->deleteServer(QStringLiteral("a")); })
            << QStringList{"removed 2-2", "removed 0-0", "count"} << QStringList{"b:B"};
        QTest::newRow("delete unknown id")
            << ab << Action([](ServerListModel *m) { m->deleteServer(QStringLiteral("z")); }) << QStringList{} << ab;
    }
    void edits()
    {
        QFETCH(QStringList, before);
        QFETCH(Action, action);
        QFETCH(QStringList, after);
        auto model = modelWith(before);
        // Attached before the action, so it checks the model's signals and indexes against the
        // item model contract while the edit happens, and reports breaches as test failures.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        ModelLog log(model.get());
        action(model.get());
        QTEST(log.entries, "heard");

        QStringList rows = rowsOf(*model);
        for (int i = 0; i < after.size(); ++i) {
            // A new id cannot be known beforehand, so it is taken from the model: "*:C" becomes
            // that row's id followed by ":C". value(i) gives an empty string when the row is
            // missing, so the comparison below fails instead of reading out of range.
            if (after.at(i).startsWith(QLatin1Char('*')))
                after[i] = rows.value(i).section(QLatin1Char(':'), 0, 0) + after.at(i).mid(1);
        }
        QCOMPARE(rows, after);
        // With the real id filled in, this also proves that the file holds the same new id as the
        // model.
        QCOMPARE(storedRows(), after);
    }

    // Start-up fills the list in one step; no list at all is a first start, and a list that
    // cannot be read leaves the rows as they are.
    void restore()
    {
        // The model already has a row, so the restore below has to replace "a" and not append to
        // it.
        auto model = modelWith({QStringLiteral("a:A")});
        ModelLog log(model.get());
        m_store->write("serverlist", storedList({QStringLiteral("b:B"), QStringLiteral("c:C")}));
        QVERIFY(model->restore());
        QCOMPARE(log.entries, (QStringList{"reset", "count"}));
        // Here "servers" is text instead of an array. restore() still returns true, since
        // something is stored and this is no first start, and the rows b and c stay.
        m_store->write("serverlist", Json{{"servers", "nope"}});
        QVERIFY(model->restore());
        QCOMPARE(rowsOf(*model), (QStringList{"b:B", "c:C"}));

        // A second, empty directory is needed because the store from init() already holds a list.
        // Declaration order matters: the model goes before its store, and the store before its
        // directory.
        QTemporaryDir empty;
        StoreService fresh(empty.path(), CredentialStore::Backend::File);
        QVERIFY(fresh.open());
        ServerListModel first(&fresh);
        QVERIFY(!first.restore());
        QVERIFY(first.defaultServer().isPlaceholder());
    }

    // The edit form works on the row the user picked; saving changes that row where it
    // stands, so a view keeps its delegate.
    void editFormChangesItsRowInPlace()
    {
        auto model = modelWith({QStringLiteral("a:A"), QStringLiteral("b:B"), QStringLiteral("c:C")});
        ServerFormController form(model.get());
        // Takes a row number, not an id: row 1 is "b".
        form.startEditing(1);
        QCOMPARE(form.editServerID(), QStringLiteral("b"));
        QCOMPARE(form.editServerName(), QStringLiteral("B"));
        // A persistent index follows its row and turns invalid if the row is removed, so a save
        // done as remove and insert would show up below.
        const QPersistentModelIndex row(model->index(1));
        ModelLog log(model.get());
        // Address and port are the ones storedList() gave the row, so the name is the one real
        // change and the log must not mention the other roles.
        form.setEditServerFields(QStringLiteral("Loft"), QStringLiteral("127.0.0.1"), QStringLiteral("8091"));
        QVERIFY(log.entries.isEmpty()); // typing changes the form only
        form.saveEditedServer();
        QCOMPARE(log.entries, (QStringList{"changed 1-1 display,serverName"}));
        QCOMPARE(row.row(), 1);
        QCOMPARE(row.data(ServerListModel::ServerNameRole).toString(), QStringLiteral("Loft"));

        form.startEditing(7); // no such row: the form keeps what it had
        QCOMPARE(form.editServerID(), QStringLiteral("b"));
    }
};

// Needs no window system: the models and the form are driven directly, without any view.
QTEST_GUILESS_MAIN(TestServerList)
#include "tst_serverlist.moc"
