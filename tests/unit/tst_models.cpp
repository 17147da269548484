/*
 * Checks what the list models hold and, above all, what they tell their views when a new list
 * replaces an old one. Most tests fill a model, attach a SignalLog, change the model and compare
 * the logged lines, so the log has to be created after the first fill. JSON texts go through the
 * real frame reader, which gives the records the same value types as those from the player. The
 * typed wrappers for items and artists are tested on the same kind of records. Nothing here uses a
 * connection.
 */
#include "features/library/LibraryArtistsModel.h"
#include "features/library/SelectedArtistsModel.h"
#include "features/playlist/PlaylistModel.h"
#include "features/videos/YtController.h"
#include "models/Artist.h"
#include "models/CollectionItem.h"
#include "models/MediaItem.h"
#include "models/PagedListModel.h"
#include "models/RecordListModel.h"
#include "models/VariantCompare.h"
#include "protocol/FrameReader.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace tuneloft;

namespace {

// What a model told its views, one line per signal: "insert 1-2", "remove 0-0",
// "change 3-4 title+filepath" (roles by name, in the order given), "reset", "layout", "move".
class SignalLog
{
public:
    // The connections last as long as the model, but they write into this object. The log
    // therefore has to exist whenever the model can still signal; the tests declare it after the
    // model and keep both to the end of the function.
    explicit SignalLog(QAbstractItemModel *model)
    {
        using M = QAbstractItemModel;
        QObject::connect(model, &M::rowsInserted, model, [this](const QModelIndex &, int first, int last) {
            lines << QStringLiteral("insert %1-%2").arg(first).arg(last);
        });
        QObject::connect(model, &M::rowsRemoved, model, [this](const QModelIndex &, int first, int last) {
            lines << QStringLiteral("remove %1-%2").arg(first).arg(last);
        });
        QObject::connect(
            model, &M::dataChanged, model,
            [this, model](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                QStringList names;
                // The display role is named by hand, so that its name in the log does not depend
                // on the model's roleNames().
                for (int r : roles)
                    names << (r == Qt::DisplayRole ? QStringLiteral("display")
                                                   : QString::fromLatin1(model->roleNames().value(r)));
                // An empty role list, which to a view means all roles, leaves nothing after the
                // range: the line then ends in a space, as in "change 0-2 ".
                lines << QStringLiteral("change %1-%2 %3").arg(from.row()).arg(to.row()).arg(names.join('+'));
            });
        // The last three signals are logged without rows. It is enough that they happened, as an
        // update in place should cause none of them.
        QObject::connect(model, &M::modelReset, model, [this] { lines << QStringLiteral("reset"); });
        QObject::connect(model, &M::layoutChanged, model, [this] { lines << QStringLiteral("layout"); });
        QObject::connect(model, &M::rowsMoved, model, [this] { lines << QStringLiteral("move"); });
    }
    QStringList lines;
};

// "7:A 8:B": entries with file id 7 titled A, ...; each file's path follows its id.
QList<PlaylistItem> entries(const QString &text)
{
    QList<PlaylistItem> items;
    // Skipping empty parts makes an empty text an empty list, not a list with one blank entry. The
    // rows "first filled" and "emptied" depend on this.
    for (const QString &e : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        PlaylistItem item;
        item.fileid = e.section(QLatin1Char(':'), 0, 0).toLongLong();
        item.title = e.section(QLatin1Char(':'), 1);
        // "7:A" and "7:X" get the same path, D:\m\7.mp3, so a changed title changes nothing but
        // the title. Another id always changes the path as well.
        item.filepath = QStringLiteral("D:\\m\\") + QString::number(item.fileid) + QStringLiteral(".mp3");
        items << item;
    }
    return items;
}

// A value as the frame reader hands it to the controllers.
QVariant readValue(const QByteArray &json)
{
    // One reader serves all calls, as it would for a stream of frames.
    static FrameReader reader;
    // The value is wrapped in an object under "v" and taken out again below, so a test can also
    // pass a bare list.
    const QByteArray frame = "{\"v\":" + json + '}';
    wire::Value root;
    QString error;
    // Unreadable JSON is a mistake in the test data, so it ends the whole run and does not count
    // as a failed check.
    if (!reader.read(frame.constData(), std::size_t(frame.size()), std::size_t(frame.capacity()), &root, &error))
        qFatal("%s: %s", json.constData(), qPrintable(error));
    // Converted to a QVariant while the frame's bytes and the parsed root still exist; callers
    // keep only the result.
    return wire::toVariant(wire::member(root, "v"));
}

QVariantList records(const char *json)
{
    return readValue(json).toList();
}

// Reads through data(), the way a view does, so it tests the role as well as the stored list.
QStringList titles(const QAbstractItemModel &model, int role)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row, 0), role).toString();
    return out;
}

} // namespace

