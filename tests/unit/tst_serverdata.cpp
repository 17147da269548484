/*
 * Checks the values that PlayerStateController derives from what it is told: the played share from
 * position and duration, a rounded percent and an exact fraction from one volume number, and
 * yes-or-no answers from a feature map. Each case builds its own controller on a null argument, so
 * no state passes between cases. Playback cases are small scripts of setter calls run in order,
 * because the result depends on that order; volume and feature cases also count signals. The
 * starting values are pinned separately, with those of the playlist and library page.
 */
#include "features/library/LibraryContentController.h"
#include "features/playlist/PlaylistModel.h"
#include "features/remote/PlayerStateController.h"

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
    void featureMap();
    void volume_data();
    void volume();
};

void TestServerData::initialValues()
{
    PlayerStateController d(nullptr);
    QCOMPARE(d.playState(), QStringLiteral("stop"));
    QCOMPARE(d.currentIndex(), 1);
    QCOMPARE(PlaylistModel().currentIndex(), 0); // the playlist's own index starts apart
    QCOMPARE(LibraryContentController({}, nullptr).libraryPage()->currentPage(), 1);
    // Fraction and percent start apart, 1.0 against 0, so neither can be worked out from the other
    // before the first setVolume.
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
    // The position wins over a shorter duration: 150 against 100 raises the duration to 150, so
    // the share is 150/150 = 1 and does not pass 1.
    QTest::newRow("position past the length raises it") << "D100 P150" << 1.0 << 150.0 << 150.0 << "play";
    // The same rule from the other side: with the position at 40, a duration of 30 ends up as 40,
    // neither 30 nor the earlier 100.
    QTest::newRow("length shorter than position is not taken") << "D100 P40 D30" << 1.0 << 40.0 << 40.0 << "play";
    QTest::newRow("0/0 is 0, not NaN") << "P0" << 0.0 << 0.0 << 0.0 << "play";
    QTest::newRow("zero duration at position 0") << "D0" << 0.0 << 0.0 << 0.0 << "play";
    // R clears the position before the new duration arrives. Without it the old 50 would carry
    // over, as the D200 row below shows with 50/200 = 0.25.
    QTest::newRow("new item starts at 0") << "D100 P50 R D120" << 0.0 << 0.0 << 120.0 << "play";
    QTest::newRow("reset alone keeps play state") << "D100 P50 R" << 0.0 << 0.0 << 0.0 << "play";
    QTest::newRow("duration without reset keeps position") << "D100 P50 D200" << 0.25 << 50.0 << 200.0 << "play";
    QTest::newRow("logout stops") << "D100 P50 L" << 0.0 << 0.0 << 0.0 << "stop";
}

void TestServerData::playback()
{
    QFETCH(QString, steps);
    PlayerStateController d(nullptr);
    // Skipping empty parts matters for the "untouched" row: splitting "" would otherwise give one
    // empty step, and at(0) would read past its end.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const double v = step.mid(1).toDouble();
        switch (step.at(0).toLatin1()) {
        case 'D':
            d.setDuration(v);
            break;
        case 'P':
            d.setCurrentPosition(v);
            break;
        case 'R':
            d.resetPercent();
            break;
        case 'L':
            d.resetOnLogout();
            break;
        default:
            QFAIL("bad step");
        }
        // Checked after every step, so a NaN that a later step would cover up still fails, and the
        // message names the step.
        QVERIFY2(std::isfinite(d.percent()), qPrintable(step));
    }
    QTEST(d.percent(), "percent");
    QTEST(d.position(), "position");
    QTEST(d.duration(), "duration");
    QTEST(d.playState(), "playState");
}

// Replaced as a whole; only the boolean true opens a feature.
void TestServerData::featureMap()
{
    PlayerStateController d(nullptr);
    QSignalSpy spy(&d, &PlayerStateController::featureMapChanged);
    d.setFeatureMap({{QStringLiteral("tv"), true}, {QStringLiteral("cs"), QStringLiteral("true")}});
    d.setFeatureMap({{QStringLiteral("tv"), true}, {QStringLiteral("cs"), QStringLiteral("true")}});
    // Two equal maps in a row give one signal: the second call changes nothing.
    QCOMPARE(spy.size(), 1);
    QVERIFY(d.feature(QStringLiteral("tv")));
    QVERIFY(!d.feature(QStringLiteral("cs")));
    d.setFeatureMap({{QStringLiteral("ar"), true}});
    QCOMPARE(spy.size(), 2);
    // "tv" was open in the earlier map and is absent from this one, so it closes; maps are not
    // merged.
    QVERIFY(!d.feature(QStringLiteral("tv")));
    // QVariant's == takes the text "true" for the boolean true; the map must not.
    d.setFeatureMap({{QStringLiteral("ar"), QStringLiteral("true")}});
    QCOMPARE(spy.size(), 3);
    QVERIFY(!d.feature(QStringLiteral("ar")));
}

void TestServerData::volume_data()
{
    QTest::addColumn<double>("cuvol");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("fraction");

    // The fraction comes from the unrounded value: 37.5 shows as 38 percent but gives 0.375, not
    // 0.38.
    QTest::newRow("37.5") << 37.5 << 38 << 0.375;
    QTest::newRow("0") << 0.0 << 0 << 0.0;
    QTest::newRow("100") << 100.0 << 100 << 1.0;
    QTest::newRow("12.4 rounds down") << 12.4 << 12 << 0.124;
}

void TestServerData::volume()
{
    QFETCH(double, cuvol);
    PlayerStateController d(nullptr);
    QSignalSpy spy(&d, &PlayerStateController::volumeChanged);
    d.setVolume(cuvol);
    QTEST(d.volumePercent(), "percent");
    QTEST(d.volumeFraction(), "fraction");
    // One signal covers both values, even when just one of them moves: 0 leaves the percent at its
    // initial 0, and 100 leaves the fraction at its initial 1.0.
    QCOMPARE(spy.count(), 1);
}

QTEST_GUILESS_MAIN(TestServerData)
#include "tst_serverdata.moc"
