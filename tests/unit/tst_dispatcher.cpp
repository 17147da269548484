#include "controllers/AdminController.h"
#include "controllers/ArtistsController.h"
#include "controllers/EmojiMessageController.h"
#include "controllers/EqualizerController.h"
#include "controllers/FileUploadController.h"
#include "controllers/HomeTvShowController.h"
#include "controllers/MyStorageController.h"
#include "controllers/NetworkDriveController.h"
#include "controllers/ServerDataController.h"
#include "controllers/ServerMessageDispatcher.h"
#include "controllers/TabletMainController.h"
#include "controllers/YtController.h"
#include "core/Registry.h"
#include "routes/Navigator.h"

#include <QElapsedTimer>
#include <QMetaProperty>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tuneloft;

namespace {

QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    g_messages << msg;
}

// 'depth' nested lists around a 0.
QByteArray nestedLists(int depth)
{
    return QByteArray(depth, '[') + '0' + QByteArray(depth, ']');
}

} // namespace

// Frames go in, the controllers' properties are read back by path: "data.volumePercent",
// "yt.searchResults.result.1.url", "tv.channels.length".
class TestDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void frames_data();
    void frames();
    void garbage_data();
    void garbage();
    void hugeFrames_data();
    void hugeFrames();
    void playlistIndexKeyDoesNotNotify();

private:
    QVariant read(const QString &path) const;
    void dispatchAll(const QByteArrayList &frames);

    Registry *m_previous = nullptr;
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServerMessageDispatcher> m_dispatcher;
    QHash<QString, QObject *> m_roots;
    int m_logouts = 0;
};

void TestDispatcher::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestDispatcher::init()
{
    m_previous = &Registry::instance();
    m_registry = std::make_unique<Registry>();
    Registry::setInstance(m_registry.get());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Registry &r = *m_registry;
    r.put(new MyStorageController(m_dir->path(), CredentialStore::Backend::File));
    r.lazyPut<TabletMainController>();
    r.lazyPut<Navigator>();
    m_logouts = 0;
    // The dispatcher registers what it needs itself.
    m_dispatcher = std::make_unique<ServerMessageDispatcher>(r, [this] { ++m_logouts; });
    m_roots = {{"data", r.find<ServerDataController>()},     {"admin", r.find<AdminController>()},
               {"artists", r.find<ArtistsController>()},     {"equalizer", r.find<EqualizerController>()},
               {"emoji", r.find<EmojiMessageController>()},  {"files", r.find<FileUploadController>()},
               {"drive", r.find<NetworkDriveController>()},  {"tv", r.find<HomeTvShowController>()},
               {"yt", r.find<YtController>()},               {"tablet", r.find<TabletMainController>()},
               {"nav", r.find<Navigator>()},                 {"storage", r.find<MyStorageController>()}};
    for (auto *o : std::as_const(m_roots))
        QVERIFY(o);
}

void TestDispatcher::cleanup()
{
    m_dispatcher.reset();
    Registry::setInstance(m_previous);
    m_registry.reset();
    m_dir.reset();
}

QVariant TestDispatcher::read(const QString &path) const
{
    const QStringList parts = path.split(QLatin1Char('.'));
    if (parts.first() == QLatin1String("logouts"))
        return m_logouts;
    QVariant v = QVariant::fromValue(m_roots.value(parts.first()));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray seg = parts.at(i).toLatin1();
        const QMetaType type = v.metaType();
        if (type.flags() & QMetaType::PointerToQObject) {
            v = v.value<QObject *>()->property(seg.constData());
        } else if (type.flags() & QMetaType::IsGadget) {
            const QMetaObject *mo = type.metaObject();
            const int idx = mo->indexOfProperty(seg.constData());
            v = idx < 0 ? QVariant() : mo->property(idx).readOnGadget(v.constData());
        } else if (v.typeId() == QMetaType::QVariantMap) {
            v = v.toMap().value(parts.at(i));
        } else if (v.canConvert<QVariantList>()) {
            const QVariantList list = v.value<QVariantList>();
            bool isIndex = false;
            const int at = parts.at(i).toInt(&isIndex);
            v = seg == "length" ? QVariant(int(list.size())) : isIndex && at < list.size() ? list.at(at) : QVariant();
        } else {
            return QStringLiteral("<no %1 in %2>").arg(parts.at(i), path);
        }
    }
    return v;
}