// Qt Test joins each function to the one with the same name and the ending _data, and runs it once
// per row. A renamed test has to take its data function along, or it runs without any rows.
class TestModels : public QObject
{
    Q_OBJECT

private slots:
    void playlistInPlace_data();
    void playlistInPlace();
    void recordsInPlace_data();
    void recordsInPlace();
    void sameValues_data();
    void sameValues();
    void recordRoles();
    void pageFields();
    void appendAndEditRows();
    void longListsReplaceWhole();
    void mediaItemFields_data();
    void mediaItemFields();
    void favoriteWrittenIntoRecord_data();
    void favoriteWrittenIntoRecord();
    void artistAndCollectionFields();
    void selectedArtists();
    void libraryArtists();
};

// The player resends the whole playlist; the model tells views only what changed.
void TestModels::playlistInPlace_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("log");

    // The log keeps the roles in the order the model names them, so the order in this text counts
    // too.
    const QString allRoles = QStringLiteral("fileid+display+title+filepath");
    QTest::newRow("same list") << "7:A 8:B"
                               << "7:A 8:B" << QStringList{};
    QTest::newRow("one title changed") << "7:A 8:B 9:C"
                                       << "7:A 8:X 9:C" << QStringList{"change 1-1 display+title"};
    QTest::newRow("appended") << "7:A"
                              << "7:A 8:B 9:C" << QStringList{"insert 1-2"};
    QTest::newRow("removed at the end") << "7:A 8:B 9:C"
                                        << "7:A" << QStringList{"remove 1-2"};
    // Equal rows at the front and at the end are left alone. Here these are 7 and 9, so only the
    // row between them is reported.
    QTest::newRow("removed in the middle") << "7:A 8:B 9:C"
                                           << "7:A 9:C" << QStringList{"remove 1-1"};
    QTest::newRow("inserted in the middle") << "7:A 9:C"
                                            << "7:A 8:B 9:C" << QStringList{"insert 1-1"};
    QTest::newRow("inserted at the front") << "8:B"
                                           << "7:A 8:B" << QStringList{"insert 0-0"};
    // File ids need not be unique. The first 7 matches at the front and 8 at the end, which leaves
    // the second 7 as the row to remove.
    QTest::newRow("one of a file queued twice removed") << "7:A 7:A 8:B"
                                                        << "7:A 8:B" << QStringList{"remove 1-1"};
    QTest::newRow("first filled") << ""
                                  << "7:A 8:B" << QStringList{"insert 0-1"};
    QTest::newRow("emptied") << "7:A 8:B"
                             << "" << QStringList{"remove 0-1"};
    // Nothing matches, so the length is settled first and then the content: two old rows against
    // three new ones give one inserted row at 2, and rows 0 and 1 are rewritten. Views see the
    // signals in this order.
    QTest::newRow("another playlist, longer") << "1:A 2:B"
                                              << "3:C 4:D 5:E" << QStringList{"insert 2-2", "change 0-1 " + allRoles};
    // Moves are not detected: the rows between the two places redraw, none is rebuilt.
    QTest::newRow("last moved to the top") << "7:A 8:B 9:C"
                                           << "9:C 7:A 8:B" << QStringList{"change 0-2 " + allRoles};
    // The untouched row in the middle splits the change into two signals, so a view does not
    // redraw row 1 for nothing.
    QTest::newRow("two separate rows changed")
        << "7:A 8:B 9:C"
        << "7:X 8:B 9:Y" << QStringList{"change 0-0 display+title", "change 2-2 display+title"};
}

