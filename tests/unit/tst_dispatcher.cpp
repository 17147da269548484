/*
 * Feeds raw JSON server frames to a ServerMessageDispatcher wired to the feature controllers, then
 * checks what the controllers hold and which signals they sent. init() builds a new registry, data
 * folder and dispatcher for each data row and cleanup() takes them down, so a row starts from
 * default values. The table test frames() starts its signal spies, dispatches, and resolves each
 * expected path through read(); the other tests ask the controllers directly. Many rows put a bad
 * value in one key and use a later key to show whether the frame stopped there. Which key counts
 * as later is fixed by the list in keysHandledInOneOrder(), not by the order inside the frame.
 */
#include "connection/ServerMessageDispatcher.h"

#include "app/FeatureList.h"
#include "connection/SessionKeys.h"
#include "core/PlayerFeatures.h"
#include "core/Registry.h"
#include "features/admin/AdminAccess.h"
#include "features/admin/AdminController.h"
#include "features/channels/HomeTvShowController.h"
#include "features/equalizer/EqualizerController.h"
#include "features/files/NetworkDriveController.h"
#include "features/files/UserFilesController.h"
#include "features/library/ArtistsController.h"
#include "features/library/LibraryContentController.h"
#include "features/messages/EmojiMessageController.h"
#include "features/playlist/PlaylistModel.h"
#include "features/remote/PlayerStateController.h"
#include "features/videos/YtController.h"
#include "protocol/FrameReader.h"
#include "shell/Navigator.h"

#include "../common/DispatcherTargets.h"

#include <QAbstractItemModelTester>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tuneloft;

namespace {

// Filled by collect(). It is a global because a Qt message handler is a plain function pointer and
// can carry no object; garbage() clears it before use.
QStringList g_messages;

// Stores messages of every severity and prints none, so a count of g_messages covers debug output
// as well as warnings.
void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    g_messages << msg;
}

// 'depth' nested lists around a 0.
QByteArray nestedLists(int depth)
{
    // nestedLists(2) is [[0]]. Inside an object's braces the object adds one more level, so 255
    // lists there make a frame 256 levels deep.
    return QByteArray(depth, '[') + '0' + QByteArray(depth, ']');
}

// A feature the dispatcher has no built-in key for: its keys are added with onKey. Each call
// is written down as "<setter>=<value>".
struct SleepInfo
{
    int minutes = 0;
    QString label;

    static SleepInfo read(const wire::Value &v)
    {
        // A braced list is evaluated left to right, so minutes is read before label whatever the
        // order in the frame. A wrong type in either one means no SleepInfo reaches the setter.
        return {wire::int32(wire::member(v, "minutes"), "minutes"), wire::text(wire::member(v, "label"), "label")};
    }
};

// The setters take different parameter types on purpose: onKey is given just the setter, and that
// type decides how the JSON value is read. The single list keeps the calls in the order they came,
// which is what the tests compare.
struct SleepTimer
{
    QStringList calls;
    void setMinutesLeft(int v) { calls << QStringLiteral("left=%1").arg(v); }
    void setEndsAt(qint64 v) { calls << QStringLiteral("ends=%1").arg(v); }
    void setVolume(double v) { calls << QStringLiteral("volume=%1").arg(v); }
    // Cast to int so that true is written as on=1.
    void setOn(bool v) { calls << QStringLiteral("on=%1").arg(int(v)); }
    void setLabel(const QString &v) { calls << QStringLiteral("label=") + v; }
    void setInfo(const SleepInfo &v) { calls << QStringLiteral("info=%1 %2").arg(v.minutes).arg(v.label); }
};

} // namespace

// Frames go in, the controllers' properties are read back by path: "data.volumePercent",
// "yt.results.1.url" (a list model's row), "tv.channels.length". "notified.<object path>.<signal>"
// counts the signal's emissions over all the frames of the case.
class TestDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls init() before and cleanup() after each data row, not just once for each test
    // function.
    void init();
    void cleanup();
    void frames_data();
    void frames();
    void garbage_data();
    void garbage();
    void hugeFrames_data();
    void hugeFrames();
    void libraryPage_data();
    void libraryPage();
    void playlistEntries_data();
    void playlistEntries();
    void addedKeys_data();
    void addedKeys();
    void addedKeyAlreadyHandled();
    void keysHandledInOneOrder();

private:
    // Gives an invalid QVariant for a property, map key or list index that does not exist, and a
    // text in angle brackets when the path cannot be followed or was not watched.
    QVariant read(const QString &path) const;
    void watch(const QString &path);
    void dispatchAll(const QByteArrayList &frames);

    // Not owned: the registry that was installed before the row, put back by cleanup().
    Registry *m_previous = nullptr;
    // Declared before the dispatcher so that, if the members are destroyed without cleanup(), the
    // dispatcher still goes first; its handlers point at controllers found through this registry.
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServerMessageDispatcher> m_dispatcher;
    // Maps the first segment of a path to its controller. The pointers belong to the current row's
    // setup, so init() fills the map anew each time.
    QHash<QString, QObject *> m_roots;
    // Keyed by the path without its "notified." prefix, such as "yt.results.rowsInserted". The
    // spies sit behind shared pointers because a QSignalSpy cannot be copied into a hash.
    QHash<QString, std::shared_ptr<QSignalSpy>> m_spies;
    // Raised by the callback that init() hands to wiredDispatcher(), so a logout can be counted;
    // read() returns it for the path "logouts".
    int m_logouts = 0;
};