void TestDispatcher::dispatchAll(const QByteArrayList &frames)
{
    for (const QByteArray &f : frames)
        m_dispatcher->dispatch(f);
}

void TestDispatcher::frames_data()
{
    QTest::addColumn<QByteArrayList>("frames");
    QTest::addColumn<QVariantMap>("expect");

    const QByteArray sessionEnd = R"({"sessioninfo":{"onoff":true,"sessionofftime":1700000000,"showhide":true,"sessionend":true}})";
    const QByteArray sessionOn = R"({"sessioninfo":{"onoff":true,"sessionofftime":1700000000,"showhide":false,"sessionend":false}})";
    const QByteArray playlist = R"({"getplaylistitems":{"currentIndex":1,"items":[
        {"fileid":7,"filepath":"C:\\m\\a.mp3","title":"A"},{"fileid":8,"filepath":"/m/b.ogg","title":"B"}]}})";
    QByteArray bands = "[";
    for (int i = 0; i < 18; ++i)
        bands += (i ? "," : "") + QByteArray::number(i) + ".5";
    bands += "]";

    QTest::newRow("cuvol real")
        << QByteArrayList{R"({"cuvol":37.5})"} << QVariantMap{{"data.volumePercent", 38}, {"data.volumeFraction", 0.375}};
    QTest::newRow("cuvol integer 0")
        << QByteArrayList{R"({"cuvol":0})"} << QVariantMap{{"data.volumePercent", 0}, {"data.volumeFraction", 0.0}};
    // The frame lists position first; the table order handles the duration first.
    QTest::newRow("duration and position in one frame")
        << QByteArrayList{R"({"positionchanged":30.0,"durationchanged":120.0})"}
        << QVariantMap{{"data.percent", 0.25}, {"data.duration", 120.0}, {"data.position", 30.0}, {"data.playState", "play"}};
    QTest::newRow("new item resets the position")
        << QByteArrayList{R"({"durationchanged":100.0,"positionchanged":80.0})", R"({"durationchanged":50.0})"}
        << QVariantMap{{"data.percent", 0.0}, {"data.duration", 50.0}, {"data.position", 0.0}};
    QTest::newRow("duration key keeps the position")
        << QByteArrayList{R"({"durationchanged":100.0,"positionchanged":80.0})", R"({"duration":50.0})"}
        << QVariantMap{{"data.percent", 1.0}, {"data.duration", 80.0}, {"data.position", 80.0}};
    QTest::newRow("integer position stops the frame")
        << QByteArrayList{R"({"curepeat":"All","positionchanged":30,"duration":100.0})"}
        << QVariantMap{{"data.repeatMode", "All"}, {"data.position", 0.0}, {"data.duration", 0.0}, {"data.playState", "stop"}};
    QTest::newRow("pause then position plays")
        << QByteArrayList{R"({"playstatechanged":"pause","positionchanged":5.0})"}
        << QVariantMap{{"data.playState", "play"}, {"data.position", 5.0}};
    QTest::newRow("pause alone") << QByteArrayList{R"({"playstatechanged":"pause"})"}
                                 << QVariantMap{{"data.playState", "pause"}};
    QTest::newRow("a type error keeps earlier keys")
        << QByteArrayList{R"({"kb":[["q"]],"cuch":5,"cumute":true})"}
        << QVariantMap{{"data.muted", true}, {"data.audioChannel", "s"}, {"data.keyboardLayouts.length", 0}};
    QTest::newRow("null counts as present and fails")
        << QByteArrayList{R"({"curepeat":"One","cumute":null})"} << QVariantMap{{"data.repeatMode", "None"}};
    QTest::newRow("sound keys") << QByteArrayList{R"({"audiotracks":3,"cuat":2,"cuch":"l","cumute":true,
        "curepeat":"All","cuoriratio":true,"kb":[["q","w"]],"unknown":{"x":1}})"}
                                << QVariantMap{{"data.audioTrackCount", 3}, {"data.currentAudioTrack", 2},
                                               {"data.audioChannel", "l"},  {"data.muted", true},
                                               {"data.repeatMode", "All"},  {"data.originalRatio", true},
                                               {"data.keyboardLayouts.0.1", "w"}};

    QTest::newRow("empty gettvshowfile keeps the files")
        << QByteArrayList{R"({"gettvshowfile":[{"filename":"list1","groupdata":[["News",3]]}]})",
                          R"({"gettvshowfile":[]})"}
        << QVariantMap{{"tv.channelFiles.length", 1}, {"tv.channelFiles.0.filename", "list1"}};
    QTest::newRow("channels leave the group list")
        << QByteArrayList{R"({"gettvshowitems":[["http://logo","News 24","udp://s"]]})"}
        << QVariantMap{{"tv.channels.0.1", "News 24"}, {"tv.groupListShown", false}};

    QTest::newRow("Video, AUDIO and photo libraries")
        << QByteArrayList{R"({"getlibraries":[[1,"Films","Video"],[2,"Songs","AUDIO"],[3,"Pics","photo"]]})"}
        << QVariantMap{{"data.videoLibraries.length", 1}, {"data.videoLibraries.0.1", "Films"},
                       {"data.audioLibraries.length", 1}, {"data.audioLibraries.0.1", "Songs"}};
    QTest::newRow("libraries are replaced, not added")
        << QByteArrayList{R"({"getlibraries":[[1,"Films","video"]]})", R"({"getlibraries":[[2,"Songs","audio"]]})"}
        << QVariantMap{{"data.videoLibraries.length", 0}, {"data.audioLibraries.length", 1}};

    QTest::newRow("session end moves a user out")
        << QByteArrayList{sessionEnd}
        << QVariantMap{{"nav.currentRoute", "/endsession"}, {"admin.sessionEnded", true},
                       {"admin.sessionOn", true}, {"admin.sessionTimeShown", true},
                       {"admin.sessionEndTime", QDateTime::fromSecsSinceEpoch(1700000000)}};
    QTest::newRow("session resumed brings the user back")
        << QByteArrayList{sessionEnd, sessionOn}
        << QVariantMap{{"nav.currentRoute", "/tuneloft"}, {"admin.sessionEnded", false}, {"admin.sessionTimeShown", false}};
    // chkadmin is handled before sessioninfo whatever the frame's order.
    QTest::newRow("session end leaves an admin in place")
        << QByteArrayList{R"({"sessioninfo":{"onoff":false,"sessionofftime":0,"showhide":false,"sessionend":true},"chkadmin":true})"}
        << QVariantMap{{"nav.currentRoute", "/tuneloft"}, {"admin.sessionEnded", true}, {"storage.settings.chkadmin", true}};
    QTest::newRow("session time must be an integer")
        << QByteArrayList{R"({"sessioninfo":{"onoff":true,"sessionofftime":1.5,"showhide":true,"sessionend":true}})"}
        << QVariantMap{{"admin.sessionOn", true}, {"admin.sessionEnded", false}, {"nav.currentRoute", "/tuneloft"}};

    QTest::newRow("serveroff logs out and goes on")
        << QByteArrayList{R"({"cumute":true,"servermessage":"serveroff"})"}
        << QVariantMap{{"logouts", 1}, {"data.muted", true}};
    QTest::newRow("other server texts do nothing")
        << QByteArrayList{R"({"servermessage":"hello"})"} << QVariantMap{{"logouts", 0}};

    QTest::newRow("getytmoredata appends")
        << QByteArrayList{R"({"getytdata":{"result":[{"url":"a"}],"hasmore":true,"page":1}})",
                          R"({"getytmoredata":{"result":[{"url":"b"},{"url":"c"}],"hasmore":false}})"}
        << QVariantMap{{"yt.searchResults.result.length", 3}, {"yt.searchResults.result.2.url", "c"},
                       {"yt.searchResults.hasmore", false}, {"yt.searchResults.items.page", 1}};
    QTest::newRow("getytmoredata needs a result list")
        << QByteArrayList{R"({"getytdata":{"hasmore":true}})", R"({"getytmoredata":{"result":[1],"hasmore":false}})"}
        << QVariantMap{{"yt.searchResults.hasmore", true}, {"yt.searchResults.result.length", 0}};
    QTest::newRow("download queue")
        << QByteArrayList{R"({"ytdownloadlist":{"isadmin":true,"pending":[{"url":"u"}]}})"}
        << QVariantMap{{"yt.downloadList.isadmin", true}, {"yt.downloadList.items.pending.0.url", "u"}};

    QTest::newRow("current playlist")
        << QByteArrayList{playlist}
        << QVariantMap{{"data.currentIndex", 1}, {"data.playlist.currentIndex", 1}, {"data.playlist.count", 2},
                       {"tablet.revision", 1}};
    QTest::newRow("a bad entry empties the playlist")
        << QByteArrayList{playlist, R"({"getplaylistitems":{"currentIndex":0,"items":[{"fileid":"9","filepath":"x","title":"y"}]},"cumute":true})"}
        << QVariantMap{{"data.playlist.count", 0}, {"data.currentIndex", 0}, {"data.muted", false}, {"tablet.revision", 1}};
    QTest::newRow("currentIndex key") << QByteArrayList{R"({"currentIndex":4})"}
                                      << QVariantMap{{"data.currentIndex", 4}, {"data.playlist.currentIndex", 4}};

    QTest::newRow("library page")
        << QByteArrayList{R"({"getlibraryitemsv207":{"items":[[1,"a"],[2,"b"]],"limitpageindex":12,"pagesize":6,"totalpage":4.0}})"}
        << QVariantMap{{"data.currentPage", 3}, {"data.totalPages", 4}, {"data.libraryItems.1.1", "b"}};
    QTest::newRow("artist page")
        << QByteArrayList{R"({"artists":{"limitpageindex":0,"currentpage":2,"totalpage":5,
            "artists":[{"artist_id":4,"artist_name":"X","artist_photo":0,"libid":3}]}})"}
        << QVariantMap{{"artists.currentpage", 2}, {"artists.totalpage", 5}, {"artists.artists.0.artist_name", "X"}};

    QTest::newRow("equalizer") << QByteArrayList{"{\"geteq\":[" + bands + ",14.0,9.0]}"}
                               << QVariantMap{{"equalizer.model.bandValues.17", 17.5}, {"equalizer.model.tempo", 14.0},
                                              {"equalizer.model.key", 9.0}};
    QTest::newRow("equalizer bands must be reals")
        << QByteArrayList{R"({"geteq":[[1,2,3],14.0,9.0]})"}
        << QVariantMap{{"equalizer.model.bandValues.0", 1.1}, {"equalizer.model.tempo", 12.0}};
    QTest::newRow("short equalizer list")
        << QByteArrayList{R"({"geteq":[[1.0]]})"} << QVariantMap{{"equalizer.model.bandValues.length", 18}};

    QTest::newRow("emoji presets")
        << QByteArrayList{R"({"getemojimsg":{"emoji":[[7,"x","AAAA"]],"message":[[1,"Hi"]]}})"}
        << QVariantMap{{"emoji.model.emoji.0.0", 7}, {"emoji.model.message.0.1", "Hi"}};
    QTest::newRow("flying text")
        << QByteArrayList{R"({"flytxt":{"isShow":true,"animation":false,"random_color":true,
            "templates":[{"name":"a","text":"b","isShow":true}]}})"}
        << QVariantMap{{"admin.flyingText.isShow", true}, {"admin.flyingText.random_color", true},
                       {"admin.flyingText.templates.0.name", "a"}, {"tablet.revision", 1}};
    QTest::newRow("file listings")
        << QByteArrayList{R"({"getuserfiles":{"root":"a/b","dirs":["c"],"files":[]},
            "getnetworkfiles":{"root":"/share","filelist":[{"name":"f","type":"dir"}]}})"}
        << QVariantMap{{"files.userFiles.root", "a/b"}, {"files.userFiles.dirs.0", "c"},
                       {"drive.networkFiles.filelist.0.name", "f"}};
    QTest::newRow("collections and favourites")
        << QByteArrayList{R"({"getplaylistcollection":[{"filename":"Party"}],
            "getcollectionitems":{"getcollectionitems":[["T","L"]]},"getfavoriteitems":[[1]],"gas":{"ar":true}})"}
        << QVariantMap{{"data.playlistCollections.getplaylistcollection.0.filename", "Party"},
                       {"data.collectionItems.0.1", "L"}, {"data.favoriteItems.length", 1},
                       {"data.featureMap.ar", true}};
}

