/*
 * Tests the equalizer controller's state, its readouts and its frames. A report under "geteq"
 * carries a list of bands, then tempo, then key, and sendValues() returns the same layout under
 * "seteq". The wire tests connect a loopback peer, send such a report and wait until a value from
 * it shows before they edit or send. The other tests work without a peer, on a remote that init()
 * and cleanup() start and stop around each test and data row.
 */
#include "connection/Connection.h"
#include "features/equalizer/EqualizerController.h"
#include "models/ServerItem.h"

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include <QSignalSpy>
#include <QTest>

using namespace tuneloft;

class TestEqualizer : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;

    EqualizerController *eq() { return m_remote.find<EqualizerController>(); }

    // Repeats the text as given, so "3.0" keeps its fraction: a count of 2 gives [3.0,3.0] and a
    // count of 0 gives [].
    static QString bandsOf(const QString &value, int count)
    {
        QStringList bands;
        for (int i = 0; i < count; ++i)
            bands << value;
        return QLatin1Char('[') + bands.join(QLatin1Char(',')) + QLatin1Char(']');
    }

private slots:
    void init() { QVERIFY(m_remote.start()); }
    void cleanup() { m_remote.stop(); }

    // Until the player reports, 18 placeholder bands read 1dB, and tempo and key sit at 0.
    void placeholderBeforeTheFirstReport()
    {
        auto *bands = eq()->bands();
        QCOMPARE(bands->rowCount(), 18);
        const QHash<int, QByteArray> roles = bands->roleNames();
        const int label = roles.key("label"), value = roles.key("value"), number = roles.key("number");
        QCOMPARE(bands->index(0).data(label).toString(), QStringLiteral("65 Hz"));
        QCOMPARE(bands->index(17).data(label).toString(), QStringLiteral("20 kHz"));
        // The number role counts from 1, so row 17 is band 18.
        QCOMPARE(bands->index(17).data(number).toInt(), 18);
        QCOMPARE(eq()->decibelText(bands->index(5).data(value).toDouble()), QStringLiteral("1 dB"));
        // The readout is relative to 12, so "0" here stands for a stored value around 12, not a
        // stored 0, which would read "-12".
        QCOMPARE(eq()->pitchKeyText(eq()->tempo()), QStringLiteral("0"));
        QCOMPARE(eq()->pitchKeyText(eq()->key()), QStringLiteral("0"));
    }

    void readouts_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("decibels");
        QTest::newRow("neutral") << 12.0 << "0"
                                 << "12 dB";
        QTest::newRow("up three") << 15.0 << "+3"
                                  << "15 dB";
        QTest::newRow("down seven") << 5.0 << "-7"
                                    << "5 dB";
        QTest::newRow("far left") << 0.0 << "-12"
                                  << "0 dB";
        QTest::newRow("far right") << 24.0 << "+12"
                                   << "24 dB";
        QTest::newRow("half rounds away from zero") << 12.5 << "+1"
                                                    << "13 dB";
        QTest::newRow("below half") << 11.4 << "-1"
                                    << "11 dB";
        // -0.5 lies 12.5 below neutral, so the pitch shows -13 and the decibels -1: negative
        // halves also move away from zero.
        QTest::newRow("negative half") << -0.5 << "-13"
                                       << "-1 dB";
        // NaN gives the same texts as a stored 0.
        QTest::newRow("not a number") << qQNaN() << "-12"
                                      << "0 dB";
    }
    void readouts()
    {
        QFETCH(double, stored);
        QTEST(eq()->pitchKeyText(stored), "pitch");
        QTEST(eq()->decibelText(stored), "decibels");
    }

    // Captions and readouts write numbers as the locale does, with SI's units.
    void unitsFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("readout");
        const QLocale german(QLocale::German, QLocale::Germany), english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de kilohertz") << german << 9 << "1,4 kHz" << 11.0 << "11 dB";
        QTest::newRow("de hertz") << german << 0 << "65 Hz" << -0.5 << "-1 dB";
        QTest::newRow("en kilohertz") << english << 9 << "1.4 kHz" << 11.0 << "11 dB";
        QTest::newRow("en round kilohertz") << english << 15 << "11 kHz" << 7.4 << "7 dB";
    }
    void unitsFollowTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, band);
        QFETCH(double, value);
        const QLocale before;
        QLocale::setDefault(locale);
        const EqualizerModel model;
        const QString caption = model.bandLabel(band), readout = eq()->decibelText(value);
        // Restored before the checks, because a failing QTEST returns at once and would leave
        // later tests running under this row's locale.
        QLocale::setDefault(before);
        QTEST(caption, "caption");
        QTEST(readout, "readout");
    }

    // A report of another size shows what it has; bands past the captions get numbered ones.
    void reportsOfOtherSizes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("lastLabel");
        QTest::newRow("fewer") << 17 << "16 kHz";
        // The captions end at row 17, so row 19 is named by its number counted from 1.
        QTest::newRow("more") << 20 << "Band 20";
        QTest::newRow("none") << 0 << "";
    }
    void reportsOfOtherSizes()
    {
        QFETCH(int, count);
        LoopbackPeer peer;
        QVERIFY(m_remote.connectTo(peer));
        peer.last()->sendTextMessage(
            QStringLiteral("{\"geteq\":[%1,14.0,9.0]}").arg(bandsOf(QStringLiteral("3.0"), count)));
        // The report arrives through the event loop; tempo 14 differs from the neutral value held
        // before it, so seeing it shows that the report was applied.
        QTRY_COMPARE(eq()->tempo(), 14.0);
        auto *bands = eq()->bands();
        QCOMPARE(bands->rowCount(), count);
        // With no bands there is no last row to read, so the label given for that case is not
        // compared.
        if (count > 0)
            QTEST(bands->index(count - 1).data(bands->roleNames().key("label")).toString(), "lastLabel");
        // Whatever the size, a release sends exactly what is shown.
        QVERIFY(eq()->sendValues());
        QTRY_COMPARE(peer.frames.size(), 1);
        QCOMPARE(peer.frames.first(),
                 QStringLiteral("{\"seteq\":[%1,14.0,9.0]}").arg(bandsOf(QStringLiteral("3.0"), count)));
    }

    // A drag moves one row in place: views keep their delegates.
    void aBandMovesInPlace()
    {
        auto *bands = eq()->bands();
        QSignalSpy reset(bands, &QAbstractItemModel::modelReset);
        QSignalSpy removed(bands, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(bands, &QAbstractItemModel::dataChanged);
        eq()->setBandValue(4, 7.0);
        eq()->setBandValue(4, 7.0);  // no change, no signal
        eq()->setBandValue(18, 3.0); // no such band
        QCOMPARE(reset.size() + removed.size(), 0);
        // Of the three calls only the first counts: it moves band 4 from its placeholder to 7, the
        // second repeats that value, and row 18 is one past the end.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 4);
        // dataChanged carries the first and last changed cell; both on row 4 means no other band
        // is refreshed.
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 4);
        QCOMPARE(eq()->model().bandValues.at(4), 7.0);
    }

    // Every real goes out with a fraction; Reset and Karaoke leave the local values alone.
    void commandsOnTheWire()
    {
        LoopbackPeer peer;
        QVERIFY(m_remote.connectTo(peer));
        peer.last()->sendTextMessage(
            QStringLiteral("{\"geteq\":[%1,12.0,12.0]}").arg(bandsOf(QStringLiteral("10.0"), 18)));
        QTRY_COMPARE(eq()->model().bandValues.at(0), 10.0);
        eq()->setKey(15);
        eq()->setBandValue(2, 14);
        // Copied after both edits, so the last check shows that sending, Reset and Karaoke changed
        // nothing, the edits included.
        const EqualizerModel before = eq()->model();
        QVERIFY(eq()->sendValues());
        QVERIFY(eq()->reset());
        QVERIFY(eq()->karaoke());
        QTRY_COMPARE(peer.frames.size(), 3);
        QStringList bands(18, QStringLiteral("10.0"));
        bands[2] = QStringLiteral("14.0");
        // Tempo is still the reported 12.0, while key and band 2 carry the edits; the integer 14
        // goes out as 14.0.
        QCOMPARE(peer.frames, QStringList({"{\"seteq\":[[" + bands.join(QLatin1Char(',')) + "],12.0,15.0]}",
                                           "{\"seteq\":\"seteqreset\"}", "{\"seteq\":\"seteqkaraoke\"}"}));
        QCOMPARE(eq()->model(), before);
    }

    // Not connected: nothing is sent, and the dragged values stay.
    void notConnectedKeepsTheDrag()
    {
        // A stored 0 differs from the neutral value held at the start, so the last check can tell
        // that the drag was kept.
        eq()->setTempo(0);
        QVERIFY(!eq()->sendValues());
        QVERIFY(!eq()->reset());
        QCOMPARE(eq()->tempo(), 0.0);
    }
};

QTEST_MAIN(TestEqualizer)
#include "tst_equalizer.moc"