void TestModels::playlistInPlace()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    PlaylistModel model;
    // Watches the model through every later change and turns broken index or signal rules into
    // test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setItems(entries(before));
    // The log and the spies are attached after the first list, so they record the second update
    // alone.
    SignalLog log(&model);
    QSignalSpy count(&model, &PlaylistModel::countChanged);
    QSignalSpy index(&model, &PlaylistModel::currentIndexChanged);

    model.setItems(entries(after));
    QTEST(log.lines, "log");
    // The count signal comes once if the length differs and not at all if it is the same, however
    // many rows change.
    QCOMPARE(count.size(), entries(before).size() == entries(after).size() ? 0 : 1);
    QCOMPARE(index.size(), 0);
    QCOMPARE(model.playlist().items, entries(after));
    QStringList expected;
    for (const auto &e : entries(after))
        expected << e.title;
    QCOMPARE(titles(model, PlaylistModel::TitleRole), expected);

    // The playing entry moves without touching a row.
    const QStringList rowsTold = log.lines;
    // Set twice, notified once. This also holds when the list has fewer than three rows, as after
    // "emptied", so the index is not tied to the rows present.
    model.setCurrentIndex(2);
    model.setCurrentIndex(2);
    QCOMPARE(index.size(), 1);
    QCOMPARE(log.lines, rowsTold);
}

// Records kept as the player sends them, identified by their schema's key fields.
void TestModels::recordsInPlace_data()
{
    // The schema travels as a name, which the test looks up in its own table.
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("same page") << "media" << QByteArray(R"([[1,"a",60,"p",0,5,0]])")
                               << QByteArray(R"([[1,"a",60,"p",0,5,0]])") << QStringList{};
    // 12 and "12" print alike but differ in type, so the row counts as changed and its id role is
    // reported.
    QTest::newRow("text id where a number was")
        << "media" << QByteArray(R"([[12,"a"]])") << QByteArray(R"([["12","a"]])")
        << QStringList{"change 0-0 record+itemId"};
    // The whole record is a role of its own, so it is reported beside the one field that differs.
    QTest::newRow("favourite flag flipped")
        << "media" << QByteArray(R"([[1,"a",60,"p",0,5,0],[2,"b",60,"q",0,5,0]])")
        << QByteArray(R"([[1,"a",60,"p",0,5,0],[2,"b",60,"q",0,5,1]])") << QStringList{"change 1-1 record+favorite"};
    // Three old rows become two: the surplus row goes first, then the other two are rewritten.
    // Only id and title are named, because the remaining fields are missing both before and after.
    QTest::newRow("next page, shorter") << "media" << QByteArray(R"([[1,"a"],[2,"b"],[3,"c"]])")
                                        << QByteArray(R"([[4,"d"],[5,"e"]])")
                                        << QStringList{"remove 2-2", "change 0-1 record+itemId+title"};
    QTest::newRow("a favourite added at the front")
        << "media" << QByteArray(R"([[2,"b"]])") << QByteArray(R"([[1,"a"],[2,"b"]])") << QStringList{"insert 0-0"};
    // The same artist id in another library is another artist.
    QTest::newRow("artist of another library")
        << "artist" << QByteArray(R"([{"artist_id":4,"libid":3,"artist_name":"X"}])")
        << QByteArray(R"([{"artist_id":4,"libid":5,"artist_name":"X"},{"artist_id":4,"libid":3,"artist_name":"X"}])")
        << QStringList{"insert 0-0"};
    // The photo stays the same and is not among the reported roles.
    QTest::newRow("artist renamed") << "artist"
                                    << QByteArray(R"([{"artist_id":4,"libid":3,"artist_name":"X","artist_photo":0}])")
                                    << QByteArray(R"([{"artist_id":4,"libid":3,"artist_name":"Y","artist_photo":0}])")
                                    << QStringList{"change 0-0 record+artist_name"};
    // The first field is "l" in every row and tells nothing apart. One matches at the front and
    // Three at the end, so only Two is removed.
    QTest::newRow("channel removed") << "channel"
                                     << QByteArray(R"([["l","One","s1"],["l","Two","s2"],["l","Three","s3"]])")
                                     << QByteArray(R"([["l","One","s1"],["l","Three","s3"]])")
                                     << QStringList{"remove 1-1"};
    // Keyboard layouts sent as bare rows still update by position.
    QTest::newRow("rows that are neither lists nor maps")
        << "keyboard" << QByteArray(R"([["q","w"],["a"]])") << QByteArray(R"([["q","w"],["a","s"]])")
        << QStringList{"change 1-1 record"};
}