void TestDispatcher::initTestCase()
{
    // Sends QStandardPaths to its test locations, so the run does not touch the settings or data
    // of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDispatcher::init()
{
    // Taken before the new registry is installed, as afterwards instance() would return the row's
    // own registry.
    m_previous = &Registry::instance();
    m_registry = std::make_unique<Registry>();
    // Installed before the dispatcher is wired, so code that asks Registry::instance() during the
    // wiring gets the same registry as the one passed in.
    Registry::setInstance(m_registry.get());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Registry &r = *m_registry;
    m_logouts = 0;
    m_dispatcher = wiredDispatcher(r, m_dir->path(), [this] { ++m_logouts; });
    m_roots = {{"data", r.find<PlayerStateController>()},
               {"playlist", r.find<PlaylistModel>()},
               {"admin", r.find<AdminController>()},
               {"artists", r.find<ArtistsController>()},
               {"equalizer", r.find<EqualizerController>()},
               {"emoji", r.find<EmojiMessageController>()},
               {"files", r.find<UserFilesController>()},
               {"drive", r.find<NetworkDriveController>()},
               {"tv", r.find<HomeTvShowController>()},
               {"yt", r.find<YtController>()},
               {"content", r.find<LibraryContentController>()},
               {"nav", r.find<Navigator>()},
               {"adminAccess", r.find<AdminAccess>()}};
    // A controller missing from the registry fails the setup here. Otherwise read() would later
    // ask a null object for a property and crash. as_const keeps the loop from detaching the hash.
    for (auto *o : std::as_const(m_roots))
        QVERIFY(o);
}

void TestDispatcher::cleanup()
{
    // Users go before what they use: the spies watch the controllers, and the dispatcher's
    // handlers hold pointers to them. The old registry is put back before the new one is
    // destroyed, so instance() does not refer to a deleted object. The folder is removed last.
    m_spies.clear();
    m_dispatcher.reset();
    Registry::setInstance(m_previous);
    m_registry.reset();
    m_dir.reset();
}

// Walks the path one segment at a time. v holds the value reached so far, and its run-time type
// decides how the next segment is looked up, so one path may cross an object, a model row, a
// record and a list. "yt.results.2.url" goes from the controller to its model, to the record of
// row 2, to that record's url.
QVariant TestDispatcher::read(const QString &path) const
{
    const QStringList parts = path.split(QLatin1Char('.'));
    if (parts.first() == QLatin1String("logouts"))
        return m_logouts;
    if (parts.first() == QLatin1String("notified")) {
        // Cuts off "notified" and its dot, which leaves the key under which watch() stored the
        // spy.
        const auto spy = m_spies.value(path.mid(parts.first().size() + 1));
        // A path without a spy gives a text, not 0. With 0, a row that expects no emission would
        // pass although nobody was counting.
        return spy ? QVariant(int(spy->size())) : QVariant(QStringLiteral("<not watched: %1>").arg(path));
    }
    // Wrapped as a QObject pointer so that the loop can treat the root like any other object it
    // meets.
    QVariant v = QVariant::fromValue(m_roots.value(parts.first()));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray seg = parts.at(i).toLatin1();
        const QMetaType type = v.metaType();
        bool isRow = false;
        const int row = parts.at(i).toInt(&isRow);
        // The flag is tested first because only a variant that holds an object pointer may be
        // unpacked as one; the cast then tells a model from another object.
        auto *model = type.flags() & QMetaType::PointerToQObject
                          ? qobject_cast<QAbstractItemModel *>(v.value<QObject *>())
                          : nullptr;
        // This branch must come before the plain object branch, since a model is a QObject too. It
        // takes just "length" and row numbers, so other segments still reach the model's own
        // properties: "content.libraryPage.1.1" reads row 1, while
        // "content.libraryPage.currentPage" reads a property.
        if (model && (seg == "length" || isRow)) {
            // roleNames() maps role numbers to names, so key("record") searches it backwards for
            // the role that delivers a whole row.
            if (seg == "length")
                v = model->rowCount();
            else
                v = model->data(model->index(row, 0), model->roleNames().key("record"));
        } else if (type.flags() & QMetaType::PointerToQObject) {
            // A property name that the object does not have gives an invalid QVariant, which then
            // fails the comparison in frames() unless the row expects exactly that.
            v = v.value<QObject *>()->property(seg.constData());
        } else if (type.flags() & QMetaType::IsGadget) {
            // A gadget is a value with properties but no QObject behind it, so the property is
            // read straight from the variant's storage.
            const QMetaObject *mo = type.metaObject();
            const int idx = mo->indexOfProperty(seg.constData());
            v = idx < 0 ? QVariant() : mo->property(idx).readOnGadget(v.constData());
        } else if (v.typeId() == QMetaType::QVariantMap) {
            // A missing key gives an invalid QVariant; "gas replaces the map" relies on this to
            // show that the old key is gone.
            v = v.toMap().value(parts.at(i));
        } else if (v.canConvert<QVariantList>()) {
            // Covers list types other than QVariantList too, as long as they convert to it. An
            // index past the end gives an invalid QVariant instead of stopping the test.
            const QVariantList list = v.value<QVariantList>();
            bool isIndex = false;
            const int at = parts.at(i).toInt(&isIndex);
            v = seg == "length" ? QVariant(int(list.size())) : isIndex && at < list.size() ? list.at(at) : QVariant();
        } else {
            // Names the segment that could not be followed, so the failure text from frames()
            // shows where the path broke.
            return QStringLiteral("<no %1 in %2>").arg(parts.at(i), path);
        }
    }
    return v;
}

// Counts the emissions of "<object path>.<signal>" from now on.
void TestDispatcher::watch(const QString &path)
{
    // The last dot parts the object from the signal: "yt.results.rowsInserted" watches
    // rowsInserted on the object at "yt.results".
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    auto *object = read(path.left(dot)).value<QObject *>();
    QVERIFY2(object, qPrintable(path));
    const QByteArray name = path.mid(dot + 1).toLatin1();
    const QMetaObject *mo = object->metaObject();
    // The signal's name comes from a table at run time, so it is looked up in the meta-object.
    // methodCount() includes inherited methods, which is how rowsInserted is found on a model
    // class that does not declare it. The first signal with the name is taken.
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == name) {
            m_spies.insert(path, std::make_shared<QSignalSpy>(object, m));
            return;
        }
    }
    // A misspelt signal fails the row instead of leaving it with no counter. This, like QVERIFY2
    // above, returns from watch() alone, so the caller has to check for the failure.
    QFAIL(qPrintable(QStringLiteral("no signal ") + path));
}

void TestDispatcher::dispatchAll(const QByteArrayList &frames)
{
    // Dispatched directly with dispatch(), one after the other; the callers read the controllers
    // right afterwards without running an event loop.
    for (const QByteArray &f : frames)
        m_dispatcher->dispatch(f);
}

