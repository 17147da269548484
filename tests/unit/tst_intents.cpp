// Screens ask for intents; the controllers make the exact texts, send them and say whether
// they went out. No QML file of the product holds a command word or reads a key.
#include "connection/Connection.h"
#include "core/Registry.h"
#include "features/remote/PlayerController.h"
#include "protocol/CommandKey.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

using namespace tuneloft;

// Follows a command from the intent a screen names to the text on the wire. One test compares the
// text for each transport action, one sends intents through a started remote to a loopback peer
// and checks both return values and frames, and one scans the QML and JS sources for command words
// and secrets. The remote is started and stopped around each test, so ws() and player() look their
// object up anew and a pointer must not be kept from one test to the next.
class TestIntents : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;

    Connection *ws() { return m_remote.find<Connection>(); }
    PlayerController *player() { return m_remote.find<PlayerController>(); }

private slots:
    // A failure here makes Qt Test skip the test function, so no test runs on a remote that did
    // not start.
    void init() { QVERIFY(m_remote.start()); }
    void cleanup() { m_remote.stop(); }

    void transportTexts_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("texts");
        using P = PlayerController;
        // Wraps a word in the wire form: play becomes {'send':{'cmd':'play'}}. The single quotes
        // are part of the format, and the comparison is character by character.
        const auto one = [](const char *cmd) {
            return QStringList{QStringLiteral("{'send':{'cmd':'") + QLatin1String(cmd) + QStringLiteral("'}}")};
        };
        const struct
        {
            P::Action action;
            const char *cmd;
        } rows[] = {{P::Play, "play"},
                    {P::Stop, "stop"},
                    {P::Previous, "prev"},
                    {P::Next, "nxt"},
                    {P::StepBackward, "fb"},
                    {P::StepForward, "ff"},
                    {P::VolumeDown, "vol_minus"},
                    {P::VolumeUp, "vol_plus"},
                    {P::Mute, "mute"},
                    {P::LeftChannel, "achl"},
                    {P::Stereo, "achs"},
                    {P::RightChannel, "achr"},
                    {P::Ratio, "vratio"},
                    {P::ToggleQr, "toggleqr"},
                    {P::OnScreenControls, "v_ctrlbar"},
                    {P::PlayerPlaylist, "v_playlist"},
                    {P::NextInfo, "nextinfo"},
                    {P::Sing, "sing"},
                    {P::Shuffle, "shuffle"},
                    {P::Repeat, "repeat"},
                    {P::SavePlaylist, "saveplaylist"},
                    {P::ClearPlaylist, "clearplaylist"}};
        // The command word doubles as the row name, so a failing row names its command.
        for (const auto &r : rows)
            QTest::newRow(r.cmd) << int(r.action) << one(r.cmd);
        // Kept out of the table above because it yields two texts, and their order matters.
        QTest::newRow("replay is stop then play")
            << int(P::Replay) << QStringList{"{'send':{'cmd':'stop'}}", "{'send':{'cmd':'play'}}"};
        // A number without a command gives an empty list, not a text with an empty word.
        QTest::newRow("out of range") << 999 << QStringList();
    }
    void transportTexts()
    {
        QFETCH(int, action);
        QTEST(PlayerController::commandTexts(PlayerController::Action(action)), "texts");
    }

    void intentsSayWhetherTheySent()
    {
        LoopbackPeer peer;
        // Watches from the start, so the unconnected attempt below can be shown to raise no
        // refusal.
        QSignalSpy refused(ws(), &Connection::commandRefused);
        auto *nav = m_remote.find<ShellController>();
        auto *settings = m_remote.find<AppSettings>();

        // Not connected: nothing goes out, the server list shows.
        nav->show(4);
        QVERIFY(!player()->transport(PlayerController::Play));
        // The screen was 4 just before, so 10 can only come from the failed transport call.
        QCOMPARE(nav->selectedMenuIndex(), 10);
        QCOMPARE(refused.size(), 0);

        QVERIFY(m_remote.connectTo(peer));
        QVERIFY(player()->transport(PlayerController::Replay));
        QVERIFY(player()->audioTrack(2));
        Settings s = settings->settings();
        // Taken from the stored settings, since the power-off text carries whatever key is stored
        // there.
        const QString key = s.adminkey;
        QVERIFY(player()->powerOff());
        // Replay gives two frames, the audio track one and power-off one, hence 4. The return
        // values came earlier; the frames need the event loop to arrive.
        QTRY_COMPARE(peer.frames.size(), 4);
        QCOMPARE(peer.frames, QStringList({"{'send':{'cmd':'stop'}}", "{'send':{'cmd':'play'}}",
                                           "{'send':{'cmd':'atrack', 'opt':'2'}}", "{'poweroff':'" + key + "'}"}));

        // A stored key holding its delimiting quote cannot be carried: refused, and the user is told.
        s.adminkey = QStringLiteral("k'y");
        // s is a local copy, so the changed key has no effect until it is handed back.
        settings->setSettings(s);
        nav->show(4);
        // Inside the text the key would read 'k'y', where the quote after k ends the value early.
        QVERIFY(!player()->powerOff());
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().toString(), QStringLiteral("Cannot send: the text contains a quote"));
        QCOMPARE(nav->selectedMenuIndex(), 4); // a refusal does not leave the screen
        // A frame that was not sent cannot be waited for. Frames arrive in order, so if the fifth
        // one is this marker, the refused power-off never went out.
        QVERIFY(ws()->sendCommandToPlayer(QStringLiteral("{'send':{'cmd':'marker'}}")));
        QTRY_COMPARE(peer.frames.size(), 5);
        QCOMPARE(peer.frames.last(), QStringLiteral("{'send':{'cmd':'marker'}}"));
    }

    // Screens name intents, never wire words; and no screen reads a secret.
    void qmlHoldsNoCommandWordOrKey()
    {
        const QString src = QFINDTESTDATA("../../src");
        QVERIFY(!src.isEmpty());
        QStringList words = protocol::commandNames();
        // Guards the scan: with an empty or wrong word list it would find nothing and pass.
        QVERIFY(words.contains(QStringLiteral("poweroff")));
        QVERIFY(words.contains(QStringLiteral("v_ctrlbar")));
        // A quoted word, unless it names a Material icon glyph (some glyphs share a name with a
        // player button: "stop", "repeat", "shuffle").
        const QRegularExpression glyphProperty(QStringLiteral(R"((icon|iconName|glyph)\s*:\s*$)"));
        const QRegularExpression secret(
            QStringLiteral(R"(\b(adminkey|userkey|tvmodepassword|sendCommandToPlayer|Commands\.)\b)"));

        // Gives at most one entry per line for secrets, plus one for each quoted command word
        // found.
        const auto offences = [&](const QString &line) {
            QStringList out;
            if (secret.match(line).hasMatch())
                out << QStringLiteral("reads a key or sends a text");
            for (const QString &w : words) {
                for (const QChar q : {QLatin1Char('"'), QLatin1Char('\'')}) {
                    const QString quoted = q + w + q;
                    // Searches on from the next character, so a word that occurs twice in a line
                    // is judged at each place.
                    for (qsizetype at = line.indexOf(quoted); at >= 0; at = line.indexOf(quoted, at + 1)) {
                        // Only the text before the word is matched, and the pattern is anchored at
                        // its end. In iconName: "stop" that text ends with the property and its
                        // colon, so the word is let through; in iconName: on ? "stop" : "" it does
                        // not, and the word is reported.
                        if (!glyphProperty.match(line.left(at)).hasMatch())
                            out << QStringLiteral("holds ") + quoted;
                    }
                }
            }
            return out;
        };
        // The scanner itself catches what it is meant to.
        QCOMPARE(offences(QStringLiteral("command: \"vol_plus\"")).size(), 1);
        // Caught by the quoted word alone: send( is not among the secret names, so the count is 1
        // and not 2.
        QCOMPARE(offences(QStringLiteral("onClicked: send({'poweroff': k})")).size(), 1);
        QCOMPARE(offences(QStringLiteral("x: AppSettings.settings.adminkey")).size(), 1);
        QCOMPARE(offences(QStringLiteral("iconName: \"stop\"")).size(), 0);

        int files = 0;
        QStringList found;
        QDirIterator it(src, {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++files;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int n = 0; n < lines.size(); ++n) {
                // Offences are gathered over the whole tree before the test fails, so one run
                // lists them all.
                for (const QString &o : offences(lines[n]))
                    found << QDir(src).relativeFilePath(path) + QLatin1Char(':') + QString::number(n + 1)
                                 + QLatin1Char(' ') + o;
            }
        }
        // A wrong folder or filter would leave nothing to scan and an empty list of offences; the
        // file count makes that fail.
        QVERIFY(files > 20);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestIntents)
#include "tst_intents.moc"
