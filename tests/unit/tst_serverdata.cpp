#include "controllers/ServerDataController.h"
#include "protocol/JsonFrame.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace tuneloft;

class TestServerData : public QObject
{
    Q_OBJECT

private slots:
    void initialValues();
    void playback_data();
    void playback();
    void itemData_data();
    void itemData();
    void playlist_data();
    void playlist();
    void volume_data();
    void volume();
};

void TestServerData::initialValues()
{
    ServerDataController d(nullptr);
    QCOMPARE(d.playState(), QStringLiteral("stop"));
    QCOMPARE(d.currentIndex(), 1);
    QCOMPARE(d.playlist()->currentIndex(), 0); // the playlist's own index starts apart
    QCOMPARE(d.currentPage(), 1);
    QCOMPARE(d.volumeFraction(), 1.0);
    QCOMPARE(d.volumePercent(), 0);
    QCOMPARE(d.audioChannel(), QStringLiteral("s"));
    QCOMPARE(d.repeatMode(), QStringLiteral("None"));
    QCOMPARE(d.audioTrackCount(), 1);
    QCOMPARE(d.currentAudioTrack(), 1);
}

// Steps: D<s> setDuration, P<s> setCurrentPosition, R resetPercent, L logout reset.
void TestServerData::playback_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("playState");

    QTest::newRow("untouched") << "" << 0.0 << 0.0 << 0.0 << "stop";
    QTest::newRow("half way") << "D100 P50" << 0.5 << 50.0 << 100.0 << "play";
    QTest::newRow("position at the end") << "D100 P100" << 1.0 << 100.0 << 100.0 << "play";
    QTest::newRow("position past the length raises it") << "D100 P150" << 1.0 << 150.0 << 150.0 << "play";
    QTest::newRow("length shorter than position is not taken") << "D100 P40 D30" << 1.0 << 40.0 << 40.0 << "play";
    QTest::newRow("0/0 is 0, not NaN") << "P0" << 0.0 << 0.0 << 0.0 << "play";
    QTest::newRow("zero duration at position 0") << "D0" << 0.0 << 0.0 << 0.0 << "play";
    QTest::newRow("new item starts at 0") << "D100 P50 R D120" << 0.0 << 0.0 << 120.0 << "play";
    QTest::newRow("reset alone keeps play state") << "D100 P50 R" << 0.0 << 0.0 << 0.0 << "play";
    QTest::newRow("duration without reset keeps position") << "D100 P50 D200" << 0.25 << 50.0 << 200.0 << "play";
    QTest::newRow("logout stops") << "D100 P50 L" << 0.0 << 0.0 << 0.0 << "stop";
}

void TestServerData::playback()
{
    QFETCH(QString, steps);
    ServerDataController d(nullptr);
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const double v = step.mid(1).toDouble();
        switch (step.at(0).toLatin1()) {
        case 'D': d.setDuration(v); break;
        case 'P': d.setCurrentPosition(v); break;
        case 'R': d.resetPercent(); break;
        case 'L': d.resetOnLogout(); break;
        default: QFAIL("bad step");
        }
        QVERIFY2(std::isfinite(d.percent()), qPrintable(step));
    }
    QTEST(d.percent(), "percent");
    QTEST(d.position(), "position");
    QTEST(d.duration(), "duration");
    QTEST(d.playState(), "playState");
}

void TestServerData::itemData_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("typeError");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("currentPage");
    QTest::addColumn<int>("totalPages");

    QTest::newRow("no items: page 0")
        << QByteArray(R"({"items":[],"limitpageindex":0,"pagesize":6,"totalpage":0})") << false << 0 << 0 << 6 << 0 << 0;
    QTest::newRow("first page")
        << QByteArray(R"({"items":[1],"limitpageindex":0,"pagesize":6,"totalpage":3})") << false << 1 << 0 << 6 << 1 << 3;
    QTest::newRow("start 12 of 6: page 3")
        << QByteArray(R"({"items":[1,2],"limitpageindex":12,"pagesize":6,"totalpage":4})") << false << 2 << 12 << 6 << 3
        << 4;
    QTest::newRow("half page rounds away from zero")
        << QByteArray(R"({"items":[1],"limitpageindex":9,"pagesize":6,"totalpage":2.5})") << false << 1 << 9 << 6 << 3
        << 3;
    QTest::newRow("page size 0 does not divide")
        << QByteArray(R"({"items":[1],"limitpageindex":5,"pagesize":0,"totalpage":1})") << false << 1 << 5 << 0 << 1 << 1;
    // Fields before the bad one keep their new values.
    QTest::newRow("text page size stops after the start index")
        << QByteArray(R"({"items":[1,2,3],"limitpageindex":12,"pagesize":"6","totalpage":9})") << true << 3 << 12 << 0
        << 1 << 0;
    QTest::newRow("real start index stops after the items")
        << QByteArray(R"({"items":[1],"limitpageindex":12.0,"pagesize":6,"totalpage":9})") << true << 1 << 0 << 0 << 1
        << 0;
    QTest::newRow("null total stops at the end")
        << QByteArray(R"({"items":[1],"limitpageindex":6,"pagesize":6,"totalpage":null})") << true << 1 << 6 << 6 << 2
        << 0;
}