// Each row is a list of frames and a map from path to the value expected after the last of them.
// Keys that begin with "notified." also make frames() count that signal.
void TestDispatcher::frames_data()
{
    QTest::addColumn<QByteArrayList>("frames");
    QTest::addColumn<QVariantMap>("expect");

    const QByteArray sessionEnd
        = R"({"sessioninfo":{"onoff":true,"sessionofftime":1700000000,"showhide":true,"sessionend":true}})";
    const QByteArray sessionOn
        = R"({"sessioninfo":{"onoff":true,"sessionofftime":1700000000,"showhide":false,"sessionend":false}})";
    const QByteArray playlist = R"({"getplaylistitems":{"currentIndex":1,"items":[
        {"fileid":7,"filepath":"C:\\m\\a.mp3","title":"A"},{"fileid":8,"filepath":"/m/b.ogg","title":"B"}]}})";
    // Builds "[0.5,1.5,...,17.5]": 18 bands, each a real number and each different, so a shifted
    // or missing band would show. Band 17 is then 17.5.
    QByteArray bands = "[";
    for (int i = 0; i < 18; ++i)
        bands += (i ? "," : "") + QByteArray::number(i) + ".5";
    bands += "]";

    // The percent is rounded to a whole number, the fraction is not: 37.5 gives 38 beside 0.375.
    QTest::newRow("cuvol real") << QByteArrayList{R"({"cuvol":37.5})"}
                                << QVariantMap{{"data.volumePercent", 38}, {"data.volumeFraction", 0.375}};
    QTest::newRow("cuvol integer 0") << QByteArrayList{R"({"cuvol":0})"}
                                     << QVariantMap{{"data.volumePercent", 0}, {"data.volumeFraction", 0.0}};
    // The frame lists position first; the table order handles the duration first.
    QTest::newRow("duration and position in one frame")
        << QByteArrayList{R"({"positionchanged":30.0,"durationchanged":120.0})"}
        << QVariantMap{
               {"data.percent", 0.25}, {"data.duration", 120.0}, {"data.position", 30.0}, {"data.playState", "play"}};
    // durationchanged announces a new item, so the position of 80 falls back to 0 and the percent
    // with it.
    QTest::newRow("new item resets the position")
        << QByteArrayList{R"({"durationchanged":100.0,"positionchanged":80.0})", R"({"durationchanged":50.0})"}
        << QVariantMap{{"data.percent", 0.0}, {"data.duration", 50.0}, {"data.position", 0.0}};
    // Unlike durationchanged, duration leaves the position alone. The new length of 50 is below
    // the position of 80, so the duration ends at 80 and the percent is 80 / 80 = 1.0.
    QTest::newRow("duration key keeps the position")
        << QByteArrayList{R"({"durationchanged":100.0,"positionchanged":80.0})", R"({"duration":50.0})"}
        << QVariantMap{{"data.percent", 1.0}, {"data.duration", 80.0}, {"data.position", 80.0}};
    // positionchanged takes a real number, so 30 without a fraction is a type error. curepeat
    // comes earlier in the key order and is kept; duration comes later and is not applied, so it
    // stays at 0.
    QTest::newRow("integer position stops the frame")
        << QByteArrayList{R"({"curepeat":"All","positionchanged":30,"duration":100.0})"}
        << QVariantMap{
               {"data.repeatMode", "All"}, {"data.position", 0.0}, {"data.duration", 0.0}, {"data.playState", "stop"}};
    // playstatechanged is applied before positionchanged, and a position report sets the state to
    // play. The pause in the same frame is therefore overridden.
    QTest::newRow("pause then position plays")
        << QByteArrayList{R"({"playstatechanged":"pause","positionchanged":5.0})"}
        << QVariantMap{{"data.playState", "play"}, {"data.position", 5.0}};
    QTest::newRow("pause alone") << QByteArrayList{R"({"playstatechanged":"pause"})"}
                                 << QVariantMap{{"data.playState", "pause"}};
    // cumute comes before cuch in the key order, so it is applied although the frame lists it
    // last. The number given for cuch stops the frame, and kb, which comes later, is not reached.
    QTest::newRow("a type error keeps earlier keys")
        << QByteArrayList{R"({"kb":[["q"]],"cuch":5,"cumute":true})"}
        << QVariantMap{{"data.muted", true}, {"data.audioChannel", "s"}, {"data.keyboardLayouts.length", 0}};
    // cumute is handled before curepeat. A null that counted as absent would be passed over and
    // the repeat mode would become One; it stays None because the null stops the frame.
    QTest::newRow("null counts as present and fails")
        << QByteArrayList{R"({"curepeat":"One","cumute":null})"} << QVariantMap{{"data.repeatMode", "None"}};
    // One value for each of the plain sound settings, with an unknown key among them that must not
    // disturb the rest.
    QTest::newRow("sound keys") << QByteArrayList{R"({"audiotracks":3,"cuat":2,"cuch":"l","cumute":true,
        "curepeat":"All","cuoriratio":true,"kb":[["q","w"]],"unknown":{"x":1}})"}
                                << QVariantMap{{"data.audioTrackCount", 3},      {"data.currentAudioTrack", 2},
                                               {"data.audioChannel", "l"},       {"data.muted", true},
                                               {"data.repeatMode", "All"},       {"data.originalRatio", true},
                                               {"data.keyboardLayouts.0.1", "w"}};

    // An empty list leaves the file list of the first frame in place, unlike getlibraries, which
    // replaces what was there.
    QTest::newRow("empty gettvshowfile keeps the files")
        << QByteArrayList{R"({"gettvshowfile":[{"filename":"list1","groupdata":[["News",3]]}]})",
                          R"({"gettvshowfile":[]})"}
        << QVariantMap{{"tv.channelFiles.length", 1}, {"tv.channelFiles.0.filename", "list1"}};
    // Receiving channels also switches the view away from the group list, so one key changes two
    // properties.
    QTest::newRow("channels leave the group list")
        << QByteArrayList{R"({"gettvshowitems":[["http://logo","News 24","udp://s"]]})"}
        << QVariantMap{{"tv.channels.0.1", "News 24"}, {"tv.groupListShown", false}};

    // The type is compared without regard to case. A library that is neither video nor audio goes
    // into neither list, so three entries give one and one.
    QTest::newRow("Video, AUDIO and photo libraries")
        << QByteArrayList{R"({"getlibraries":[[1,"Films","Video"],[2,"Songs","AUDIO"],[3,"Pics","photo"]]})"}
        << QVariantMap{{"content.videoLibraries.length", 1},
                       {"content.videoLibraries.0.1", "Films"},
                       {"content.audioLibraries.length", 1},
                       {"content.audioLibraries.0.1", "Songs"}};
    // Each getlibraries frame rebuilds both lists, so the second frame also empties the video list
    // although it names no video library.
    QTest::newRow("libraries are replaced, not added")
        << QByteArrayList{R"({"getlibraries":[[1,"Films","video"]]})", R"({"getlibraries":[[2,"Songs","audio"]]})"}
        << QVariantMap{{"content.videoLibraries.length", 0}, {"content.audioLibraries.length", 1}};
    // The libraries read before the faulty entry are shown; the frame stops there.
    QTest::newRow("a library without a type stops the list there")
        << QByteArrayList{R"({"getlibraries":[[5,"Old","audio"]]})",
                          R"({"getlibraries":[[1,"Films","video"],[2,"Songs"],[3,"More","audio"]],"cumute":true})"}
        << QVariantMap{
               {"content.videoLibraries.length", 1}, {"content.audioLibraries.length", 0}, {"data.muted", false}};

    // sessionend moves a user who is not an admin to another route. The end time arrives as
    // seconds since the epoch and is read back as a QDateTime.
    QTest::newRow("session end moves a user out")
        << QByteArrayList{sessionEnd}
        << QVariantMap{{"nav.currentRoute", "/endsession"},
                       {"admin.sessionEnded", true},
                       {"admin.sessionOn", true},
                       {"admin.sessionTimeShown", true},
                       {"admin.sessionEndTime", QDateTime::fromSecsSinceEpoch(1700000000)}};
    // The same state with sessionend false undoes the move, so the route follows the change in
    // both directions.
    QTest::newRow("session resumed brings the user back")
        << QByteArrayList{sessionEnd, sessionOn}
        << QVariantMap{
               {"nav.currentRoute", "/tuneloft"}, {"admin.sessionEnded", false}, {"admin.sessionTimeShown", false}};
    // chkadmin is handled before sessioninfo whatever the frame's order.
    QTest::newRow("session end leaves an admin in place")
        << QByteArrayList{R"({"sessioninfo":{"onoff":false,"sessionofftime":0,"showhide":false,"sessionend":true},"chkadmin":true})"}
        << QVariantMap{{"nav.currentRoute", "/tuneloft"}, {"admin.sessionEnded", true}, {"adminAccess.granted", true}};
    // The record's fields are applied one by one: onoff is read before the bad time and stays,
    // while sessionend comes after it and is not read, so the user is not moved.
    QTest::newRow("session time must be an integer")
        << QByteArrayList{R"({"sessioninfo":{"onoff":true,"sessionofftime":1.5,"showhide":true,"sessionend":true}})"}
        << QVariantMap{{"admin.sessionOn", true}, {"admin.sessionEnded", false}, {"nav.currentRoute", "/tuneloft"}};

    // servermessage is first in the key order, so the logout callback runs before cumute. The
    // muted flag shows that the logout does not stop the rest of the frame.
    QTest::newRow("serveroff logs out and goes on") << QByteArrayList{R"({"cumute":true,"servermessage":"serveroff"})"}
                                                    << QVariantMap{{"logouts", 1}, {"data.muted", true}};
    QTest::newRow("other server texts do nothing")
        << QByteArrayList{R"({"servermessage":"hello"})"} << QVariantMap{{"logouts", 0}};

    // The first frame inserts one row and the second adds two in a single insert, which makes 3
    // rows from 2 rowsInserted signals. The page number of the first answer stays, as the second
    // one carries none.
    QTest::newRow("getytmoredata appends")
        << QByteArrayList{R"({"getytdata":{"result":[{"url":"a"}],"hasmore":true,"page":1}})",
                          R"({"getytmoredata":{"result":[{"url":"b"},{"url":"c"}],"hasmore":false}})"}
        << QVariantMap{{"yt.results.length", 3},
                       {"yt.results.2.url", "c"},
                       {"yt.hasMore", false},
                       {"yt.searchInfo.page", 1},
                       {"notified.yt.results.rowsInserted", 2},
                       {"notified.yt.results.dataChanged", 0}};
    // The first answer has no result list, so there is nothing to append to. The second frame is
    // then ignored as a whole: its hasmore of false does not replace the true from the first.
    QTest::newRow("getytmoredata needs a result list")
        << QByteArrayList{R"({"getytdata":{"hasmore":true}})", R"({"getytmoredata":{"result":[1],"hasmore":false}})"}
        << QVariantMap{{"yt.hasMore", true}, {"yt.results.length", 0}};
    QTest::newRow("download queue") << QByteArrayList{R"({"ytdownloadlist":{"isadmin":true,"pending":[{"url":"u"}]}})"}
                                    << QVariantMap{{"yt.downloadList.isadmin", true},
                                                   {"yt.downloadList.items.pending.0.url", "u"}};

    // Differs from playlist in the title of the second entry alone, so exactly one row has
    // something to redraw.
    QByteArray renamed = playlist;
    renamed.replace(R"("title":"B")", R"("title":"B2")");
    // Positions from 0.5 to 9.5. They are written with a fraction because an integer position
    // would be a type error.
    QByteArrayList tenPositions;
    for (int i = 0; i < 10; ++i)
        tenPositions << R"({"positionchanged":)" + QByteArray::number(i) + ".5}";

    // One frame sets the index in two controllers, and both must agree. The two entries arrive in
    // one insert rather than a model reset, which would make the views rebuild everything.
    QTest::newRow("current playlist") << QByteArrayList{playlist}
                                      << QVariantMap{{"data.currentIndex", 1},
                                                     {"playlist.currentIndex", 1},
                                                     {"playlist.count", 2},
                                                     {"notified.playlist.rowsInserted", 1},
                                                     {"notified.playlist.currentIndexChanged", 1},
                                                     {"notified.playlist.modelReset", 0}};
    // The file id is text where a number is required. The old entries are removed as well, so the
    // list cannot show entries that no longer match the server. cumute comes later in the key
    // order and is not applied.
    QTest::newRow("a bad entry empties the playlist")
        << QByteArrayList{playlist,
                          R"({"getplaylistitems":{"currentIndex":0,"items":[{"fileid":"9","filepath":"x","title":"y"}]},"cumute":true})"}
        << QVariantMap{{"playlist.count", 0},
                       {"data.currentIndex", 0},
                       {"data.muted", false},
                       {"notified.playlist.rowsRemoved", 1}};
    // The counts are those of a single frame: the second copy is compared with the rows already
    // there, finds no difference and sends nothing.
    QTest::newRow("the same playlist again touches no row")
        << QByteArrayList{playlist, playlist}
        << QVariantMap{{"notified.playlist.rowsInserted", 1},
                       {"notified.playlist.dataChanged", 0},
                       {"notified.playlist.currentIndexChanged", 1}};
    // The changed row is updated in place, with one dataChanged and no removal or reset.
    QTest::newRow("a renamed entry redraws its row") << QByteArrayList{playlist, renamed}
                                                     << QVariantMap{{"playlist.count", 2},
                                                                    {"notified.playlist.dataChanged", 1},
                                                                    {"notified.playlist.rowsRemoved", 0},
                                                                    {"notified.playlist.modelReset", 0}};
    // Position reports come in often, so they must not cause work in the playlist's views. The
    // counts stay those of the one playlist frame.
    QTest::newRow("positions never touch the playlist") << (QByteArrayList{playlist} + tenPositions)
                                                        << QVariantMap{{"data.position", 9.5},
                                                                       {"notified.playlist.dataChanged", 0},
                                                                       {"notified.playlist.rowsInserted", 1},
                                                                       {"notified.playlist.currentIndexChanged", 1},
                                                                       {"notified.playlist.layoutChanged", 0},
                                                                       {"notified.playlist.modelReset", 0}};
    // The index moves the marker; no row is rebuilt for it.
    QTest::newRow("currentIndex key") << QByteArrayList{playlist, R"({"currentIndex":4})"}
                                      << QVariantMap{{"data.currentIndex", 4},
                                                     {"playlist.currentIndex", 4},
                                                     {"notified.playlist.currentIndexChanged", 2},
                                                     {"notified.playlist.dataChanged", 0}};

    // The current page is computed as 12 / 6 + 1 = 3. The total is accepted as the real number 4.0
    // and read back as 4.
    QTest::newRow("library page")
        << QByteArrayList{R"({"getlibraryitemsv207":{"items":[[1,"a"],[2,"b"]],"limitpageindex":12,"pagesize":6,"totalpage":4.0}})"}
        << QVariantMap{{"content.libraryPage.currentPage", 3},
                       {"content.libraryPage.totalPages", 4},
                       {"content.libraryPage.1.1", "b"}};
    // Here the page number is taken from the frame, not computed: the start index is 0 and the
    // page is still 2.
    QTest::newRow("artist page") << QByteArrayList{R"({"artists":{"limitpageindex":0,"currentpage":2,"totalpage":5,
            "artists":[{"artist_id":4,"artist_name":"X","artist_photo":0,"libid":3}]}})"}
                                 << QVariantMap{{"artists.artistPage.currentPage", 2},
                                                {"artists.artistPage.totalPages", 5},
                                                {"artists.artistPage.0.artist_name", "X"}};

    // The list holds three entries: the list of bands, the tempo and the key.
    const QByteArray eq = "{\"geteq\":[" + bands + ",14.0,9.0]}";
    // Sent twice with one notification expected, as an equal model is not announced again.
    QTest::newRow("equalizer") << QByteArrayList{eq, eq}
                               << QVariantMap{{"equalizer.model.bandValues.17", 17.5},
                                              {"equalizer.model.tempo", 14.0},
                                              {"equalizer.model.key", 9.0},
                                              {"notified.equalizer.modelChanged", 1}};
    // Bands given as integers are refused before anything is stored, so the default first band of
    // 1.1 and tempo of 12.0 remain and no change is announced.
    QTest::newRow("equalizer bands must be reals") << QByteArrayList{R"({"geteq":[[1,2,3],14.0,9.0]})"}
                                                   << QVariantMap{{"equalizer.model.bandValues.0", 1.1},
                                                                  {"equalizer.model.tempo", 12.0},
                                                                  {"notified.equalizer.modelChanged", 0}};
    // A list that is too short is not taken in part; the default 18 bands stay.
    QTest::newRow("short equalizer list")
        << QByteArrayList{R"({"geteq":[[1.0]]})"} << QVariantMap{{"equalizer.model.bandValues.length", 18}};

    // The same presets are sent twice below, so a repeat must not count as a change.
    const QByteArray emoji = R"({"getemojimsg":{"emoji":[[7,"x","AAAA"]],"message":[[1,"Hi"]]}})";
    QTest::newRow("emoji presets") << QByteArrayList{emoji, emoji}
                                   << QVariantMap{{"emoji.model.emoji.0.0", 7},
                                                  {"emoji.model.message.0.1", "Hi"},
                                                  {"notified.emoji.modelChanged", 1}};
    const QByteArray flyingText = R"({"flytxt":{"isShow":true,"animation":false,"random_color":true,
            "templates":[{"name":"a","text":"b","isShow":true}]}})";
    // The four fields are applied from one frame but announced with one signal, and the repeated
    // frame adds none.
    QTest::newRow("flying text") << QByteArrayList{flyingText, flyingText}
                                 << QVariantMap{{"admin.flyingText.isShow", true},
                                                {"admin.flyingText.random_color", true},
                                                {"admin.flyingText.templates.0.name", "a"},
                                                {"notified.admin.flyingTextChanged", 1}};
    // The flags read before the bad templates show; the session state after it is not read.
    QTest::newRow("flying text with bad templates")
        << QByteArrayList{R"({"flytxt":{"isShow":true,"animation":true,"random_color":false,"templates":5},
            "sessioninfo":{"onoff":true,"sessionofftime":0,"showhide":true,"sessionend":false}})"}
        << QVariantMap{{"admin.flyingText.isShow", true},
                       {"admin.flyingText.animation", true},
                       {"admin.flyingText.templates.length", 0},
                       {"admin.sessionOn", false},
                       {"notified.admin.flyingTextChanged", 1}};

    // Each alone, with no other frame after it, tells the views that watch it.
    const QByteArray gas = R"({"gas":{"tv":true,"ar":false}})";
    QTest::newRow("gas notifies once") << QByteArrayList{
        gas, gas} << QVariantMap{{"data.featureMap.tv", true}, {"notified.data.featureMapChanged", 1}};
    // tv is missing from the second map and must be gone, not kept from the first; read() returns
    // an invalid QVariant for it. The two maps differ, so there are two signals.
    QTest::newRow("gas replaces the map") << QByteArrayList{gas, R"({"gas":{"cs":true}})"}
                                          << QVariantMap{{"data.featureMap.tv", QVariant()},
                                                         {"data.featureMap.cs", true},
                                                         {"notified.data.featureMapChanged", 2}};
    QTest::newRow("chkadmin notifies once")
        << QByteArrayList{R"({"chkadmin":true})", R"({"chkadmin":true})"}
        << QVariantMap{{"adminAccess.granted", true}, {"notified.adminAccess.grantedChanged", 1}};
    // Granting and withdrawing are both changes, hence two signals. Admin rights can be taken back
    // while the connection lasts.
    QTest::newRow("chkadmin withdrawn") << QByteArrayList{R"({"chkadmin":true})", R"({"chkadmin":false})"}
                                        << QVariantMap{{"adminAccess.granted", false},
                                                       {"notified.adminAccess.grantedChanged", 2}};
    // Folders and files go into one list of entries: one folder and no files give a length of 1.
    QTest::newRow("file listings") << QByteArrayList{R"({"getuserfiles":{"root":"a/b","dirs":["c"],"files":[]},
            "getnetworkfiles":{"root":"/share","filelist":[{"name":"f","type":"dir"}]}})"}
                                   << QVariantMap{{"files.folder.root", "a/b"},
                                                  {"files.folder.entries.length", 1},
                                                  {"drive.folder.root", "/share"},
                                                  {"drive.folder.entries.length", 1}};
    // The items of a collection are wrapped in an object whose member has the same name as the
    // key, so they sit one level deeper than the favourites.
    QTest::newRow("collections and favourites")
        << QByteArrayList{R"({"getplaylistcollection":[{"filename":"Party"}],
            "getcollectionitems":{"getcollectionitems":[["T","L"]]},"getfavoriteitems":[[1]],"gas":{"ar":true}})"}
        << QVariantMap{{"content.playlistCollections.0.filename", "Party"},
                       {"content.collectionItems.0.1", "L"},
                       {"content.favorites.length", 1},
                       {"data.featureMap.ar", true},
                       {"notified.content.playlistCollections.rowsInserted", 1}};
    const QByteArray collections = R"({"getplaylistcollection":[{"filename":"Party"},{"filename":"Quiet"}]})";
    // The first frame inserts two rows at once, the second changes nothing, and the third removes
    // just "Quiet". The row that remains is not redrawn.
    QTest::newRow("collections update in place")
        << QByteArrayList{collections, collections, R"({"getplaylistcollection":[{"filename":"Party"}]})"}
        << QVariantMap{{"content.playlistCollections.length", 1},
                       {"notified.content.playlistCollections.rowsInserted", 1},
                       {"notified.content.playlistCollections.rowsRemoved", 1},
                       {"notified.content.playlistCollections.dataChanged", 0}};
}

