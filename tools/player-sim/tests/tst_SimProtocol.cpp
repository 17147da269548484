/*
 * Talks to a simulator living in the test process over a WebSocket connection, and checks its
 * replies for JSON type as well as value. The fixture is started before and stopped after each
 * test, so volume, playlist and admin status begin from the same defaults. Many checks go through
 * one helper that sends a frame and takes the next message with a given top-level key; a refusal
 * shows as silence on that key. Because pushes and replies share keys, tests consume or drop
 * waiting messages where an old one could pass for the answer.
 */
#include "SimFixture.h"

#include <QFile>
#include <QSignalSpy>

#include <QDateTime>

#include <functional>
#include <set>

using namespace tuneloft::sim;

namespace {

// The key the fixture's simulator accepts. The download test and others outside this constant
// spell the same digits out, so they have to change together.
const QString kAdmin = QStringLiteral("482731");

// Tells 12.0 from 12. Comparing JSON numbers by value treats the two as equal, so the type needs
// its own check.
bool isReal(const Json &v)
{
    return v.is_number_float();
}

// A value that is not an array fails, but an empty array passes. Callers that need content test
// for emptiness as well.
bool allOf(const Json &list, const std::function<bool(const Json &)> &pred)
{
    if (!list.is_array())
        return false;
    for (const Json &e : list)
        if (!pred(e))
            return false;
    return true;
}

// The cast matters: std::tolower is undefined for negative values, which a plain char outside
// ASCII can have.
std::string lower(std::string s)
{
    for (char &c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Builds a single-quoted query on the video table of library 1. Page 0 leaves 'currentpage' out
// altogether. For example ("7", "end") gives {'getlibraryitemsv207':
// '1_video','q':{'pagesize':6,'wildcard':'end', 'order':'ASC', 'q_str':'7', 'artists':[]}}.
QString libraryQuery(const char *search, const char *method, const char *order = "ASC", int page = 0,
                     const char *artists = "[]", int pageSize = 6)
{
    const QString head = page > 0
                             ? QStringLiteral("{'getlibraryitemsv207': '1_video','q':{'currentpage':%1, 'pagesize':%2")
                                   .arg(page)
                                   .arg(pageSize)
                             : QStringLiteral("{'getlibraryitemsv207': '1_video','q':{'pagesize':%1").arg(pageSize);
    // The arg() overload with several strings fills all markers in one pass, so a "%1" inside the
    // search text would not be replaced again.
    return head
           + QStringLiteral(",'wildcard':'%1', 'order':'%2', 'q_str':'%3', 'artists':%4}}")
                 .arg(QLatin1String(method), QLatin1String(order), QLatin1String(search), QLatin1String(artists));
}

} // namespace

class TstSimProtocol : public QObject
{
    Q_OBJECT

    SimFixture f;
    SimTestClient &c() { return *f.client; }

    // Returns the value under the key, not the whole frame, and a null value on a timeout. It
    // takes the next message that has the key, whether or not this request caused it, so a push
    // still waiting under that key must be consumed or dropped first.
    Json ask(const QString &text, const std::string &key)
    {
        c().send(text);
        const auto frame = c().waitFor(key);
        if (!frame)
            return Json();
        return (*frame)[key];
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so rows do not see
    // each other's changes.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    // Every initial request of a fresh connection, sent as the remote sends it, gets its typed answer.
    void initialRequestsAnswered()
    {
        // One request, the top-level key its answer carries, and a check that is given the value
        // under that key.
        struct Case
        {
            QString text;
            std::string key;
            std::function<bool(const Json &)> ok;
        };
        const std::vector<Case> cases = {
            {"{'chkadmin': '" + kAdmin + "'}", "chkadmin", [](const Json &v) { return v == true; }},
            {"{'sessioninfo': '" + kAdmin + "'}", "sessioninfo",
             [](const Json &v) {
                 return v["onoff"].is_boolean() && v["sessionofftime"].is_number_integer() && v["showhide"].is_boolean()
                        && v["sessionend"].is_boolean();
             }},
            {"{'get': 'gas'}", "gas",
             [](const Json &v) {
                 // An absent flag reads as null here, which differs from true, so a missing key
                 // fails just as false does.
                 for (const char *k : {"tv", "ar", "cs", "fs", "ns", "ts", "ms"})
                     if (v.value(k, Json()) != true)
                         return false;
                 return true;
             }},
            {"{'get': 'kb'}", "kb",
             [](const Json &v) {
                 // Three levels are walked: the entries, the rows in "keys" and the strings in
                 // each row.
                 return v.size() >= 2 && allOf(v, [](const Json &l) {
                            return l["name"].is_string() && allOf(l["keys"], [](const Json &row) {
                                       return allOf(row, [](const Json &k) { return k.is_string(); });
                                   });
                        });
             }},
            {"{'get': 'getlibraries'}", "getlibraries",
             [](const Json &v) {
                 bool video = false, audio = false;
                 for (const Json &l : v) {
                     if (!l[0].is_number_integer() || !l[1].is_string() || !l[2].is_string())
                         return false;
                     // Other kinds of library may be listed as well, but one of each of these two
                     // must be there. Letter case is ignored.
                     video |= lower(l[2].get<std::string>()) == "video";
                     audio |= lower(l[2].get<std::string>()) == "audio";
                 }
                 return video && audio;
             }},
            {"{'get': 'getplaylistcollection'}", "getplaylistcollection",
             [](const Json &v) {
                 return !v.empty() && allOf(v, [](const Json &e) { return e["filename"].is_string(); });
             }},
            {"{'get': 'getplaylistitems'}", "getplaylistitems",
             [](const Json &v) {
                 return v["currentIndex"].is_number_integer() && !v["items"].empty()
                        && allOf(v["items"], [](const Json &e) {
                               return e["fileid"].is_number_integer() && e["filepath"].is_string()
                                      && e["title"].is_string();
                           });
             }},
            {"{'get': 'getfavoriteitems'}", "getfavoriteitems",
             [](const Json &v) {
                 return !v.empty() && allOf(v, [](const Json &e) {
                     // Field 0 is a reference such as 12_video, the same form that togglefavorite
                     // takes.
                     return e.size() == 7 && e[0].is_string() && e[0].get<std::string>().find('_') != std::string::npos
                            && e[2].is_number_integer() && e[6] != 0;
                 });
             }},
            {"{'get': 'geteq'}", "geteq",
             [](const Json &v) {
                 // 18 band values, then two single numbers. Each must be written with a fraction:
                 // 10 in place of 10.0 fails.
                 return v.size() == 3 && v[0].size() == 18 && allOf(v[0], isReal) && isReal(v[1]) && isReal(v[2]);
             }},
            {"{'get': 'getemojimsg'}", "getemojimsg",
             [](const Json &v) {
                 return !v["emoji"].empty() && allOf(v["emoji"], [](const Json &e) {
                     // The picture must be Base64 that decodes to data starting with the PNG
                     // signature.
                     return QByteArray::fromBase64(QByteArray::fromStdString(e[2].get<std::string>()))
                         .startsWith("\x89PNG");
                 }) && allOf(v["message"], [](const Json &m) { return m[1].is_string(); });
             }},
            {"{'getuserfiles': ',,' }", "getuserfiles",
             [](const Json &v) {
                 return v["root"].is_string() && v["dirs"].is_array() && allOf(v["files"], [](const Json &e) {
                            return e["name"].is_string() && e["ext"].is_string();
                        });
             }},
            {"{\"getnetworkfiles\": \",,\" }", "getnetworkfiles",
             [](const Json &v) {
                 return v["root"].is_string() && !v["filelist"].empty() && allOf(v["filelist"], [](const Json &e) {
                            return e["name"].is_string() && e["type"].is_string();
                        });
             }},
            {"{'get':'gettvshowfile', 'q':''}", "gettvshowfile",
             [](const Json &v) {
                 return !v.empty() && allOf(v, [](const Json &file) {
                     return file["filename"].is_string() && allOf(file["groupdata"], [](const Json &g) {
                                return g[0].is_string() && g[1].is_number_integer();
                            });
                 });
             }},
            {"{'flytxt': '" + kAdmin + "'}", "flytxt",
             [](const Json &v) {
                 return v["isShow"].is_boolean() && v["animation"].is_boolean() && v["random_color"].is_boolean()
                        && allOf(v["templates"],
                                 [](const Json &t) { return t["name"].is_string() && t["isShow"].is_boolean(); });
             }},
        };
        // All requests go out before any answer is read, so the simulator also has to cope with a
        // full queue. The list keeps the order for the comparison with what it received.
        QStringList sent;
        for (const Case &k : cases) {
            c().send(k.text);
            sent << k.text;
        }
        for (const Case &k : cases) {
            const auto frame = c().waitFor(k.key);
            QVERIFY2(frame, k.key.c_str());
            // On failure the message shows the key and the first 300 characters of the frame,
            // which keeps large replies out of the log.
            QVERIFY2(k.ok((*frame)[k.key]), (k.key + ": " + frame->dump().substr(0, 300)).c_str());
        }
        // What arrived, in order: the simulator's own list and its record file.
        QCOMPARE(f.sim->received(), sent);
        QFile record(f.dir.filePath(QStringLiteral("frames.txt")));
        QVERIFY(record.open(QIODevice::ReadOnly));
        // One frame per line, the last one ended by a newline too. The simulator is still running
        // here, so a frame must reach the file without waiting for shutdown.
        QCOMPARE(QString::fromUtf8(record.readAll()), sent.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    void adminKeyIsChecked()
    {
        QCOMPARE_JSON(ask("{'chkadmin': 'wrong'}", "chkadmin"), Json(false));
        c().send("{'flytxt': 'wrong'}");
        QVERIFY(c().silentOn("flytxt"));
        // Session changes need the key, or a connection that proved it.
        c().send("{'sessionplus': {'time': [2, 30], 'adminkey': 'wrong'} }");
        // Carries no key of its own, so it depends wholly on what the connection has proved. One
        // silence check covers both frames, as either would answer with sessioninfo.
        c().send("{'sessiononend':'end'}");
        QVERIFY(c().silentOn("sessioninfo"));
        // From here on the connection has proved the key, which is why the same keyless
        // sessiononend is obeyed below.
        QCOMPARE_JSON(ask("{'chkadmin': '" + kAdmin + "'}", "chkadmin"), Json(true));
        const Json session = ask("{'sessionplus': {'time': [2, 30], 'adminkey': '" + kAdmin + "'} }", "sessioninfo");
        QCOMPARE_JSON(session["onoff"], Json(true));
        // The time is given as hours and minutes: 2 * 3600 + 30 * 60 = 9000 seconds from now, in
        // Unix time. Just under five seconds of difference are allowed.
        QVERIFY(std::abs(session["sessionofftime"].get<qint64>() - (QDateTime::currentSecsSinceEpoch() + 9000)) < 5);
        QCOMPARE_JSON(ask("{'sessiononend':'end'}", "sessioninfo")["sessionend"], Json(true));
        const Json fly = ask("{'flytxtchecked': '0', 'adminkey': '" + kAdmin + "', 'index': 0 }", "flytxt");
        QCOMPARE_JSON(fly["templates"][0]["isShow"], Json(false));
    }

    void greetingCarriesSoundState()
    {
        // Nothing is sent first: the simulator pushes this state by itself when a client connects.
        const auto state = c().waitFor("cuvol");
        QVERIFY(state);
        QVERIFY((*state)["cuvol"].is_number());
        QVERIFY((*state)["cumute"].is_boolean());
        QVERIFY((*state)["audiotracks"].is_number_integer());
        QVERIFY((*state)["currentIndex"].is_number_integer());
    }

    void playPausePushesStateAndPosition()
    {
        c().drop();
        c().send("{'send':{'cmd':'play'}}");
        // The start is one frame with state, duration and position together. Waiting on the
        // duration picks that frame out from the position updates that follow it.
        auto start = c().waitFor("durationchanged");
        QVERIFY(start);
        QCOMPARE_JSON((*start)["playstatechanged"], Json("play"));
        QVERIFY(isReal((*start)["durationchanged"]));
        QVERIFY(isReal((*start)["positionchanged"]));
        auto p1 = c().waitFor("positionchanged");
        QVERIFY(p1 && isReal((*p1)["positionchanged"]));
        auto p2 = c().waitFor("positionchanged");
        QVERIFY(p2);
        QVERIFY((*p2)["positionchanged"].get<double>() > (*p1)["positionchanged"].get<double>());

        // The same command toggles: sent while playing it pauses, and sent again it resumes.
        QCOMPARE_JSON(ask("{'send':{'cmd':'play'}}", "playstatechanged"), Json("pause"));
        // Updates sent before the pause may still be waiting; left in place, they would break the
        // silence check.
        c().drop();
        QVERIFY(c().silentOn("positionchanged", 350)); // the clock stands while paused
        QCOMPARE_JSON(ask("{'send':{'cmd':'play'}}", "playstatechanged"), Json("play"));
        QCOMPARE_JSON(ask("{'send':{'cmd':'stop'}}", "playstatechanged"), Json("stop"));
        c().drop();
        QVERIFY(c().silentOn("positionchanged", 350));
    }

    void transportChangesState_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // JSON, compared with its type
        // This row and the next fit a starting volume of 60 and a step of 5: 65 going up, 55 going
        // down.
        QTest::newRow("vol+") << "vol_plus"
                              << "cuvol"
                              << "65";
        QTest::newRow("vol-") << "vol_minus"
                              << "cuvol"
                              << "55";
        QTest::newRow("mute") << "mute"
                              << "cumute"
                              << "true";
        QTest::newRow("left") << "achl"
                              << "cuch"
                              << "\"l\"";
        QTest::newRow("right") << "achr"
                               << "cuch"
                               << "\"r\"";
        QTest::newRow("stereo") << "achs"
                                << "cuch"
                                << "\"s\"";
        QTest::newRow("ratio") << "vratio"
                               << "cuoriratio"
                               << "true";
        QTest::newRow("repeat") << "repeat"
                                << "curepeat"
                                << "\"All\"";
        QTest::newRow("next") << "nxt"
                              << "currentIndex"
                              << "1";
        // The fresh playlist has six items with index 0 current, so one step back lands on 5.
        QTest::newRow("prev wraps") << "prev"
                                    << "currentIndex"
                                    << "5";
        // The text closes its own quote to add a second member. Put into the frame below it
        // becomes {'send':{'cmd':'atrack', 'opt':'2'}}.
        QTest::newRow("track 2 of 2") << "atrack', 'opt':'2"
                                      << "cuat"
                                      << "2";
    }

    void transportChangesState()
    {
        QFETCH(QString, command);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The greeting carries cuvol, cumute and currentIndex. Unread, it would be taken for the
        // answer in the volume, mute and next rows.
        c().waitFor("cuvol"); // the greeting
        const Json got = ask("{'send':{'cmd':'" + command + "'}}", key.toStdString());
        // Comparing the serialized text keeps the type in the check: 65, 65.0 and "65" all differ.
        QCOMPARE(QString::fromStdString(got.dump()), expected);
    }

    void transportIgnoresImpossible()
    {
        c().waitFor("cuvol");
        c().send("{'send':{'cmd':'atrack', 'opt':'3'}}"); // the first item has two tracks
        QVERIFY(c().silentOn("cuat"));
        c().send("{'send':{'cmd':'ff'}}"); // nothing plays
        QVERIFY(c().silentOn("positionchanged", 250));
    }

    void stepsMoveThePosition()
    {
        c().send("{'send':{'cmd':'play'}}");
        QVERIFY(c().waitFor("durationchanged"));
        c().send("{'send':{'cmd':'play'}}"); // pause, so the clock does not add to the step
        QVERIFY(c().waitFor("playstatechanged"));
        c().drop();
        const double a = ask("{'send':{'cmd':'ff'}}", "positionchanged").get<double>();
        // A step also pushes the play state, and it must still be pause: moving the position does
        // not resume playback.
        QCOMPARE_JSON(c().waitFor("playstatechanged").value_or(Json())["playstatechanged"], Json("pause"));
        const double b = ask("{'send':{'cmd':'fb'}}", "positionchanged").get<double>();
        // b is one step back from a, so this measures the backward step alone, wherever the pause
        // happened to fall.
        QCOMPARE(a - b, 10.0);
    }

    void queueCommandsEditThePlaylist()
    {
        const Json page = ask(libraryQuery("", "contain"), "getlibraryitemsv207");
        const int id = page["items"][0][0].get<int>();
        const std::string title = page["items"][0][1].get<std::string>();
        // Field 0 of a library row is the id and field 1 the title. The queue commands want the id
        // joined to its table, so 12 becomes 12_video.
        const QString ref = QString::number(id) + QStringLiteral("_video");

        Json list = ask("{'addtolist':'" + ref + "'}", "getplaylistitems");
        // Six items at the start plus one makes seven, with the new one last, at index 6.
        QCOMPARE(list["items"].size(), size_t(7));
        QCOMPARE_JSON(list["items"][6]["fileid"], Json(id));
        QCOMPARE_JSON(list["items"][6]["title"], Json(title));

        // Inserts right after the current item, which is at index 0. The list now has eight items,
        // and the earlier copy has moved from 6 to 7.
        list = ask("{'addtonext':'" + ref + "'}", "getplaylistitems");
        QCOMPARE_JSON(list["items"][1]["fileid"], Json(id));

        // Moving the first item below the second: old 0, new 2.
        const int first = list["items"][0]["fileid"].get<int>();
        // The new index is counted before the item is taken out, so 0 to 2 ends at index 1: A, B,
        // C becomes B, A, C.
        list = ask(QStringLiteral("{'reorderplaylist':'%1_0_2'}").arg(first), "getplaylistitems");
        QCOMPARE_JSON(list["items"][1]["fileid"], Json(first));
        QCOMPARE_JSON(list["currentIndex"], Json(1)); // the playing item moved with it

        // The id in the frame must match the item at the old index, which keeps an outdated client
        // from moving the wrong one.
        c().send(QStringLiteral("{'reorderplaylist':'%1_0_2'}").arg(first)); // stale: item 0 is another one now
        QVERIFY(c().silentOn("getplaylistitems"));

        // Id and index together name one entry, here the copy at the end and not the one queued
        // next. Eight items become seven.
        list = ask(QStringLiteral("{'removefromplaylist':'%1_7'}").arg(id), "getplaylistitems");
        QCOMPARE(list["items"].size(), size_t(7));

        c().send("{\"pcplaynow\":[\"http://127.0.0.1:1/live/9.wav\",\"[TV Show] News\"]}");
        list = c().waitFor("getplaylistitems").value_or(Json())["getplaylistitems"];
        // The place of the new item is read from the reply, so the test does not depend on where
        // pcplaynow inserts it.
        const int now = list["currentIndex"].get<int>();
        QCOMPARE_JSON(list["items"][size_t(now)]["title"], Json("[TV Show] News"));
        QCOMPARE_JSON(c().waitFor("durationchanged").value_or(Json())["playstatechanged"], Json("play"));

        // Each item is a title and a location. With clearmode 1 the old list is replaced, so just
        // these two remain.
        list = ask("{\"collectionsaddtolist\":{\"items\":[[\"A\",\"loc-a\"],[\"B\",\"loc-b\"]],\"clearmode\":1}}",
                   "getplaylistitems");
        QCOMPARE(list["items"].size(), size_t(2));
        QCOMPARE_JSON(list["items"][1]["filepath"], Json("loc-b"));

        list = ask("{'send':{'cmd':'clearplaylist'}}", "getplaylistitems");
        QVERIFY(list["items"].empty());
    }

    void collectionsListAndSave()
    {
        // The reply holds an object that repeats the key, so the list is one level deeper than
        // ask() reaches. An empty name is answered with an empty list, not with silence.
        const Json items = ask("{'getcollectionitems': 'Party'}", "getcollectionitems")["getcollectionitems"];
        QVERIFY(!items.empty());
        QVERIFY(allOf(items, [](const Json &i) { return i.size() == 2 && i[0].is_string() && i[1].is_string(); }));
        QVERIFY(ask("{'getcollectionitems': ''}", "getcollectionitems")["getcollectionitems"].empty());
        // The saved list is added at the end, and numbering starts at 1 in a fresh simulator.
        const Json after = ask("{'send':{'cmd':'saveplaylist'}}", "getplaylistcollection");
        QCOMPARE_JSON(after.back()["filename"], Json("Saved playlist 1"));
    }

    // Movies holds 23 items titled "<adjective> <noun> <n>", n = 1..23.
    void libraryPagesAndSearches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("pages");
        // 23 items at 6 a page make 4 pages of 6, 6, 6 and 5. Page 4 therefore starts at index 18,
        // and a request for page 9 gets that last page again.
        QTest::newRow("first page") << libraryQuery("", "contain") << 6 << 0 << 4;
        QTest::newRow("last page") << libraryQuery("", "contain", "ASC", 4) << 5 << 18 << 4;
        QTest::newRow("page past the end") << libraryQuery("", "contain", "ASC", 9) << 5 << 18 << 4;
        // Twelve numbers from 1 to 23 contain a 1: 1, 10 to 19 and 21. At 10 a page that is a full
        // first page and 2 pages in all.
        QTest::newRow("contain 1") << libraryQuery("1", "contain", "ASC", 0, "[]", 10) << 10 << 0 << 2;
        // Two titles end in 7, those numbered 7 and 17. None starts with a digit, so the next row
        // finds nothing, and an empty result counts 0 pages, not 1.
        QTest::newRow("end 7") << libraryQuery("7", "end") << 2 << 0 << 1;
        QTest::newRow("start 7") << libraryQuery("7", "start") << 0 << 0 << 0;
        QTest::newRow("other table") << QStringLiteral(
            "{'getlibraryitemsv207': '1_audio','q':{'pagesize':6,'wildcard':'contain', 'order':'ASC', 'q_str':'', "
            "'artists':[]}}") << 0 << 0
                                     << 0;
    }

    void libraryPagesAndSearches()
    {
        QFETCH(QString, query);
        QFETCH(int, items);
        QFETCH(int, start);
        QFETCH(int, pages);
        const Json page = ask(query, "getlibraryitemsv207");
        QCOMPARE(int(page["items"].size()), items);
        QCOMPARE_JSON(page["limitpageindex"], Json(start));
        QCOMPARE_JSON(page["totalpage"], Json(pages));
        QVERIFY(page["pagesize"].is_number_integer());
        // Field 4 is either a string or the number 0, so a client has to accept both types there.
        QVERIFY(allOf(page["items"], [](const Json &i) {
            return i.size() == 10 && i[0].is_number_integer() && i[2].is_number_integer()
                   && (i[4] == 0 || i[4].is_string());
        }));
    }

    void librarySortsDescending()
    {
        // A page size of 30 is above the 23 items, so the whole library comes in one reply and its
        // order can be checked end to end.
        const Json page = ask(libraryQuery("", "contain", "DESC", 0, "[]", 30), "getlibraryitemsv207");
        QCOMPARE(page["items"].size(), size_t(23));
        for (size_t i = 1; i < page["items"].size(); ++i)
            QVERIFY(lower(page["items"][i - 1][1].get<std::string>()) >= lower(page["items"][i][1].get<std::string>()));
    }

    void artistsPageAndFilterTheLibrary()
    {
        // The library id is a string here and a number in the second request below. Both are
        // accepted, and the reply gives it as a number.
        const Json page = ask("{'artists': {'libid': '1', 'tablename': 'video','pagesize':100,'wildcard':'contain', "
                              "'order':'ASC', 'q_str':''}}",
                              "artists");
        QCOMPARE_JSON(page["currentpage"], Json(1));
        QCOMPARE_JSON(page["totalpage"], Json(1));
        const Json &artists = page["artists"];
        QVERIFY(artists.size() >= 2);
        QVERIFY(allOf(artists, [](const Json &a) {
            return a["artist_id"].is_number_integer() && a["artist_name"].is_string() && a["libid"] == 1
                   && (a["artist_photo"] == 0 || a["artist_photo"].is_string());
        }));
        // Each item belongs to exactly one artist: the filtered pages add up to the library.
        size_t total = 0;
        // insert() reports false for an id already seen, so an item listed under two artists fails
        // at once. Together with the total of 23 this shows that none is doubled or left out.
        std::set<int> seen;
        for (const Json &a : artists) {
            const QString ids = QStringLiteral("[%1]").arg(a["artist_id"].get<int>());
            // The pointer from toLatin1() stays valid because the temporary lives until the end of
            // the full expression, after libraryQuery() has built its string.
            const Json items = ask(libraryQuery("", "contain", "ASC", 0, ids.toLatin1().constData(), 30),
                                   "getlibraryitemsv207")["items"];
            for (const Json &i : items)
                QVERIFY(seen.insert(i[0].get<int>()).second);
            total += items.size();
        }
        QCOMPARE(total, size_t(23));

        const Json second = ask("{'artists': {'libid': 1, 'tablename': 'video', 'currentpage':2,  "
                                "'pagesize':1,'wildcard':'contain', 'order':'DESC', 'q_str':''}}",
                                "artists");
        QCOMPARE_JSON(second["currentpage"], Json(2));
        // With one artist a page, page 2 starts at index 1 and there are as many pages as artists.
        QCOMPARE_JSON(second["limitpageindex"], Json(1));
        QCOMPARE_JSON(second["totalpage"], Json(int(artists.size())));
    }

    void favouritesToggle()
    {
        const Json page = ask(libraryQuery("", "contain", "ASC", 0, "[]", 30), "getlibraryitemsv207");
        // Ends up as the last row whose field 6 is 0, an item that is not yet a favourite, so that
        // switching it on makes a visible difference.
        Json target;
        for (const Json &i : page["items"])
            if (i[6] == 0)
                target = i;
        QVERIFY(!target.is_null());
        const std::string ref = std::to_string(target[0].get<int>()) + "_video";
        auto hasRef = [&](const Json &favs) {
            return std::any_of(favs.begin(), favs.end(), [&](const Json &fav) { return fav[0] == ref; });
        };
        // The suffix sets the state: _1 adds and _0 removes. The list is asked for right after,
        // which relies on frames being handled in the order they were sent.
        c().send(QString::fromStdString("{'togglefavorite':'" + ref + "_1'}"));
        QVERIFY(hasRef(ask("{'get': 'getfavoriteitems'}", "getfavoriteitems")));
        c().send(QString::fromStdString("{'togglefavorite':'" + ref + "_0'}"));
        QVERIFY(!hasRef(ask("{'get': 'getfavoriteitems'}", "getfavoriteitems")));
    }

    void channelsSearchAndGroups()
    {
        const Json files = ask("{'get':'gettvshowfile', 'q':''}", "gettvshowfile");
        // File, group and channel names are taken from the simulator's own replies, so a change to
        // its sample data does not break this test.
        const std::string file = files[0]["filename"].get<std::string>();
        const std::string group = files[0]["groupdata"][0][0].get<std::string>();
        const int count = files[0]["groupdata"][0][1].get<int>();
        const Json channels = ask(QString::fromStdString("{'gettvshowitems':['" + file + "','" + group + "', '' ]}"),
                                  "gettvshowitems");
        // The count announced for a group must equal the number of channels it then delivers.
        QCOMPARE(int(channels.size()), count);
        QVERIFY(allOf(channels, [](const Json &ch) {
            // Field 0 is an address or the word "none". Every address points to the loopback
            // interface, so a client that follows one stays on this machine.
            return ch.size() == 3 && ch[2].get<std::string>().starts_with("http://127.0.0.1:")
                   && (ch[0] == "none" || ch[0].get<std::string>().starts_with("http://127.0.0.1:"));
        }));
        QVERIFY(ask("{'get':'gettvshowfile', 'q':'no such channel'}", "gettvshowfile").empty());
        const std::string name = channels[0][1].get<std::string>();
        const Json narrowed = ask(QString::fromStdString("{'get':'gettvshowfile', 'q':'" + name + "'}"),
                                  "gettvshowfile");
        QCOMPARE(narrowed.size(), size_t(1));
        // A search changes the counts as well: the group reports its one match, not its full size.
        QCOMPARE_JSON(narrowed[0]["groupdata"][0][1], Json(1));
    }

    void videoSearchPagesUntilNoMore()
    {
        // The value is in double quotes while the rest of the frame uses single ones, so the
        // parser has to accept a mix.
        const QString key = QStringLiteral("'SearchResultKey':\"k1\"}");
        const Json first = ask("{'getytdata': 'rock', " + key, "getytdata");
        QCOMPARE_JSON(first["hasmore"], Json(true));
        QVERIFY(!first["result"].empty());
        QVERIFY(allOf(first["result"], [](const Json &r) {
            return r["url"].get<std::string>().starts_with("http://127.0.0.1:") && r["thumbnail"].is_string()
                   && r["channel"]["name"].is_string() && r["btn_ws_download"].is_boolean();
        }));
        QCOMPARE_JSON(ask("{'getytdata': 'rock', " + key, "getytdata"), first); // same seed, same results
        // The search gives three pages: the first and this one say there is more, the third does
        // not but still holds results.
        QCOMPARE_JSON(ask("{'getytmoredata': 'rock', " + key, "getytmoredata")["hasmore"], Json(true));
        const Json last = ask("{'getytmoredata': 'rock', " + key, "getytmoredata");
        QCOMPARE_JSON(last["hasmore"], Json(false));
        QVERIFY(!last["result"].empty());
    }

    void downloadMovesThroughTheQueue()
    {
        const std::string url = "http://127.0.0.1:1/media/online-t1.wav";
        c().send(QString::fromStdString(
            "{\"ytdownload\":{\"url\":\"" + url
            + "\",\"title\":\"[YouTube] "
              "T\",\"duration\":\"3:05\",\"thumbnail_url\":\"x\",\"adminkey\":\"bad\",\"userkey\":\"615824\"}}"));
        bool sawPercent = false, done = false;
        // At most 40 rounds with a 50 ms pause after each. The download has to be seen under way
        // at least once, not just finished, so it must last long enough for a poll to catch it.
        for (int i = 0; i < 40 && !done; ++i) {
            const Json list = ask("{'ytdownloadlist': 'user'}", "ytdownloadlist");
            QCOMPARE_JSON(list["isadmin"], Json(false));
            for (const Json &e : list["downloading"])
                if (e["url"] == url)
                    sawPercent |= e["percent_value"].is_number_integer();
            for (const Json &e : list["downloaded"])
                if (e["url"] == url)
                    done = e["file_path"].is_string() && !e["file_path"].get<std::string>().empty();
            QTest::qWait(50);
        }
        QVERIFY(sawPercent);
        QVERIFY(done);
        // Cancelling needs a connection that proved the admin key.
        c().send(QString::fromStdString("{\"ytwsadmincanceldl\":\"" + url + "\"}"));
        // The entry that was there from the start and this download make two, so the first cancel
        // had no effect.
        QCOMPARE(ask("{'ytdownloadlist': '482731'}", "ytdownloadlist")["downloaded"].size(), size_t(2));
        // The answer is not checked here, but waiting for it makes sure the key is proved before
        // the cancel goes out.
        ask("{'chkadmin': '482731'}", "chkadmin");
        c().send(QString::fromStdString("{\"ytwsadmincanceldl\":\"" + url + "\"}"));
        const Json list = ask("{'ytdownloadlist': '482731'}", "ytdownloadlist");
        QCOMPARE_JSON(list["isadmin"], Json(true));
        QCOMPARE(list["downloaded"].size(), size_t(1));
    }

    void equalizerSetAndReset()
    {
        // 18 bands whose first and last values differ from the rest, so a reversed or shifted list
        // would show in the text comparison.
        const QString bands = QStringLiteral(
            "[7.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,10.0,14.0]");
        const Json eq = ask("{\"seteq\":[" + bands + ",12.0,15.0]}", "geteq");
        QCOMPARE(QString::fromStdString(eq.dump()), "[" + bands + ",12.0,15.0]");
        const Json reset = ask("{\"seteq\":\"seteqreset\"}", "geteq");
        // The value test alone would also accept the integer 10, so the type is checked as well.
        QVERIFY(allOf(reset[0], [](const Json &b) { return b == 10.0 && b.is_number_float(); }));
        QCOMPARE_JSON(reset[2], Json(12.0));
        c().send("{\"seteq\":[[1.0],12.0,12.0]}"); // wrong band count
        QVERIFY(c().silentOn("geteq"));
    }

    void userFoldersStayInside()
    {
        // The argument is a folder and a name in it, split by two commas: './,,Clips' opens Clips
        // in the root, and with both parts empty the root itself is listed.
        const Json top = ask("{'getuserfiles': ',,' }", "getuserfiles");
        QCOMPARE_JSON(top["root"], Json("./"));
        QVERIFY(std::find(top["dirs"].begin(), top["dirs"].end(), Json("Clips")) != top["dirs"].end());
        const Json clips = ask("{'getuserfiles': './,,Clips' }", "getuserfiles");
        QCOMPARE_JSON(clips["root"], Json("Clips"));
        QCOMPARE(clips["files"].size(), size_t(1));
        const Json parent = ask("{'getuserfiles': '.,,'}", "getuserfiles");
        QCOMPARE_JSON(parent["files"], top["files"]);
        // Four ways out of the root: the parent as the name, the parent as the folder, an absolute
        // path, and a climb that starts in a valid folder. Clips/../.. goes back to the root and
        // then one above it. Each is answered with empty lists.
        for (const char *escape : {"./,,..", "..,,", "/etc,,", "Clips/../..,,"}) {
            const Json out = ask(QStringLiteral("{'getuserfiles': '%1' }").arg(QLatin1String(escape)), "getuserfiles");
            QVERIFY2(out["files"].empty() && out["dirs"].empty(), escape);
        }
        const Json net = ask("{\"getnetworkfiles\": \"./,,Films\" }", "getnetworkfiles");
        QCOMPARE_JSON(net["root"], Json("Films"));
        // A directory needs no full_path, but each other entry must have one.
        QVERIFY(allOf(net["filelist"], [](const Json &e) { return e["type"] == "dir" || e["full_path"].is_string(); }));

        const std::string file = clips["files"][0]["name"].get<std::string>();
        const Json list = ask(QString::fromStdString("{'adduserfiletoplaylist':'Clips,," + file + "'}"),
                              "getplaylistitems");
        // A file added by folder and name goes to the end of the playlist, with its file name as
        // the title.
        QCOMPARE_JSON(list["items"].back()["title"], Json(file));
    }

    void unreadableFramesAreSurvived()
    {
        // Three kinds of bad input: text that does not parse, an unknown command, and a known
        // command with the wrong type of argument. A normal answer afterwards shows that the
        // connection outlived them.
        c().send("not a command");
        c().send("{'nosuchcommand': 1}");
        c().send("{'reorderplaylist': ['x']}");
        QCOMPARE_JSON(ask("{'get': 'gas'}", "gas")["tv"], Json(true));
    }

    void powerOffNeedsTheKey()
    {
        // The simulator shares this process, so power-off is seen as a signal to count instead of
        // an exit code.
        QSignalSpy off(f.sim.get(), &Simulator::poweredOff);
        c().send("{'poweroff':'wrong'}");
        QVERIFY(c().silentOn("servermessage"));
        QCOMPARE(c().socket().state(), QAbstractSocket::ConnectedState);
        QCOMPARE(off.count(), 0);
        c().send("{'poweroff':'" + kAdmin + "'}");
        // The message is read before the close is awaited: a client is told of the shutdown before
        // its link goes down.
        QCOMPARE_JSON(c().waitFor("servermessage").value_or(Json())["servermessage"], Json("serveroff"));
        QVERIFY(c().waitClosed());
        QCOMPARE(off.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TstSimProtocol)
#include "tst_SimProtocol.moc"