void TestModels::recordsInPlace()
{
    QFETCH(QString, schema);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    // A name missing from this table would give a default schema without any error, so the names
    // in the rows have to match these keys.
    const QHash<QString, RecordSchema> schemas{{"media", MediaItem::schema()},
                                               {"artist", Artist::schema()},
                                               {"channel", RecordSchema::channel()},
                                               {"keyboard", RecordSchema::keyboardLayout()}};
    RecordListModel model(schemas.value(schema));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRecords(records(before));
    SignalLog log(&model);

    model.setRecords(records(after));
    QTEST(log.lines, "log");
    // The log alone could be right while the content is wrong, so the stored records are compared
    // as well, first as a whole and then row by row through the record role.
    QCOMPARE(model.records(), records(after));
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(model.index(row), RecordListModel::RecordRole), records(after).at(row));
}

// Values the player sends are the same only when of the same type, all the way down.
void TestModels::sameValues_data()
{
    // This comparison decides whether a row counts as changed. Reading two different values as
    // equal would leave a view showing the old one.
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("equal nested") << QByteArray(R"([1,{"k":[true,"x",2.5]}])")
                                  << QByteArray(R"([1,{"k":[true,"x",2.5]}])") << true;
    QTest::newRow("text and boolean") << QByteArray(R"(["true"])") << QByteArray("[true]") << false;
    QTest::newRow("text and number") << QByteArray(R"(["12"])") << QByteArray("[12]") << false;
    // QVariant's own comparison calls 1 and 1.0 equal; sameVariant() must not.
    QTest::newRow("integer and real") << QByteArray("[1]") << QByteArray("[1.0]") << false;
    QTest::newRow("deep difference") << QByteArray(R"({"a":[[1,2]]})") << QByteArray(R"({"a":[[1,3]]})") << false;
    QTest::newRow("other key") << QByteArray(R"({"a":1})") << QByteArray(R"({"b":1})") << false;
    // Null is a value here: it equals another null but does not stand for 0.
    QTest::newRow("nulls") << QByteArray("[null]") << QByteArray("[null]") << true;
    QTest::newRow("null and 0") << QByteArray("[null]") << QByteArray("[0]") << false;
}

void TestModels::sameValues()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QTEST(sameVariant(readValue(a), readValue(b)), "same");
}

// Fields by position in list records and by name in map records; missing ones are undefined.
void TestModels::recordRoles()
{
    RecordListModel media(MediaItem::schema());
    media.setRecords(records(R"([[12,"Film",3725,"D:\\v\\f.mkv",0,3,1,1920,1080],[13,"Short"]])"));
    const QHash<int, QByteArray> names = media.roleNames();
    // The role number is looked up by name, so the test does not depend on the numbering. A
    // misspelt name gives 0, which is Qt::DisplayRole, and not an error.
    const auto at = [&](int row, const QByteArray &role) { return media.data(media.index(row), names.key(role)); };
    QCOMPARE(at(0, "itemId"), QVariant(12));
    QCOMPARE(at(0, "path"), QVariant(QStringLiteral("D:\\v\\f.mkv")));
    QCOMPARE(at(0, "videoHeight"), QVariant(1080));
    QVERIFY(!at(0, "extra").isValid());
    QCOMPARE(at(1, "title"), QVariant(QStringLiteral("Short")));
    // The record [13,"Short"] ends at index 1 and the flag belongs at index 6. The result is an
    // invalid value, not 0 or false.
    QVERIFY(!at(1, "favorite").isValid());
    QCOMPARE(media.get(1), QVariant(records(R"([13,"Short"])")));
    // A row past the end gives an invalid value as well.
    QVERIFY(!media.get(2).isValid());

    RecordListModel results(RecordSchema::videoResult());
    results.setRecords(records(R"([{"url":"u","channel":{"name":"c"}},[1,2]])"));
    const QHash<int, QByteArray> resultNames = results.roleNames();
    QCOMPARE(results.data(results.index(0), resultNames.key("url")), QVariant(QStringLiteral("u")));
    // A nested map comes out of its role as a map, so its own fields can still be read.
    QCOMPARE(results.data(results.index(0), resultNames.key("channel")).toMap().value("name"), QVariant("c"));
    QVERIFY(!results.data(results.index(0), resultNames.key("title")).isValid());
    QVERIFY(!results.data(results.index(1), resultNames.key("url")).isValid()); // a list where a map belongs
}