// Spies must exist before the first frame, so the map is walked twice: once to start them and
// once, after the frames, to compare.
void TestDispatcher::frames()
{
    QFETCH(QByteArrayList, frames);
    QFETCH(QVariantMap, expect);
    for (auto it = expect.cbegin(); it != expect.cend(); ++it) {
        // The prefix "notified." is 9 characters long; what remains is the path that read() uses
        // to find the spy.
        if (it.key().startsWith(QLatin1String("notified.")))
            watch(it.key().mid(9));
    }
    // A failed check inside watch() leaves that function but not this one, so the failure is asked
    // for here before any frame is sent.
    if (QTest::currentTestFailed())
        return;
    dispatchAll(frames);
    for (auto it = expect.cbegin(); it != expect.cend(); ++it) {
        const QVariant actual = read(it.key());
        // QVariant compares numbers of different types by value. Two invalid variants are equal,
        // so an expected QVariant() means that the value must be absent.
        if (actual != it.value())
            QFAIL(qPrintable(
                QStringLiteral("%1: got %2, expected %3").arg(it.key(), actual.toString(), it.value().toString())));
    }
}

// Frames that change nothing; each is reported once and the next frame still works.
// "s3cr3t" stands for a key the frame may carry: it must not reach the log.
void TestDispatcher::garbage_data()
{
    QTest::addColumn<QByteArray>("frame");

    QTest::newRow("not JSON") << QByteArray(R"({"chkadmin": s3cr3t)");
    QTest::newRow("unterminated string") << QByteArray(R"({"flytxt":"s3cr3t)");
    // The object itself is valid and complete, yet its volume must not be applied: what follows it
    // makes the whole frame unreadable.
    QTest::newRow("trailing bytes") << QByteArray(R"({"cuvol":50.0} s3cr3t)");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("array") << QByteArray(R"([{"cuvol":50.0,"k":"s3cr3t"}])");
    QTest::newRow("scalar") << QByteArray("\"s3cr3t\"");
    QTest::newRow("null") << QByteArray("null");
    // Deeper than the 256 levels that hugeFrames_data() shows to be accepted.
    QTest::newRow("300-deep nesting") << nestedLists(300);
    // cuvol comes before kb in the key order and is valid here. That it stays at 0 shows that a
    // frame is decoded as a whole before any key is applied.
    QTest::newRow("deep inside a valid key") << QByteArray("{\"cuvol\":50.0,\"kb\":" + nestedLists(300) + "}");
    QTest::newRow("deep objects") << QByteArray(300, '{');
    // cuvol is valid and comes before curepeat, so the bad bytes must refuse the whole frame, not
    // just the text they stand in.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"curepeat\":\"s3cr3t\xff\xfe\",\"cuvol\":50.0}");
    // The raw string passes the escape on as written, so it is the JSON reader that meets half of
    // a surrogate pair.
    QTest::newRow("lone surrogate escape") << QByteArray(R"({"curepeat":"\ud800 s3cr3t"})");
    QTest::newRow("null value") << QByteArray(R"({"cuvol":null,"k":"s3cr3t"})");
    QTest::newRow("wrong type") << QByteArray(R"({"cuvol":"50","k":"s3cr3t"})");
    // A well-formed number, but beyond the range of a double, so it must not turn into an infinite
    // volume.
    QTest::newRow("huge number") << QByteArray(R"({"cuvol":1e999})");
    // The length is given because the text holds NUL bytes, and a QByteArray made from the bare
    // pointer would end at the first one. The 15 bytes run up to and including the closing brace.
    QTest::newRow("NUL bytes") << QByteArray("{\"cuvol\":5\0\0.0}", 15);
}