void TestServerData::itemData()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, typeError);
    ServerDataController d(nullptr);
    const auto json = parseFrame(page);
    QVERIFY(json);
    bool thrown = false;
    try {
        d.setItemData(*json);
    } catch (const TypeError &) {
        thrown = true;
    }
    QCOMPARE(thrown, typeError);
    QTEST(int(d.libraryItems().size()), "items");
    QTEST(d.pageStartIndex(), "start");
    QTEST(d.pageSize(), "size");
    QTEST(d.currentPage(), "currentPage");
    QTEST(d.totalPages(), "totalPages");
}

void TestServerData::playlist_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<bool>("typeError");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("two entries") << QByteArray(
        R"([{"fileid":7,"filepath":"D:\\m\\a.mp3","title":"A"},{"fileid":8,"filepath":"/m/b.ogg","title":"B"}])")
                                 << false << QStringList{"A", "B"};
    QTest::newRow("empty") << QByteArray("[]") << false << QStringList{};
    QTest::newRow("text file id empties the playlist")
        << QByteArray(R"([{"fileid":7,"filepath":"a","title":"A"},{"fileid":"8","filepath":"b","title":"B"}])") << true
        << QStringList{};
    QTest::newRow("real file id") << QByteArray(R"([{"fileid":7.0,"filepath":"a","title":"A"}])") << true
                                  << QStringList{};
    QTest::newRow("missing title") << QByteArray(R"([{"fileid":7,"filepath":"a"}])") << true << QStringList{};
    QTest::newRow("not a list") << QByteArray(R"({"fileid":7})") << true << QStringList{};
}

void TestServerData::playlist()
{
    QFETCH(QByteArray, entries);
    QFETCH(bool, typeError);
    QFETCH(QStringList, titles);

    ServerDataController d(nullptr);
    PlaylistModel *model = d.playlist();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A playlist is already there: a bad one must not leave it behind.
    d.setPlaylist(*parseFrame(R"({"x":[{"fileid":1,"filepath":"old","title":"Old"}]})")->find("x"));
    QCOMPARE(model->rowCount(), 1);

    const Json json = Json::parse(entries.toStdString());
    bool thrown = false;
    try {
        d.setPlaylist(json);
    } catch (const TypeError &) {
        thrown = true;
    }
    QCOMPARE(thrown, typeError);
    QStringList got;
    for (int row = 0; row < model->rowCount(); ++row)
        got << model->data(model->index(row), PlaylistModel::TitleRole).toString();
    QCOMPARE(got, titles);
    QCOMPARE(model->count(), titles.size());
    if (!titles.isEmpty()) {
        QCOMPARE(model->data(model->index(0), PlaylistModel::FileIdRole).toLongLong(), 7);
        QCOMPARE(model->get(0).filepath, QStringLiteral("D:\\m\\a.mp3"));
    }
}

void TestServerData::volume_data()
{
    QTest::addColumn<double>("cuvol");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("fraction");

    QTest::newRow("37.5") << 37.5 << 38 << 0.375;
    QTest::newRow("0") << 0.0 << 0 << 0.0;
    QTest::newRow("100") << 100.0 << 100 << 1.0;
    QTest::newRow("12.4 rounds down") << 12.4 << 12 << 0.124;
}

void TestServerData::volume()
{
    QFETCH(double, cuvol);
    ServerDataController d(nullptr);
    QSignalSpy spy(&d, &ServerDataController::volumeChanged);
    d.setVolume(cuvol);
    QTEST(d.volumePercent(), "percent");
    QTEST(d.volumeFraction(), "fraction");
    QCOMPARE(spy.count(), 1);
}

QTEST_GUILESS_MAIN(TestServerData)
#include "tst_serverdata.moc"