// Each page field notifies on its own, only when it changes; unset fields keep their value.
void TestModels::pageFields()
{
    PagedListModel model(MediaItem::schema());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Before the first answer the model stands on page 1 of 0, with no neighbour on either side.
    QCOMPARE(model.currentPage(), 1);
    QCOMPARE(model.totalPages(), 0);
    QVERIFY(!model.hasPreviousPage());
    QVERIFY(!model.hasNextPage());

    QSignalSpy start(&model, &PagedListModel::startIndexChanged);
    QSignalSpy size(&model, &PagedListModel::pageSizeChanged);
    QSignalSpy current(&model, &PagedListModel::currentPageChanged);
    QSignalSpy total(&model, &PagedListModel::totalPagesChanged);
    QSignalSpy previous(&model, &PagedListModel::hasPreviousPageChanged);
    QSignalSpy next(&model, &PagedListModel::hasNextPageChanged);
    QSignalSpy count(&model, &PagedListModel::countChanged);
    // The order in every comparison below: start, size, current, total, previous, next, count.
    const auto counts = [&] {
        return QList<qsizetype>{start.size(),    size.size(), current.size(), total.size(),
                                previous.size(), next.size(), count.size()};
    };

    // The values are the records, start index, page size, current page and total pages. Page 2 of
    // 3 has neighbours on both sides, so all seven properties change, and each one notifies
    // exactly once.
    model.setPage({records(R"([[1,"a"],[2,"b"]])"), 6, 6, 2, 3});
    QCOMPARE(counts(), (QList<qsizetype>{1, 1, 1, 1, 1, 1, 1}));
    QVERIFY(model.hasPreviousPage());
    QVERIFY(model.hasNextPage());

    // The same page once more must not notify anyone.
    model.setPage({records(R"([[1,"a"],[2,"b"]])"), 6, 6, 2, 3});
    QCOMPARE(counts(), (QList<qsizetype>{1, 1, 1, 1, 1, 1, 1}));

    // The last page: next closes, the rest stays.
    model.setPage({std::nullopt, 12, std::nullopt, 3, std::nullopt});
    QCOMPARE(counts(), (QList<qsizetype>{2, 1, 2, 1, 1, 2, 1}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.pageSize(), 6);
    QVERIFY(!model.hasNextPage());

    // A query marks the list loading; its answer ends it, also a page with no items field.
    QSignalSpy loading(&model, &RecordListModel::loadingChanged);
    model.setLoading(true);
    // The repeated mark is silent. The two signals counted at the end are the first mark and its
    // end.
    model.setLoading(true);
    QVERIFY(model.loading());
    model.setPage({std::nullopt, 0, 6, 1, 0});
    QVERIFY(!model.loading());
    QCOMPARE(loading.size(), 2);
}

// More search results arrive at the end; a result that was asked for no longer offers a
// download, and only its row redraws.
void TestModels::appendAndEditRows()
{
    // Built with a null argument, which is enough here: the calls below work on the result list
    // alone.
    YtController yt(nullptr);
    PagedListModel *results = yt.results();
    QAbstractItemModelTester tester(results, QAbstractItemModelTester::FailureReportingMode::QtTest);
    yt.setSearchResults(YtItems::fromMap(
        {{"result", records(R"([{"url":"a","btn_ws_download":true},{"url":"b","btn_ws_download":true}])")},
         {"hasmore", true}}));
    SignalLog log(results);

    // The second argument says whether more results exist, so the true that came with the first
    // results becomes false here.
    QVERIFY(yt.appendSearchResults(records(R"([{"url":"c"}])"), false));
    yt.clearDownloadOffer(1);
    // The offer is already false, so this call logs nothing, and row 1 appears only once in the
    // lines below.
    yt.clearDownloadOffer(1);
    yt.clearDownloadOffer(2); // no such key yet: it is added
    yt.clearDownloadOffer(7); // no such row
    QCOMPARE(log.lines,
             (QStringList{"insert 2-2", "change 1-1 record+btn_ws_download", "change 2-2 record+btn_ws_download"}));
    QCOMPARE(titles(*results, results->roleNames().key("url")), (QStringList{"a", "b", "c"}));
    QCOMPARE(results->get(1).toMap().value("btn_ws_download"), QVariant(false));
    QVERIFY(!yt.hasMore());

    // A refresh redraws every row and rebuilds none.
    log.lines.clear();
    // The change is sent without roles, which makes views read all of them again.
    results->refresh();
    QCOMPARE(log.lines, QStringList{"change 0-2 "});
}

// Runs on a core application without a display, as the models need no window. The test functions
// defined after this line still run, because the class above already declares them.
QTEST_GUILESS_MAIN(TestModels)

// A list past the in-place limit replaces the old one in one reset (row-by-row work would hold the
// interface); back under the limit, changes are told row by row again.
void TestModels::longListsReplaceWhole()
{
    RecordListModel model(RecordSchema::keyboardLayout());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVariantList many;
    // The comparison includes the limit itself, so the list gets one row more than the limit
    // allows.
    for (qsizetype i = 0; i <= InPlaceListModel::kInPlaceRowLimit; ++i)
        many << QVariant(QVariantList{QString::number(i)});
    SignalLog log(&model);
    QSignalSpy count(&model, &RecordListModel::countChanged);

    model.setRecords(many);
    QCOMPARE(log.lines, QStringList{"reset"});
    // The reset does not replace the count signal: the list grew from empty, so that one comes as
    // well, and only once.
    QCOMPARE(count.size(), 1);
    QCOMPARE(model.rowCount(), int(many.size()));
    QCOMPARE(model.data(model.index(int(many.size()) - 1), RecordListModel::RecordRole), many.last());

    log.lines.clear();
    model.setRecords(records(R"([["q"]])"));
    QCOMPARE(log.lines, QStringList{"reset"}); // old and new together are still past the limit
    log.lines.clear();
    // Now one old row meets two new ones, far below the limit. The matching first row stays and
    // only the second is inserted.
    model.setRecords(records(R"([["q"],["w"]])"));
    QCOMPARE(log.lines, QStringList{"insert 1-1"});
}

// The typed reading of a library item: the same field as the model's role of that name.
void TestModels::mediaItemFields_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("itemId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("favorite");

    // The id arrives as the number 12 and is read as the text "12". Favourites send a text in the
    // same place, which passes through unchanged.
    QTest::newRow("library item") << QByteArray(R"([12,"Film",3725,"D:\\v\\f.mkv",0,3,1,1920,1080])") << "12"
                                  << "Film"
                                  << "D:\\v\\f.mkv" << true;
    QTest::newRow("favourite reference") << QByteArray(R"(["40_audio","Song",5,"/s.mp3",0,2,0])") << "40_audio"
                                         << "Song"
                                         << "/s.mp3" << false;
    // The flag counts as set for a number other than 0, also when it is a real such as 2.0.
    QTest::newRow("flag as a real") << QByteArray(R"([1,"a",5,"/a",0,2,2.0])") << "1"
                                    << "a"
                                    << "/a" << true;
    // Fields beyond the end of the record read as empty text and as not favourite, so a short
    // record needs no check by the caller.
    QTest::newRow("short record") << QByteArray("[7]") << "7"
                                  << ""
                                  << "" << false;
}

void TestModels::mediaItemFields()
{
    QFETCH(QByteArray, record);
    RecordListModel model(MediaItem::schema());
    // The brackets make the single record a list of one, as setRecords() takes a list.
    model.setRecords(records(("[" + record + "]").constData()));
    const MediaItem item(model.get(0));
    const auto role = [&](const QByteArray &name) { return model.data(model.index(0), model.roleNames().key(name)); };
    QTEST(item.itemId(), "itemId");
    QTEST(item.title(), "title");
    QTEST(item.path(), "path");
    QTEST(item.favorite(), "favorite");
    // Both readings must agree on every row. For the short record the role is invalid, and its
    // toString() is the same empty text the typed reading gives.
    QCOMPARE(role("itemId").toString(), item.itemId());
    QCOMPARE(role("title").toString(), item.title());
    QCOMPARE(role("path").toString(), item.path());
    QCOMPARE(MediaItem::isFavorite(role("favorite")), item.favorite());
}

// The flag lands where the player keeps it; a record too short for it is padded with zeros.
void TestModels::favoriteWrittenIntoRecord_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("favorite");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("set") << QByteArray(R"([1,"a",60,"p",0,5,0])") << true << QByteArray(R"([1,"a",60,"p",0,5,1])");
    // The record goes on after the flag, and the two size fields behind it have to survive the
    // change.
    QTest::newRow("cleared, size kept") << QByteArray(R"([1,"a",60,"p",0,5,1,1920,1080])") << false
                                        << QByteArray(R"([1,"a",60,"p",0,5,0,1920,1080])");
    // Two fields are present, so the indexes 2 to 5 are filled with zeros and the flag lands at
    // index 6.
    QTest::newRow("padded") << QByteArray(R"([1,"a"])") << true << QByteArray(R"([1,"a",0,0,0,0,1])");
}