void TestDispatcher::frames()
{
    QFETCH(QByteArrayList, frames);
    QFETCH(QVariantMap, expect);
    dispatchAll(frames);
    for (auto it = expect.cbegin(); it != expect.cend(); ++it) {
        const QVariant actual = read(it.key());
        if (actual != it.value())
            QFAIL(qPrintable(QStringLiteral("%1: got %2, expected %3")
                                 .arg(it.key(), actual.toString(), it.value().toString())));
    }
}

// Frames that change nothing; each is reported once and the next frame still works.
// "s3cr3t" stands for a key the frame may carry: it must not reach the log.
void TestDispatcher::garbage_data()
{
    QTest::addColumn<QByteArray>("frame");

    QTest::newRow("not JSON") << QByteArray(R"({"chkadmin": s3cr3t)");
    QTest::newRow("unterminated string") << QByteArray(R"({"flytxt":"s3cr3t)");
    QTest::newRow("trailing bytes") << QByteArray(R"({"cuvol":50.0} s3cr3t)");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("array") << QByteArray(R"([{"cuvol":50.0,"k":"s3cr3t"}])");
    QTest::newRow("scalar") << QByteArray("\"s3cr3t\"");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("300-deep nesting") << nestedLists(300);
    QTest::newRow("deep inside a valid key") << QByteArray("{\"cuvol\":50.0,\"kb\":" + nestedLists(300) + "}");
    QTest::newRow("deep objects") << QByteArray(300, '{');
    QTest::newRow("invalid UTF-8") << QByteArray("{\"curepeat\":\"s3cr3t\xff\xfe\",\"cuvol\":50.0}");
    QTest::newRow("lone surrogate escape") << QByteArray(R"({"curepeat":"\ud800 s3cr3t"})");
    QTest::newRow("null value") << QByteArray(R"({"cuvol":null,"k":"s3cr3t"})");
    QTest::newRow("wrong type") << QByteArray(R"({"cuvol":"50","k":"s3cr3t"})");
    QTest::newRow("huge number") << QByteArray(R"({"cuvol":1e999})");
    QTest::newRow("NUL bytes") << QByteArray("{\"cuvol\":5\0\0.0}", 15);
}