void TestDispatcher::garbage()
{
    QFETCH(QByteArray, frame);
    auto *data = m_registry->find<PlayerStateController>();
    g_messages.clear();
    // Installed around the one dispatch and taken out before the checks, so that messages from
    // QtTest and from the later frame are not caught.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    m_dispatcher->dispatch(frame);
    qInstallMessageHandler(previous);

    // The values a new controller starts with, one for each key the bad frames try to set.
    QCOMPARE(data->volumePercent(), 0);
    QCOMPARE(data->repeatMode(), QStringLiteral("None"));
    QCOMPARE(data->keyboardLayouts()->rowCount(), 0);
    // Exactly one report: none would hide the bad frame, and several would let a single frame fill
    // the log.
    QCOMPARE(g_messages.size(), 1);
    QVERIFY2(!g_messages.first().contains(QLatin1String("s3cr3t")), qPrintable(g_messages.first()));

    // The same dispatcher must still take a good frame, so a refused one leaves nothing half done
    // behind.
    m_dispatcher->dispatch(R"({"cuvol":50.0})");
    QCOMPARE(data->volumePercent(), 50);
}

void TestDispatcher::hugeFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("layouts");

    // The loops below stop at the first entry that reaches this size, so the frames end slightly
    // above it.
    const int target = 16 * 1024 * 1024;
    QByteArray list = "{\"kb\":[";
    while (list.size() < target)
        list += "[\"q\",\"w\",\"e\",\"r\",\"t\",\"y\"],";
    // Drops the comma after the last entry, which JSON does not allow.
    list.chop(1);
    list += "]}";
    // Each layout opens one bracket and the outer list opens one more, so the brackets less one
    // are the rows expected.
    QTest::newRow("16 MB list") << list << int(std::count(list.cbegin(), list.cend(), '[')) - 1;

    // A million members in one object: inserting each with a duplicate check would be quadratic.
    QByteArray object = "{";
    for (int i = 0; object.size() < target; ++i)
        object += "\"k" + QByteArray::number(i) + "\":0,";
    // kb comes after all the unknown members, so finding it means the reader got through the whole
    // object.
    object += "\"kb\":[[1]]}";
    QTest::newRow("16 MB of unknown keys") << object << 1;

    // The object is level 1 and the 255 lists make 256. The outermost list has a single element,
    // hence one layout.
    QTest::newRow("256 levels are accepted") << QByteArray("{\"kb\":" + nestedLists(255) + "}") << 1;
}