void TestModels::favoriteWrittenIntoRecord()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, favorite);
    QFETCH(QByteArray, after);
    const QVariant written = MediaItem(readValue(before)).withFavorite(favorite);
    // Compared by type as well as by value: the flag has to be written as the integer 1 or 0,
    // since a boolean would not count as the same.
    QVERIFY(sameVariant(written, readValue(after)));
    QCOMPARE(MediaItem(written).favorite(), favorite);
}

// Artist ids count only as integers (a whole real is one, as JavaScript hands ids back);
// a collection item is [title, location].
void TestModels::artistAndCollectionFields()
{
    // Four records: a proper one, one with a whole real as id and a text as library, one with a
    // fraction, and one that is a list.
    const QVariantList artists = records(R"([{"artist_id":4,"artist_name":"A","libid":3},
                                             {"artist_id":4.0,"libid":"3"},
                                             {"artist_id":2.5},
                                             [4,"A",0,3]])");
    // A missing id would become -1 here and show up as a plain mismatch.
    QCOMPARE(Artist(artists.at(0)).artistId().value_or(-1), qint64(4));
    QCOMPARE(Artist(artists.at(0)).libraryId().value_or(-1), qint64(3));
    QCOMPARE(Artist(artists.at(0)).name(), QVariant(QStringLiteral("A")));
    QCOMPARE(Artist(artists.at(1)).artistId().value_or(-1), qint64(4));
    // The text "3" is not converted, so this artist has no library id although the digits look
    // usable.
    QVERIFY(!Artist(artists.at(1)).libraryId());
    QVERIFY(!Artist(artists.at(2)).artistId());
    QVERIFY(!Artist(artists.at(3)).artistId()); // a list where a map belongs

    const CollectionItem item(records(R"([["Song","D:\\m\\s.mp3"]])").at(0));
    QCOMPARE(item.title(), QStringLiteral("Song"));
    QCOMPARE(item.location(), QStringLiteral("D:\\m\\s.mp3"));
}