void TestDispatcher::garbage()
{
    QFETCH(QByteArray, frame);
    auto *data = m_registry->find<ServerDataController>();
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    m_dispatcher->dispatch(frame);
    qInstallMessageHandler(previous);

    QCOMPARE(data->volumePercent(), 0);
    QCOMPARE(data->repeatMode(), QStringLiteral("None"));
    QCOMPARE(data->keyboardLayouts().size(), 0);
    QCOMPARE(g_messages.size(), 1);
    QVERIFY2(!g_messages.first().contains(QLatin1String("s3cr3t")), qPrintable(g_messages.first()));

    m_dispatcher->dispatch(R"({"cuvol":50.0})");
    QCOMPARE(data->volumePercent(), 50);
}

void TestDispatcher::hugeFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("layouts");

    const int target = 16 * 1024 * 1024;
    QByteArray list = "{\"kb\":[";
    while (list.size() < target)
        list += "[\"q\",\"w\",\"e\",\"r\",\"t\",\"y\"],";
    list.chop(1);
    list += "]}";
    QTest::newRow("16 MB list") << list << int(std::count(list.cbegin(), list.cend(), '[')) - 1;

    // A million members in one object: inserting each with a duplicate check would be quadratic.
    QByteArray object = "{";
    for (int i = 0; object.size() < target; ++i)
        object += "\"k" + QByteArray::number(i) + "\":0,";
    object += "\"kb\":[[1]]}";
    QTest::newRow("16 MB of unknown keys") << object << 1;

    QTest::newRow("256 levels are accepted") << QByteArray("{\"kb\":" + nestedLists(255) + "}") << 1;
}

void TestDispatcher::hugeFrames()
{
    QFETCH(QByteArray, frame);
    QElapsedTimer timer;
    timer.start();
    m_dispatcher->dispatch(frame);
    QTEST(int(m_registry->find<ServerDataController>()->keyboardLayouts().size()), "layouts");
    QVERIFY2(timer.elapsed() < 20000, "a large frame must not stall the event loop for long");
}

void TestDispatcher::playlistIndexKeyDoesNotNotify()
{
    PlaylistModel *model = m_registry->find<ServerDataController>()->playlist();
    int notified = 0;
    connect(model, &PlaylistModel::currentIndexChanged, this, [&notified] { ++notified; });
    m_dispatcher->dispatch(R"({"currentIndex":3})");
    QCOMPARE(model->currentIndex(), 3);
    QCOMPARE(notified, 0);
    m_dispatcher->dispatch(R"({"getplaylistitems":{"currentIndex":5,"items":[]}})");
    QCOMPARE(model->currentIndex(), 5);
    QVERIFY(notified > 0);
}

QTEST_GUILESS_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
