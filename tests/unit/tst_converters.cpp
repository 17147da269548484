/*
 * Checks three text helpers: seconds to a clock string, a path to its file name, and a folder path
 * to its parent. QtTest runs each check once for each row added by the function of the same name
 * ending in _data, so a new case is a new row, and the column names there must match the names
 * fetched in the check.
 */
#include "ui/Converters.h"

#include <QTest>

#include <limits>

using namespace tuneloft;

class TestConverters : public QObject
{
    Q_OBJECT

private slots:
    void printDuration_data();
    void printDuration();
    void getFileName_data();
    void getFileName();
    void parentFolder_data();
    void parentFolder();
};

void TestConverters::printDuration_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "00:00";
    QTest::newRow("59 s") << 59.0 << "00:59";
    QTest::newRow("75 s") << 75.0 << "01:15";
    // The fraction is dropped, not rounded: 187.99 is 3 * 60 + 7.99 and shows as 03:07, where
    // rounding would give 03:08.
    QTest::newRow("fraction cut") << 187.99 << "03:07";
    QTest::newRow("59:59") << 3599.0 << "59:59";
    // From 3600 s on an hours field is added in front; one second less still prints two fields.
    QTest::newRow("one hour") << 3600.0 << "01:00:00";
    QTest::newRow("1:01:05") << 3665.0 << "01:01:05";
    QTest::newRow("3725.9") << 3725.9 << "01:02:05";
    QTest::newRow("3:05:09") << 3 * 3600.0 + 5 * 60 + 9 << "03:05:09";
    // Hours are not folded into days, so the field grows past two digits.
    QTest::newRow("125 h") << 125 * 3600.0 << "125:00:00";
    QTest::newRow("negative") << -5.0 << "00:00";
    // NaN compares false with every number, so a plain range check on it needs care; the result
    // must be zero as for negative input.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "00:00";
}

void TestConverters::printDuration()
{
    QFETCH(double, seconds);
    QFETCH(QString, expected);
    QCOMPARE(tuneloft::printDuration(seconds), expected);
}

void TestConverters::getFileName_data()
{
    QTest::addColumn<bool>("fullPath");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mixed separators") << false << "D:\\Films\\a/b.mkv"
                                      << "b.mkv";
    QTest::newRow("full path kept") << true << "D:\\Films\\a/b.mkv"
                                    << "D:\\Films\\a/b.mkv";
    QTest::newRow("backslashes") << false << "D:\\Music\\a.mp3"
                                 << "a.mp3";
    QTest::newRow("slashes") << false << "/srv/media/c.ogg"
                             << "c.ogg";
    QTest::newRow("bare name") << false << "plain.mp3"
                               << "plain.mp3";
    // Nothing follows the last separator, so the name is empty rather than "dir".
    QTest::newRow("trailing separator") << false << "dir/"
                                        << "";
}

void TestConverters::getFileName()
{
    QFETCH(bool, fullPath);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(tuneloft::getFileName(fullPath, path), expected);
}

void TestConverters::parentFolder_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a/b") << "a/b"
                         << "a";
    QTest::newRow("a/b/c") << "a/b/c"
                           << "a/b";
    QTest::newRow("trailing slash ignored") << "a/b/"
                                            << "a";
    // A relative name with no parent in it gives the current folder, not an empty text.
    QTest::newRow("no slash") << "music"
                              << ".";
    QTest::newRow("under root") << "/share"
                                << "/";
    QTest::newRow("absolute") << "/share/films"
                              << "/share";
    // The root is its own parent, so going up repeatedly ends there.
    QTest::newRow("root itself") << "/"
                                 << "/";
}

void TestConverters::parentFolder()
{
    QFETCH(QString, root);
    QFETCH(QString, expected);
    QCOMPARE(tuneloft::parentFolder(root), expected);
}

QTEST_APPLESS_MAIN(TestConverters)
#include "tst_converters.moc"