namespace {

// The ids are QVariants so that a test can also pass a real, a text or nothing at all.
QVariantMap pick(const QVariant &artistId, const QVariant &libraryId, const QString &name)
{
    return {{QStringLiteral("artist_id"), artistId},
            {QStringLiteral("artist_name"), name},
            {QStringLiteral("artist_photo"), 0},
            {QStringLiteral("libid"), libraryId}};
}

// Takes the base class, so it reads the picks and the chips alike; both offer a role with this
// name.
QStringList names(const QAbstractItemModel &model)
{
    QStringList out;
    const int role = model.roleNames().key("artist_name");
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row, 0), role).toString();
    return out;
}

} // namespace

// Picks come and go row by row, each pair at most once; ids that are not integers pick nothing.
void TestModels::selectedArtists()
{
    SelectedArtistsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(&model);
    QSignalSpy count(&model, &SelectedArtistsModel::countChanged);

    QVERIFY(model.add(pick(4, 3, "Ann")));
    QVERIFY(model.add(pick(17, 3, "Bob")));
    QVERIFY(model.add(pick(4, 5, "Ann"))); // the same id in another library
    // 4.0 is the integer 4, so this is the pair (4, 3) again and is refused. The different name
    // does not make it another pick.
    QVERIFY(!model.add(pick(4.0, 3, "Ann again")));
    QVERIFY(!model.add(pick(QStringLiteral("9"), 3, "Text id")));
    QVERIFY(!model.add(pick(9, QVariant(), "No library")));
    // The ids come in the order they were picked, and Ann's pick in library 5 is left out.
    QCOMPARE(model.artistIds(3), (QList<qint64>{4, 17}));
    QCOMPARE(names(model), (QStringList{"Ann", "Bob", "Ann"}));

    const QHash<int, QByteArray> roles = model.roleNames();
    const auto at = [&](int row, const QByteArray &role) { return model.data(model.index(row), roles.key(role)); };
    QCOMPARE(at(1, "artist_id").toLongLong(), 17);
    QCOMPARE(at(1, "libid").toLongLong(), 3);
    QCOMPARE(at(1, "artist_photo"), QVariant(0));

    QVERIFY(model.remove(4, 3));
    // The pair is already gone, so the second call returns false and logs nothing.
    QVERIFY(!model.remove(4, 3));
    QVERIFY(model.contains(4, 5));
    QCOMPARE(model.artistIds(3), QList<qint64>{17});
    model.clear();
    // The first clear removes both remaining rows in one signal; clearing an empty list is silent.
    model.clear();
    QCOMPARE(log.lines, (QStringList{"insert 0-0", "insert 1-1", "insert 2-2", "remove 0-0", "remove 0-1"}));
    // Three adds, one removal and one clear changed the length. The refused calls and the second
    // clear did not.
    QCOMPARE(count.size(), 5);
}