void TestDispatcher::hugeFrames()
{
    QFETCH(QByteArray, frame);
    // A quadratic step would run far past the test's time limit; how fast a large frame is
    // taken is the frame benchmark's to measure, not a timed check that fails on a busy machine.
    m_dispatcher->dispatch(frame);
    QTEST(m_registry->find<PlayerStateController>()->keyboardLayouts()->rowCount(), "layouts");
}

// A library page is applied field by field in this order: items, start index, page size,
// current page (computed), total pages. A bad field stops there (and the frame with it:
// "audiotracks" comes later in the table); the fields before it keep their new values.
void TestDispatcher::libraryPage_data()
{
    // The columns after typeError are the model's values once the page was applied; after a bad
    // field they mix new values with the defaults of a new model, which are page 1 and zeros.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("typeError");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("currentPage");
    QTest::addColumn<int>("totalPages");

    // With no items the current page is 0, not the 0 / 6 + 1 = 1 that the formula would give.
    QTest::newRow("no items: page 0") << QByteArray(R"({"items":[],"limitpageindex":0,"pagesize":6,"totalpage":0})")
                                      << false << 0 << 0 << 6 << 0 << 0;
    QTest::newRow("first page") << QByteArray(R"({"items":[1],"limitpageindex":0,"pagesize":6,"totalpage":3})") << false
                                << 1 << 0 << 6 << 1 << 3;
    QTest::newRow("start 12 of 6: page 3")
        << QByteArray(R"({"items":[1,2],"limitpageindex":12,"pagesize":6,"totalpage":4})") << false << 2 << 12 << 6 << 3
        << 4;
    // 9 / 6 + 1 is 2.5 and the total is 2.5 as well; both become 3. Rounding halves to the even
    // number would give 2.
    QTest::newRow("half page rounds away from zero")
        << QByteArray(R"({"items":[1],"limitpageindex":9,"pagesize":6,"totalpage":2.5})") << false << 1 << 9 << 6 << 3
        << 3;
    // A size of 0 skips the division, and the page is 1 whatever the start index.
    QTest::newRow("page size 0 does not divide")
        << QByteArray(R"({"items":[1],"limitpageindex":5,"pagesize":0,"totalpage":1})") << false << 1 << 5 << 0 << 1
        << 1;
    // The items and the start index of 12 are in place. The text stops the rest, so the size stays
    // 0, the page is not computed and keeps its 1, and the total stays 0.
    QTest::newRow("text page size stops after the start index")
        << QByteArray(R"({"items":[1,2,3],"limitpageindex":12,"pagesize":"6","totalpage":9})") << true << 3 << 12 << 0
        << 1 << 0;
    // 12.0 is a real number and does not pass for an integer, so the page stops right after its
    // items.
    QTest::newRow("real start index stops after the items")
        << QByteArray(R"({"items":[1],"limitpageindex":12.0,"pagesize":6,"totalpage":9})") << true << 1 << 0 << 0 << 1
        << 0;
    // The page number, 6 / 6 + 1 = 2, is computed before the total is read, so it is new while the
    // total is still 0.
    QTest::newRow("null total stops at the end")
        << QByteArray(R"({"items":[1],"limitpageindex":6,"pagesize":6,"totalpage":null})") << true << 1 << 6 << 6 << 2
        << 0;
    QTest::newRow("items not a list change nothing")
        << QByteArray(R"({"items":{},"limitpageindex":6,"pagesize":6,"totalpage":2})") << true << 0 << 0 << 0 << 1 << 0;
}

