// The derived values of the remote control screen and the control bars, driven
// through the player state store the way server messages drive it.

#include "app/ControllerWiring.h"
#include "features/remote/PlayerStateController.h"
#include "features/remote/RemoteControlViewModel.h"
#include "shell/ShellController.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using namespace tuneloft;

// Every test follows one path: set a value in the player state store, then read what the view
// model derives from it or count the signals it emits. No view is involved.
class TestRemoteView : public QObject
{
    Q_OBJECT

    PlayerStateController *data = nullptr;
    ShellController *nav = nullptr;
    // Reads from both objects above, so it is created after them and deleted before them.
    RemoteControlViewModel *vm = nullptr;

private slots:
    void init()
    {
        // The parent is the test object, which outlives all the rows, so cleanup() deletes the
        // three by hand and each row starts from default values.
        data = new PlayerStateController(this);
        nav = new ShellController(this);
        ControllerWiring::screens(*nav->screens()); // the rows come from the features
        vm = new RemoteControlViewModel(data, nav, this);
    }
    void cleanup()
    {
        // The view model goes first because it was given pointers to the other two. Deleting a
        // child also takes it off its parent's list, so nothing is deleted twice.
        delete vm;
        delete nav;
        delete data;
    }

    void position_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fill");
        // A negative number means that position() does not call the setter, so this row shows the
        // store's starting values.
        QTest::newRow("nothing loaded") << -1.0 << -1.0 << "00:00/00:00" << 0.0;
        // 187 seconds are 3 minutes and 7 seconds; 3665 are 1 hour, 1 minute and 5 seconds. The
        // hours appear only from 3600 on, separately for each side of the slash.
        QTest::newRow("minutes and hours") << 3665.0 << 187.0 << "03:07/01:01:05" << 187.0 / 3665;
        // The text cuts 3725.9 down to 3725, which is 01:02:05, while the fill keeps the fraction.
        QTest::newRow("fraction cut") << 4000.0 << 3725.9 << "01:02:05/01:06:40" << 3725.9 / 4000;
        QTest::newRow("last second of an hour") << 3600.0 << 3599.0 << "59:59/01:00:00" << 3599.0 / 3600;
        // At the end the fill goes back to 0 instead of reaching 1.
        QTest::newRow("at the end") << 100.0 << 100.0 << "01:40/01:40" << 0.0;
        // The store raises the length to a position past it: the ring empties.
        QTest::newRow("past the end") << 100.0 << 150.0 << "02:30/02:30" << 0.0;
    }
    void position()
    {
        QFETCH(double, duration);
        QFETCH(double, position);
        // The length is set first, so that in the last row a position of 150 meets a known length
        // of 100 and raises it.
        if (duration >= 0)
            data->setDuration(duration);
        if (position >= 0)
            data->setCurrentPosition(position);
        QTEST(vm->positionText(), "text");
        QTEST(vm->positionFill(), "fill");
    }

    void playIcon_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("playIcon");
        QTest::newRow("stop") << "stop" << true;
        QTest::newRow("pause") << "pause" << true;
        QTest::newRow("play") << "play" << false;
        // A state that is neither stop nor pause counts as playing for the icon.
        QTest::newRow("unknown state") << "buffering" << false;
    }
    void playIcon()
    {
        QFETCH(QString, state);
        data->setPlayState(state);
        QTEST(vm->showsPlayIcon(), "playIcon");
    }

    void volume_data()
    {
        QTest::addColumn<double>("cuvol");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fill");
        QTest::newRow("35") << 35.0 << "35%" << 0.35;
        // Only the text is rounded, to 36%; the fill stays at the exact 0.356.
        QTest::newRow("rounded") << 35.6 << "36%" << 0.356;
        QTest::newRow("silent") << 0.0 << "0%" << 0.0;
        // The text shows the value as received, while the fill stops at 1.
        QTest::newRow("above full is drawn full") << 150.0 << "150%" << 1.0;
    }
    void volume()
    {
        QFETCH(double, cuvol);
        data->setVolume(cuvol);
        QTEST(vm->volumeText(), "text");
        QTEST(vm->volumeFill(), "fill");
    }

    void statusLines()
    {
        // These are the lines before any setter has run. The blank at the end of the audio line is
        // part of the expected text.
        QCOMPARE(vm->repeatLine(), QStringLiteral("Repeat: None"));
        QCOMPARE(vm->ratioLine(), QStringLiteral("Video Ratio: 16:9"));
        // The target names the ratio that a switch would lead to, not the current one: 1:1 while
        // 16:9 is shown, and 16:9 once the original ratio is on.
        QCOMPARE(vm->ratioTarget(), QStringLiteral("1:1"));
        QCOMPARE(vm->audioLine(), QStringLiteral("Audio: Track 1, CH: s "));

        data->setRepeatMode(QStringLiteral("All"));
        data->setOriginalRatio(true);
        data->setCurrentAudioTrack(2);
        data->setAudioChannel(QStringLiteral("l"));
        QCOMPARE(vm->repeatLine(), QStringLiteral("Repeat: All"));
        QCOMPARE(vm->ratioLine(), QStringLiteral("Video Ratio: Original"));
        QCOMPARE(vm->ratioTarget(), QStringLiteral("16:9"));
        QCOMPARE(vm->audioLine(), QStringLiteral("Audio: Track 2, CH: l "));
    }

    void audioTracks_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("buttons");
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("none") << 0 << 0;
        // The count comes from the store unchecked, so the view model has to hold it between 0 and
        // its maximum before it becomes a number of buttons.
        QTest::newRow("negative") << -2 << 0;
        QTest::newRow("absurd") << 100000 << RemoteControlViewModel::kMaxAudioTracks;
    }
    void audioTracks()
    {
        QFETCH(int, count);
        QFETCH(int, buttons);
        data->setAudioTrackCount(count);
        QCOMPARE(vm->audioTrackCount(), buttons);
    }

    // Sing needs only the key; TV Mode and the gates need the boolean true.
    void features_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<bool>("sing");
        QTest::addColumn<bool>("tvMode");
        QTest::newRow("empty") << QVariantMap() << false << false;
        QTest::newRow("ar false") << QVariantMap{{"ar", false}} << true << false;
        // The tv switch is not enough by itself: TV Mode also needs ar, as the next row shows.
        QTest::newRow("tv alone") << QVariantMap{{"tv", true}} << false << false;
        QTest::newRow("tv and ar") << QVariantMap{{"tv", true}, {"ar", true}} << true << true;
        // Sing appears because the key ar is there, whatever its value. TV Mode stays hidden
        // because the texts are not the boolean true.
        QTest::newRow("tv and ar as text") << QVariantMap{{"tv", "true"}, {"ar", "true"}} << true << false;
    }
    void features()
    {
        QFETCH(QVariantMap, map);
        data->setFeatureMap(map);
        QTEST(vm->singShown(), "sing");
        QTEST(vm->tvModeShown(), "tvMode");
    }

    void togglePlaylist_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("side");
        // The limit lies at 650: a width of 649 moves to screen 1200, while 650 stays on screen 0
        // and opens the side playlist.
        QTest::newRow("phone opens the playlist screen") << 649.0 << 1200 << false;
        QTest::newRow("tablet shows the side playlist") << 650.0 << 0 << true;
        QTest::newRow("desktop shows the side playlist") << 1400.0 << 0 << true;
    }
    void togglePlaylist()
    {
        QFETCH(double, width);
        // Starting from screen 0 makes the index tell whether the call moved to another screen.
        // The spy comes after this, so it counts only what togglePlaylist() emits.
        nav->show(0);
        QSignalSpy side(nav, &ShellController::sidePlaylistChanged);
        vm->togglePlaylist(width);
        QTEST(nav->selectedMenuIndex(), "index");
        QTEST(nav->sidePlaylist(), "side");
        // One signal when the side playlist opened, none when the phone layout changed the screen
        // instead.
        QCOMPARE(side.size(), nav->sidePlaylist() ? 1 : 0);
    }

    void positionRing_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("radius");
        // For windows at least as wide as they are high, the radii fit a quarter of the height
        // less 50: 250 / 4 - 50 = 12.5, and 900 / 4 - 50 = 175.
        QTest::newRow("phone, any height") << 400.0 << 250.0 << true << 12.5;
        QTest::newRow("phone, tall") << 400.0 << 800.0 << true << 75.0;
        // On a tablet 300 is the last height without the ring and 301 the first with it, while the
        // phone row shows it at 250. The radius is worked out even when the ring is hidden.
        QTest::newRow("tablet, 300 high") << 700.0 << 300.0 << false << 25.0;
        QTest::newRow("tablet, 301 high") << 700.0 << 301.0 << true << 25.25;
        QTest::newRow("desktop, wide") << 1400.0 << 900.0 << true << 175.0;
        QTest::newRow("square counts as wide") << 900.0 << 900.0 << true << 175.0;
        // 90 / 4 - 50 would be negative, so the radius is held at 0.
        QTest::newRow("tiny window") << 150.0 << 90.0 << true << 0.0;
    }
    void positionRing()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QTEST(vm->showsPositionRing(width, height), "shown");
        QTEST(vm->positionRingRadius(width, height), "radius");
    }

    // The views redraw on every watched value, the feature map being read again then.
    void notifies()
    {
        QSignalSpy changed(vm, &RemoteControlViewModel::changed);
        data->setCurrentPosition(5);
        // How many signals a new position makes is left open; the count serves as the base for the
        // exact checks below.
        const int afterPosition = changed.size();
        QVERIFY(afterPosition > 0);
        data->setMuted(true);
        QCOMPARE(changed.size(), afterPosition + 1);
        // Setting the value it already has must not emit again.
        data->setMuted(true);
        QCOMPARE(changed.size(), afterPosition + 1);
    }

    // A feature map alone, with nothing after it, updates the pictures.
    void featuresNotifyAtOnce()
    {
        QSignalSpy changed(vm, &RemoteControlViewModel::changed);
        data->setFeatureMap({{QStringLiteral("tv"), true}, {QStringLiteral("ar"), true}});
        // One signal for the whole map, although two derived values change, and it arrives without
        // the event loop running.
        QCOMPARE(changed.size(), 1);
        QVERIFY(vm->singShown());
        QVERIFY(vm->tvModeShown());
    }

    // Each source value wakes only the notifiers of what it changes, at once.
    void notifiesOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("notified");
        QTest::newRow("mute") << "mute" << QStringList{"mutedChanged"};
        QTest::newRow("repeat") << "repeat" << QStringList{"repeatLineChanged"};
        QTest::newRow("ratio") << "ratio" << QStringList{"ratioLineChanged", "ratioTargetChanged"};
        QTest::newRow("channel") << "channel" << QStringList{"audioLineChanged"};
        QTest::newRow("track") << "track" << QStringList{"audioLineChanged"};
        QTest::newRow("track count") << "tracks" << QStringList{"audioTrackCountChanged"};
        // Past the cap the shown count stays where it is.
        QTest::newRow("track count past the cap") << "tracks past the cap" << QStringList{};
        QTest::newRow("pause") << "pause" << QStringList{"showsPlayIconChanged"};
        QTest::newRow("features") << "features" << QStringList{"singShownChanged", "tvModeShownChanged"};
        QTest::newRow("features, same outcome") << "features again" << QStringList{};
    }
    void notifiesOnlyWhatChanged()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, notified);
        // The start is chosen so that each source has something to change, or plainly nothing: the
        // track count sits at its maximum and both features are on. It is set before the spies
        // exist and is not counted.
        data->setAudioTrackCount(RemoteControlViewModel::kMaxAudioTracks);
        data->setFeatureMap({{QStringLiteral("ar"), true}, {QStringLiteral("tv"), true}});
        QMap<QString, QSignalSpy *> spies;
        const QMetaObject *mo = vm->metaObject();
        // Starting at propertyOffset() skips what QObject brings along and visits only the view
        // model's own properties.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaMethod signal = mo->property(i).notifySignal();
            spies.insert(QString::fromLatin1(signal.name()), new QSignalSpy(vm, signal));
        }
        // The map is keyed by signal name, so two properties sharing a notifier, or lacking one,
        // would leave fewer entries than properties. This proves that each has its own.
        QCOMPARE(spies.size(), mo->propertyCount() - mo->propertyOffset());

        if (source == QLatin1String("mute"))
            data->setMuted(true);
        else if (source == QLatin1String("repeat"))
            data->setRepeatMode(QStringLiteral("All"));
        else if (source == QLatin1String("ratio"))
            data->setOriginalRatio(true);
        else if (source == QLatin1String("channel"))
            data->setAudioChannel(QStringLiteral("l"));
        else if (source == QLatin1String("track"))
            data->setCurrentAudioTrack(3);
        else if (source == QLatin1String("tracks"))
            data->setAudioTrackCount(2);
        else if (source == QLatin1String("tracks past the cap"))
            data->setAudioTrackCount(RemoteControlViewModel::kMaxAudioTracks + 10);
        else if (source == QLatin1String("pause"))
            data->setPlayState(QStringLiteral("play"));
        else if (source == QLatin1String("features"))
            data->setFeatureMap({});
        else if (source == QLatin1String("features again"))
            data->setFeatureMap(
                {{QStringLiteral("ar"), true}, {QStringLiteral("tv"), true}, {QStringLiteral("cs"), true}});

        // The spies are read with no wait, so the signals must have come from within the setter.
        // Notifiers that are not listed must stay at 0.
        for (auto it = spies.cbegin(); it != spies.cend(); ++it)
            QVERIFY2(it.value()->size() == (notified.contains(it.key()) ? 1 : 0), qPrintable(it.key()));
        qDeleteAll(spies);
    }

    // Position and volume frames that arrive within one frame interval make one notification
    // each, for the last value; a value equal to the one shown makes none.
    void streamsAreGatheredPerFrame()
    {
        QSignalSpy fill(vm, &RemoteControlViewModel::positionFillChanged);
        QSignalSpy text(vm, &RemoteControlViewModel::positionTextChanged);
        QSignalSpy percent(vm, &RemoteControlViewModel::percentFillChanged);
        QSignalSpy volume(vm, &RemoteControlViewModel::volumeFillChanged);
        QSignalSpy volumeText(vm, &RemoteControlViewModel::volumeTextChanged);
        data->setDuration(1000);
        // The new length changes the text to 00:00/16:40. That notification is waited for and
        // cleared so that it does not count below.
        QVERIFY(text.wait());
        text.clear();

        for (int i = 1; i <= 50; ++i) {
            // The positions run from 100.1 to 105.0 and the volume from 1 to 50; only the last of
            // each should reach the views.
            data->setCurrentPosition(100 + i * 0.1);
            data->setVolume(i);
        }
        // The loop never returned to the event loop, so the gathered notifications cannot have
        // gone out yet.
        QCOMPARE(fill.size() + text.size() + volume.size() + volumeText.size(), 0);
        QVERIFY(fill.wait());
        QCOMPARE(fill.size(), 1);
        QCOMPARE(text.size(), 1);
        QCOMPARE(percent.size(), 1);
        QCOMPARE(volume.size(), 1);
        QCOMPARE(volumeText.size(), 1);
        // 105 seconds are 1 minute 45, and 1000 are 16 minutes 40, so the one notification shows
        // the last position.
        QCOMPARE(vm->positionText(), QStringLiteral("01:45/16:40"));
        QCOMPARE(vm->volumeText(), QStringLiteral("50%"));

        // The same volume again, and a position within the same second and fill: nothing to redraw.
        data->setVolume(50);
        data->setCurrentPosition(105.0);
        // Several intervals pass, so a needless notification would have had time to arrive before
        // the counts are read again.
        QTest::qWait(5 * RemoteControlViewModel::kFrameIntervalMs);
        QCOMPARE(volume.size(), 1);
        QCOMPARE(text.size(), 1);
    }

    // A stream slower than the frame rate (ten a second) shows every update, once each; the
    // text only when its second changes.
    void slowStreamNotifiesOncePerUpdate()
    {
        QSignalSpy fill(vm, &RemoteControlViewModel::positionFillChanged);
        QSignalSpy text(vm, &RemoteControlViewModel::positionTextChanged);
        data->setDuration(1000);
        QVERIFY(text.wait());
        text.clear();
        for (int i = 1; i <= 10; ++i) {
            // The positions run from 200.15 to 201.05. The extra 0.05 keeps them off whole
            // seconds, so floating-point rounding cannot change which second is shown.
            data->setCurrentPosition(200.05 + i * 0.1);
            // Each step moves the fill by 0.1 / 1000. Waiting for its signal before the next step
            // keeps two updates from being gathered into one.
            QVERIFY(fill.wait());
            QCOMPARE(fill.size(), i);
        }
        QCOMPARE(text.size(), 2); // from 00:00 to 03:20, then 03:21 on the way
    }
};

// The store, the shell controller and the view model need an event loop for the gathered
// notifications, but no GUI application.
QTEST_GUILESS_MAIN(TestRemoteView)
#include "tst_remoteview.moc"