// The chips of the open library follow its picks, and another library, row by row.
void TestModels::libraryArtists()
{
    // The picks are declared before the chips, so the source model outlives the model that reads
    // from it.
    SelectedArtistsModel picks;
    LibraryArtistsModel chips;
    chips.setSourceModel(&picks);
    QAbstractItemModelTester tester(&chips, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(chips.rowCount(), 0); // no library yet
    // Set before the log is attached; there are no picks yet to show.
    chips.setLibraryId(3);
    SignalLog log(&chips);

    picks.add(pick(4, 3, "Ann"));
    picks.add(pick(9, 5, "Cy"));
    // Bob is the third pick but the second chip. The log shows the chip's own row, 1, and the pick
    // for library 5 before it causes no signal at all.
    picks.add(pick(17, 3, "Bob"));
    QCOMPARE(names(chips), (QStringList{"Ann", "Bob"}));
    picks.remove(4, 3);
    QCOMPARE(names(chips), QStringList{"Bob"});
    // Changing the library first removes Bob, who no longer belongs, and then inserts Cy; there is
    // no reset, so a view keeps its state.
    chips.setLibraryId(5);
    QCOMPARE(names(chips), QStringList{"Cy"});
    // The same library again changes nothing and adds no line.
    chips.setLibraryId(5);
    // Without a library no pick passes, so the last chip goes while the picks themselves remain in
    // their model.
    chips.setLibraryId(std::nullopt);
    QCOMPARE(chips.rowCount(), 0);
    QCOMPARE(log.lines, (QStringList{"insert 0-0", "insert 1-1", "remove 0-0", // picks of library 3
                                     "remove 0-0", "insert 0-0",               // to library 5
                                     "remove 0-0"}));
}

#include "tst_models.moc"