void TestDispatcher::libraryPage()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, typeError);
    // audiotracks is written first but applied after the page, so it shows whether the frame got
    // past it.
    m_dispatcher->dispatch(R"({"audiotracks":4,"getlibraryitemsv207":)" + page + "}");
    const PagedListModel *model = m_registry->find<LibraryContentController>()->libraryPage();
    // A track count other than 4 means that the key was not reached, which is how a type error
    // shows from outside.
    QCOMPARE(m_registry->find<PlayerStateController>()->audioTrackCount() != 4, typeError);
    QTEST(model->rowCount(), "items");
    QTEST(model->startIndex(), "start");
    QTEST(model->pageSize(), "size");
    QTEST(model->currentPage(), "currentPage");
    QTEST(model->totalPages(), "totalPages");
}

// Playlist entries are typed strictly; a bad one leaves no playlist (never the old one) and
// stops the frame ("cumute" comes later in the table).
void TestDispatcher::playlistEntries_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<bool>("typeError");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("two entries") << QByteArray(
        R"([{"fileid":7,"filepath":"D:\\m\\a.mp3","title":"A"},{"fileid":8,"filepath":"/m/b.ogg","title":"B"}])")
                                 << false << QStringList{"A", "B"};
    QTest::newRow("empty") << QByteArray("[]") << false << QStringList{};
    // The first entry is valid and is dropped as well: a list is taken whole or not at all.
    QTest::newRow("text file id empties the playlist")
        << QByteArray(R"([{"fileid":7,"filepath":"a","title":"A"},{"fileid":"8","filepath":"b","title":"B"}])") << true
        << QStringList{};
    // File ids must be integers, so even 7.0, which has no fractional part, is refused.
    QTest::newRow("real file id") << QByteArray(R"([{"fileid":7.0,"filepath":"a","title":"A"}])") << true
                                  << QStringList{};
    QTest::newRow("missing title") << QByteArray(R"([{"fileid":7,"filepath":"a"}])") << true << QStringList{};
    QTest::newRow("not a list") << QByteArray(R"({"fileid":7})") << true << QStringList{};
}

void TestDispatcher::playlistEntries()
{
    QFETCH(QByteArray, entries);
    QFETCH(bool, typeError);
    QFETCH(QStringList, titles);

    PlaylistModel *model = m_registry->find<PlaylistModel>();
    // Watches the model for as long as this function runs and fails the test if its signals or
    // indexes contradict each other while rows come and go.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A playlist is already there: a bad one must not leave it behind.
    m_dispatcher->dispatch(
        R"({"getplaylistitems":{"currentIndex":0,"items":[{"fileid":1,"filepath":"old","title":"Old"}]}})");
    // Makes sure that there is an old entry to lose; without it the rows for bad lists would pass
    // on a model that was empty all along.
    QCOMPARE(model->rowCount(), 1);

    m_dispatcher->dispatch(R"({"cumute":true,"getplaylistitems":{"currentIndex":0,"items":)" + entries + "}}");
    // The frame asks for muted to be true after the playlist, so a false here means that the
    // playlist stopped it.
    QCOMPARE(!m_registry->find<PlayerStateController>()->muted(), typeError);
    QStringList got;
    for (int row = 0; row < model->rowCount(); ++row)
        got << model->data(model->index(row), PlaylistModel::TitleRole).toString();
    QCOMPARE(got, titles);
    QCOMPARE(model->count(), titles.size());
    // The one row with titles is "two entries", so its first entry can be checked against fixed
    // values.
    if (!titles.isEmpty()) {
        QCOMPARE(model->data(model->index(0), PlaylistModel::FileIdRole).toLongLong(), 7);
        // The doubled backslashes are escapes both in the JSON and in this literal; the path
        // itself has single ones.
        QCOMPARE(model->get(0).filepath, QStringLiteral("D:\\m\\a.mp3"));
    }
}

// Keys a feature adds run after every built-in key, in the order they were added, whatever
// the frame's order; their values are read as the setter takes them, and a wrong type stops the
// frame as with a built-in key. Frames past kBackgroundDecodeBytes are decoded on the worker.
void TestDispatcher::addedKeys_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QStringList>("calls");

    // The frame lists the keys in the reverse of the order in which addedKeys() adds them.
    // 4294967296 is 2^32, too large for an int, and must arrive whole in the qint64 setter.
    QTest::newRow("each scalar, in the order added")
        << QByteArray(R"({"sleeplabel":"nap","sleepon":true,"sleepvolume":0.5,"sleepends":4294967296,"sleepleft":5})")
        << QStringList{"left=5", "ends=4294967296", "volume=0.5", "on=1", "label=nap"};
    // probe is written first but sees muted already set, as cumute is built in and therefore runs
    // earlier.
    QTest::newRow("after the built-in keys")
        << QByteArray(R"({"probe":0,"cumute":true})") << QStringList{"probe muted=1"};
    QTest::newRow("a record") << QByteArray(R"({"sleepinfo":{"label":"nap","minutes":3}})")
                              << QStringList{"info=3 nap"};
    QTest::newRow("the first of repeated keys")
        << QByteArray(R"({"sleepleft":1,"sleepleft":2})") << QStringList{"left=1"};
    QTest::newRow("unknown keys are skipped") << QByteArray(R"({"sleepy":1,"sleepleft":1})") << QStringList{"left=1"};
    // sleepleft was added before sleepvolume and is applied; sleeplabel was added after it and is
    // not reached.
    QTest::newRow("an integer where a real is expected stops the frame")
        << QByteArray(R"({"sleepleft":5,"sleepvolume":1,"sleeplabel":"x"})") << QStringList{"left=5"};
    // The value does not fit the int setter. It is refused, not cut down to its lower 32 bits,
    // which would be 0; probe stays silent because the frame stops.
    QTest::newRow("past int stops the frame") << QByteArray(R"({"sleepleft":4294967296,"probe":0})") << QStringList{};
    QTest::newRow("text for a boolean stops the frame")
        << QByteArray(R"({"sleepon":"true","probe":0})") << QStringList{};
    // The setter is not called with a half-read record: minutes is text, so no SleepInfo exists to
    // pass on.
    QTest::newRow("a wrong field stops the record and the frame")
        << QByteArray(R"({"sleepinfo":{"minutes":"3","label":"nap"},"probe":0})") << QStringList{};
    // cuvol is built in and so is handled before sleepleft, and its error ends the frame before
    // any added key has its turn.
    QTest::newRow("a wrong built-in key stops the added ones")
        << QByteArray(R"({"sleepleft":5,"cuvol":"x"})") << QStringList{};
    // The filler alone is kBackgroundDecodeBytes long, so with the rest of the text the frame is
    // over the limit. Its key is unknown and has no other effect. The result must be the same as
    // for a small frame.
    QTest::newRow("decoded on the worker") << QByteArray(R"({"sleepleft":7,"cumute":true,"probe":0,"filler":")"
                                                         + QByteArray(kBackgroundDecodeBytes, 'x') + R"("})")
                                           << QStringList{"left=7", "probe muted=1"};
}

void TestDispatcher::addedKeys()
{
    QFETCH(QByteArray, frame);
    // The handlers below keep this object's address, so no frame may reach the dispatcher once the
    // function has returned; cleanup() destroys the dispatcher next.
    SleepTimer sleep;
    auto *data = m_registry->find<PlayerStateController>();
    ServerMessageDispatcher &d = *m_dispatcher;
    // The order of these calls is the order of the expected results. Each setter's parameter type
    // selects the reader for its value.
    d.onKey("sleepleft", &sleep, &SleepTimer::setMinutesLeft);
    d.onKey("sleepends", &sleep, &SleepTimer::setEndsAt);
    d.onKey("sleepvolume", &sleep, &SleepTimer::setVolume);
    d.onKey("sleepon", &sleep, &SleepTimer::setOn);
    d.onKey("sleeplabel", &sleep, &SleepTimer::setLabel);
    // A record has no built-in reader, so the function that reads it is passed along with the
    // setter.
    d.onKey("sleepinfo", &SleepInfo::read, &sleep, &SleepTimer::setInfo);
    // What a built-in key left behind, seen when this key is applied.
    d.onKey("probe", [&sleep, data](const wire::Value &) -> ServerMessageDispatcher::Apply {
        // muted() is asked in the returned function, which runs when the key is applied. Asked in
        // the outer one, which handles the raw value, it could give the state from before the
        // built-in keys took effect.
        return [&sleep, data] { sleep.calls << QStringLiteral("probe muted=%1").arg(int(data->muted())); };
    });

    // receive() may hand a large frame to the worker, in which case the result is not there when
    // it returns. QTRY_COMPARE keeps the event loop running until nothing is pending.
    d.receive(frame);
    QTRY_COMPARE(d.pending(), 0);
    QTEST(sleep.calls, "calls");
}

void TestDispatcher::addedKeyAlreadyHandled()
{
    SleepTimer sleep;
    m_dispatcher->onKey("sleepleft", &sleep, &SleepTimer::setMinutesLeft);
    // The expected warning has to be announced before the call that causes it. QtTest also fails
    // the test if the message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "server key cuvol is handled already; the new handler is not used");
    m_dispatcher->onKey("cuvol", &sleep, &SleepTimer::setVolume);
    QTest::ignoreMessage(QtWarningMsg, "server key sleepleft is handled already; the new handler is not used");
    // The rule holds for added keys as well: the first handler of sleepleft stays, so the value
    // will arrive through setMinutesLeft.
    m_dispatcher->onKey("sleepleft", &sleep, &SleepTimer::setEndsAt);

    m_dispatcher->dispatch(R"({"cuvol":50.0,"sleepleft":3})");
    QCOMPARE(m_registry->find<PlayerStateController>()->volumePercent(), 50);
    // One entry shows both refusals: setVolume and setEndsAt would each have added a line of their
    // own.
    QCOMPARE(sleep.calls, QStringList{"left=3"});
}

// The features register their keys in any order; the ranks give the one order in which a frame's
// keys are applied (later keys read what earlier ones wrote: the admin flag before the session
// state, the duration before the position). A rank taken twice is refused, never shuffled.
void TestDispatcher::keysHandledInOneOrder()
{
    // Turns the dispatcher's keys into a QStringList, so that a mismatch is reported by QCOMPARE
    // with readable names.
    const auto order = [](const ServerMessageDispatcher &d) {
        QStringList names;
        for (const std::string &k : d.keyOrder())
            names << QString::fromStdString(k);
        return names;
    };
    // The other tests in this class lean on this sequence, for example on cuvol before kb and on
    // the playlist before cumute. Moving a key here changes which keys a type error cuts off.
    const QStringList expected{
        "servermessage",
        "chkadmin",
        "flytxt",
        "sessioninfo",
        "gas",
        "getplaylistitems",
        "getlibraries",
        "artists",
        "getlibraryitemsv207",
        "audiotracks",
        "cuvol",
        "cumute",
        "curepeat",
        "cuch",
        "cuat",
        "cuoriratio",
        "kb",
        "currentIndex",
        "playstatechanged",
        "durationchanged",
        "positionchanged",
        "duration",
        "getplaylistcollection",
        "getcollectionitems",
        "getfavoriteitems",
        "geteq",
        "getemojimsg",
        "getuserfiles",
        "getnetworkfiles",
        "gettvshowitems",
        "gettvshowfile",
        "getytdata",
        "getytmoredata",
        "ytdownloadlist",
    };
    QCOMPARE(order(*m_dispatcher), expected);

    // A second dispatcher wired with the features in reverse order reads the same order.
    ServerMessageDispatcher reversed;
    // A copy, as the reversal must not reorder the list that the rest of the program uses.
    std::vector<Feature> features(featureList().begin(), featureList().end());
    std::reverse(features.begin(), features.end());
    for (const Feature &f : features) {
        // A feature that handles no server key leaves this function unset, and calling it would
        // fail.
        if (f.serverKeys)
            f.serverKeys(reversed, *m_registry);
    }
    // The session keys do not come from the feature list and are added separately, here after the
    // others, although servermessage must still come out first. The logout callback is empty
    // because no frame is sent to this dispatcher.
    addSessionKeys(reversed, m_registry->find<PlayerFeatures>(), [] {});
    QCOMPARE(order(reversed), expected);

    SleepTimer sleep;
    QTest::ignoreMessage(QtWarningMsg, "server key sleepon asks for the rank of getplaylistitems; it is not used");
    // Rank 60 belongs to getplaylistitems, so this handler is dropped and sleepon stays an unknown
    // key.
    m_dispatcher->onKey(60, "sleepon", [&sleep](const wire::Value &) -> ServerMessageDispatcher::Apply {
        return [&sleep] { sleep.calls << QStringLiteral("on"); };
    });
    m_dispatcher->onKey(65, "sleepleft", [&sleep](const wire::Value &) -> ServerMessageDispatcher::Apply {
        return [&sleep] { sleep.calls << QStringLiteral("left"); };
    });
    // Rank 65 falls between getplaylistitems, at index 5, and getlibraries, so the new key takes
    // index 6 and pushes the rest back.
    QCOMPARE(order(*m_dispatcher).at(6), QStringLiteral("sleepleft"));
    // Holds the refused key, the accepted one and the key whose rank was asked for. The refused
    // one is skipped without stopping the frame.
    m_dispatcher->dispatch(R"({"sleepon":true,"sleepleft":1,"getplaylistitems":{"currentIndex":4,"items":[]}})");
    QCOMPARE(sleep.calls, QStringList{"left"});
    // The owner of rank 60 still works after the clash. The index of 4 is stored as sent, although
    // the list has no entries.
    QCOMPARE(m_registry->find<PlayerStateController>()->currentIndex(), 4);
}

// Creates a QCoreApplication without any GUI. addedKeys() needs its event loop to wait for frames
// decoded on the worker.
QTEST_GUILESS_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
