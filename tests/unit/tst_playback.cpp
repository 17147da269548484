// Playing on this device: the online video addresses, the stream lookup against a loopback HTTP
// server, the video controller's loads (stale results dropped, the 15-second limit, the fallback
// to the embedded player, play/pause lock) and the file player's queue commands.
#include "features/library/LibraryDetailController.h"
#include "features/playback/LocalFileController.h"
#include "features/playback/VideoAddress.h"
#include "features/playback/VideoController.h"
#include "features/playback/VideoPlayerService.h"
#include "shell/ShellController.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include "../common/LoopbackHttp.h"
#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include <memory>

using namespace tuneloft;

namespace {

// Stands for "no id found" in the tables. It has to differ from the empty string, which is a
// result of its own: an address with a marker but nothing behind it.
const QString kNoId = QStringLiteral("<none>");

} // namespace

// Tests of playback that need no real media. Where a player is involved, the test takes its part
// and reports loads, failures and state changes by calling the controller directly.
class TestPlayback : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives one raw address and what four independent functions make of it. The answers
    // need not agree: an address can have an id without being valid, or count as YouTube and still
    // be invalid.
    void addressFunctions_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<bool>("youTube");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("id");
        // Normalizing drops the "m." and keeps the rest, query included.
        QTest::newRow("mobile main domain") << "https://m.youtube.com/watch?v=abc123&t=4"
                                            << "https://youtube.com/watch?v=abc123&t=4" << true << true << "abc123";
        QTest::newRow("mobile short link") << "https://m.youtu.be/xyz?t=10"
                                           << "https://youtu.be/xyz?t=10" << true << true << "xyz";
        QTest::newRow("www form, embed") << "https://www.youtube.com/embed/E1d#top"
                                         << "https://www.youtube.com/embed/E1d#top" << true << true << "E1d";
        QTest::newRow("v path") << "http://youtube.com/v/Q9?x"
                                << "http://youtube.com/v/Q9?x" << true << true << "Q9";
        // The optional "v" after a marker is matched in any case: an id starting with one loses it.
        QTest::newRow("id starting with v") << "https://youtu.be/Vid"
                                            << "https://youtu.be/Vid" << true << true << "id";
        QTest::newRow("user path") << "https://www.youtube.com/u/w/Uid"
                                   << "https://www.youtube.com/u/w/Uid" << true << true << "Uid";
        // Quotes and backslashes are removed wherever they stand and blanks at the ends are
        // trimmed, so the id becomes "ab".
        QTest::newRow("quotes, backslashes, blanks") << "  \"https://youtu.be/a\\b\" "
                                                     << "https://youtu.be/ab" << true << true << "ab";
        // The cleaning applies to text that is no address as well.
        QTest::newRow("cleaned plain text") << "a\"b\\c"
                                            << "abc" << false << false << kNoId;
        // The real domain appears as a parameter, which is enough for isYouTubeUrl(), but the
        // misspelt host makes the address invalid. The id is still found and ends at the "&".
        // fallbackEmbedsTheVideo() depends on this combination.
        QTest::newRow("misspelt beside the main domain")
            << "http://yotube.com/watch?v=q&r=youtube.com"
            << "http://yotube.com/watch?v=q&r=youtube.com" << true << false << "q";
        // Extracting an id doesn't look at the host, so even this address yields one.
        QTest::newRow("misspelt only") << "http://youtub.com/watch?v=1"
                                       << "http://youtub.com/watch?v=1" << false << false << "1";
        // The marker is there with nothing after it, so the id is present but empty. A caller that
        // tests just for presence would go on with an empty id.
        QTest::newRow("marker with an empty id") << "https://www.youtube.com/watch?"
                                                 << "https://www.youtube.com/watch?" << true << true << "";
        // The domain check heeds letter case while the search for the id doesn't, so this address
        // has an id but isn't taken for YouTube.
        QTest::newRow("marker in another letter case") << "https://YOUTU.BE/Up"
                                                       << "https://YOUTU.BE/Up" << false << false << "Up";
        QTest::newRow("stream on loopback") << "http://127.0.0.1:5000/live/news.wav"
                                            << "http://127.0.0.1:5000/live/news.wav" << false << false << kNoId;
        QTest::newRow("empty") << ""
                               << "" << false << false << kNoId;
    }
    // Each function gets the raw address, not the normalized one, so each must cope with uncleaned
    // input by itself.
    void addressFunctions()
    {
        QFETCH(QString, url);
        QTEST(video::normalizeYouTubeUrl(url), "normalized");
        QTEST(video::isYouTubeUrl(url), "youTube");
        QTEST(video::isValidYouTubeUrl(url), "valid");
        QTEST(video::extractYouTubeVideoId(url).value_or(kNoId), "id");
    }

    // A misspelt form that was part of a real one would make good addresses look wrong:
    // "outube.com", for example, would be found inside "youtube.com". Each form is therefore
    // searched for in each real domain.
    void misspeltFormsNeverHideTheRealOnes()
    {
        const QStringList slips = video::misspeltDomains();
        // Pins the length of the list, so adding or removing a form means changing this number
        // too.
        QCOMPARE(slips.size(), 7);
        for (const QString &slip : slips) {
            for (const char *form : {video::kMainDomain, video::kShortDomain, video::kWwwMainDomain,
                                     video::kMobileMainDomain, video::kMobileShortDomain})
                QVERIFY2(!QString::fromLatin1(form).contains(slip), qPrintable(slip));
        }
    }

    // In each row either the address or the error is empty, never both, which is how a caller
    // tells success from failure.
    void lookupAnswers_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("fileUrl");
        QTest::addColumn<QString>("error");
        const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        QTest::newRow("success") << ok
                                 << QByteArray("{\"status\":\"success\",\"file_url\":\"http://127.0.0.1:1/m/a.wav\"}")
                                 << "http://127.0.0.1:1/m/a.wav"
                                 << "";
        // The server's own message is passed on behind "Exception: ".
        QTest::newRow("refused with a message")
            << ok << QByteArray("{\"status\":\"error\",\"message\":\"Wrong password\"}") << ""
            << "Exception: Wrong password";
        // A success status without an address counts as a failure, with the same text as an error
        // that brings no message.
        QTest::newRow("null file_url") << ok << QByteArray("{\"status\":\"success\",\"file_url\":null}") << ""
                                       << "Exception: Invalid server response";
        QTest::newRow("no message") << ok << QByteArray("{\"status\":\"error\"}") << ""
                                    << "Exception: Invalid server response";
        // The status code decides here; the body "no" doesn't appear in the error.
        QTest::newRow("401") << QByteArray("HTTP/1.1 401 Unauthorized\r\n") << QByteArray("no") << ""
                             << "Exception: Failed to connect to server: 401";
        // A parse failure has its own text, without the "Exception: " prefix of the other errors.
        QTest::newRow("not JSON") << ok << QByteArray("<html>busy</html>") << ""
                                  << "The server's answer is not JSON";
    }
    void lookupAnswers()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, body);
        LoopbackHttp http;
        http.answer = head;
        http.answerBody = body;
        // Built without an endpoint source, since fetchVideoUrl() is given the base address and
        // the password directly.
        VideoPlayerService service({});
        std::optional<VideoPlayerService::Result> result;
        // The path holds backslashes, quotes and a blank, and the password an ampersand and a
        // non-ASCII letter, so that faulty escaping would show in the request body compared below.
        service.fetchVideoUrl(http.base(), QStringLiteral("C:\\m\\a \"b\".mkv"), QStringLiteral("p&w é"),
                              [&result](const VideoPlayerService::Result &r) { result = r; });
        QTRY_VERIFY(result.has_value());
        QTEST(result->fileUrl, "fileUrl");
        QTEST(result->error, "error");

        QCOMPARE(http.requests.size(), 1);
        const LoopbackHttp::Request &req = http.requests.first();
        QVERIFY(req.head.startsWith("POST /play_video HTTP/1.1\r\n"));
        // Header names may come in any letter case, so the head is lowered before the search.
        QVERIFY(req.head.toLower().contains("content-type: application/json\r\n"));
        // The path's backslashes and quotes, and the password's ampersand, travel as JSON escapes.
        QCOMPARE(req.body, QByteArray("{\"file_path\":\"C:\\\\m\\\\a \\\"b\\\".mkv\",\"password\":\"p&w \u00e9\"}"));
    }

    // The server takes the request and keeps quiet, so the time limit alone can end the lookup.
    void silentServerFailsAtTheLimit()
    {
        LoopbackHttp http;
        http.silent = true;
        VideoPlayerService service({});
        // Set before the fetch. The error text is built from this value: 300 ms is shown as 0.3
        // seconds.
        service.setTimeLimitMs(300);
        std::optional<VideoPlayerService::Result> result;
        service.fetchVideoUrl(http.base(), QStringLiteral("/m/a.wav"), QStringLiteral("pw"),
                              [&result](const VideoPlayerService::Result &r) { result = r; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->error, QStringLiteral("The server did not answer within 0.3 seconds"));
        // One request: running into the limit doesn't lead to another try.
        QCOMPARE(http.requests.size(), 1);
    }

    // The password becomes a query value, so characters with a meaning in an address must be
    // escaped: a bare "&" would start another parameter and a bare "#" would cut the query short.
    void tvModeAddressEncodesThePassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("address");
        QTest::newRow("letters and digits") << "tvaccess9"
                                            << "http://127.0.0.1:5000/video_page?password=tvaccess9";
        QTest::newRow("ampersand and blank") << "a&b c"
                                             << "http://127.0.0.1:5000/video_page?password=a%26b%20c";
        // A plus needs "%2B" because many servers read a bare one in a query as a blank.
        QTest::newRow("plus, hash, equals") << "+#="
                                            << "http://127.0.0.1:5000/video_page?password=%2B%23%3D";
    }
    void tvModeAddressEncodesThePassword()
    {
        QFETCH(QString, password);
        const QUrl url = tvmode::pageUrl({QStringLiteral("127.0.0.1"), QStringLiteral("5000"), password});
        // Compared fully encoded, because the default text form of a QUrl shows some escapes
        // decoded and could hide a difference.
        QTEST(url.toString(QUrl::FullyEncoded), "address");
        // Reads the value back out of the query, so the escaping is shown to lose nothing.
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded), password);
    }

    // A slow answer to an older lookup never replaces the newer one's.
    void olderLookupIsDropped()
    {
        LoopbackHttp http;
        http.hold = true;
        VideoPlayerService service([&http] {
            return VideoPlayerService::Endpoint{QStringLiteral("127.0.0.1"), http.base().section(QLatin1Char(':'), -1),
                                                QStringLiteral("pw")};
        });
        LocalFileController files({}, &service, nullptr, nullptr);
        // Chooses the file that each startLookup() below asks about.
        files.selectNetworkFile(QStringLiteral("/share"), QStringLiteral("a.wav"), QStringLiteral("/share/a.wav"));
        files.startLookup();
        // Waiting for the first request before starting the second fixes their order: index 0 is
        // the older lookup and index 1 the newer.
        QTRY_COMPARE(http.held(), 1);
        files.startLookup(); // Retry
        QTRY_COMPARE(http.held(), 2);
        // The newer lookup is answered first, so the older answer arrives when a result is already
        // in place.
        http.release(1, "{\"status\":\"success\",\"file_url\":\"http://127.0.0.1:1/new.wav\"}");
        QTRY_VERIFY(!files.lookupPending());
        QCOMPARE(files.fileUrl(), QUrl(QStringLiteral("http://127.0.0.1:1/new.wav")));
        // Created after the newer result has settled, so it counts just what happens from here on.
        QSignalSpy changes(&files, &LocalFileController::lookupChanged);
        http.release(0, "{\"status\":\"success\",\"file_url\":\"http://127.0.0.1:1/old.wav\"}");
        // The old answer has arrived once a third lookup's request is seen after it.
        files.startLookup();
        // The count is 3 although two answers have been released by now: held() is expected to
        // count requests already answered too.
        QTRY_COMPARE(http.held(), 3);
        // Had the old answer been taken, it would have signalled a change as well and the count
        // would be higher.
        QCOMPARE(changes.count(), 1); // only the third lookup's start
        // The old answer must not end the third lookup either, which is still waiting for its own.
        QVERIFY(files.lookupPending());
    }

    // A network file is queued by folder and name joined with ",,", not by its full path. The
    // action changes nothing but the key.
    void filePlayerQueuesTheFile_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        namespace F = QueueAction;
        QTest::newRow("network, add") << true << int(F::AddToPlaylist)
                                      << "{'addnetworkfiletoplaylist':'/share/films,,a b.mkv'}";
        QTest::newRow("network, next") << true << int(F::AddToNext)
                                       << "{'addnetworkfiletonext':'/share/films,,a b.mkv'}";
        QTest::newRow("network, play") << true << int(F::PlayNow)
                                       << "{'addnetworkfileplaynow':'/share/films,,a b.mkv'}";
    }
    void filePlayerQueuesTheFile()
    {
        QFETCH(int, action);
        QStringList sent;
        // Queueing a network file needs just the function that sends text, so the other three
        // arguments are null. The lambda returns true to report the text as sent.
        LocalFileController files(
            [&sent](const QString &t) {
                sent << t;
                return true;
            },
            nullptr, nullptr, nullptr);
        files.selectNetworkFile(QStringLiteral("/share/films"), QStringLiteral("a b.mkv"),
                                QStringLiteral("/share/films/a b.mkv"));
        QVERIFY(files.queue(QueueAction::Action(action)));
        // value(0) gives an empty string when nothing was sent, so the comparison fails cleanly
        // where an index would run past the end.
        QTEST(sent.value(0), "text");
        QCOMPARE(files.sourceTag(), QStringLiteral("[Network Drive]"));
        QCOMPARE(files.backIndex(), 6);
        QCOMPARE(files.shortName(), QStringLiteral("a b.mkv"));
    }

    // The library browser's pick reaches the file player as it is wired: the item reference
    // carries the open library's table, and back leads to the browser.
    void libraryFileQueuesWithItsTable()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        LoopbackPeer peer;
        // The connection must stand before anything is queued, since the commands are checked as
        // frames that arrive at the peer.
        QVERIFY(remote.connectTo(peer));
        auto *library = remote.find<LibraryDetailController>();
        // The table name and the item id together make the reference that is sent: "video" and
        // "12" become "12_video".
        library->setTableName(QStringLiteral("video"));
        library->selectLibraryFile(QStringLiteral("12"), QStringLiteral("Film"), QStringLiteral("C:\\Videos\\a.mkv"));
        auto *files = remote.find<LocalFileController>();
        QCOMPARE(files->sourceTag(), QStringLiteral("[Library]"));
        QCOMPARE(files->backIndex(), int(ScreenTable::LibraryDetail));
        // A path with backslashes is shown whole; it isn't cut down to the file name.
        QCOMPARE(files->shortName(), QStringLiteral("C:\\Videos\\a.mkv"));
        QVERIFY(files->queue(QueueAction::PlayNow));
        QVERIFY(files->queue(QueueAction::AddToNext));
        QVERIFY(files->queue(QueueAction::AddToPlaylist));
        // Frames arrive through the event loop, hence the waiting compare. They must come in the
        // order of the three calls above.
        QTRY_COMPARE(peer.frames, (QStringList{QStringLiteral("{'addtoandplay':'12_video'}"),
                                               QStringLiteral("{'addtonext':'12_video'}"),
                                               QStringLiteral("{'addtolist':'12_video'}")}));
        // A network file picked later replaces it, and is queued by its reference.
        remote.find<VideoController>()->playNetworkFile(QStringLiteral("Films"), QStringLiteral("b.mkv"),
                                                        QStringLiteral("/share/Films/b.mkv"));
        // The pick was made through the video controller, yet it lands in the file player: the
        // menu moves to that screen and the file's id is replaced by "network".
        QCOMPARE(remote.find<ShellController>()->selectedMenuIndex(), int(ScreenTable::NetworkVideoPlayer));
        QCOMPARE(files->fileId(), QStringLiteral("network"));
        remote.stop();
    }

    void infoTexts()
    {
        // 3723500 ms is 1 hour, 2 minutes and 3.5 seconds. Hours are not padded, minutes and
        // seconds take two digits, and the fraction has six.
        QCOMPARE(LocalFileController::infoDuration(3723500), QStringLiteral("1:02:03.500000"));
        QCOMPARE(LocalFileController::infoDuration(59999), QStringLiteral("0:00:59.999000"));
        // A whole speed keeps its decimal, so it reads "1.0x" and not "1x".
        QCOMPARE(LocalFileController::infoSpeed(1.0), QStringLiteral("1.0x"));
    }

    // Events of a load that was replaced never change the state of the newer one.
    void staleLoadEventsAreDropped()
    {
        VideoController video({}, nullptr);
        video.initializePlayer(QStringLiteral("http://127.0.0.1:1/a.wav"));
        // Each load has its own number and the player hands it back with every report. That number
        // is how the controller tells a report on the current load from a late one.
        const int first = video.loadNumber();
        video.reloadVideo();
        const int second = video.loadNumber();
        QVERIFY(second != first);
        // Three late reports, each of which would show in a different place if it were taken: the
        // loading flag, the error text and the playing flag.
        video.playerLoaded(first);
        video.playerFailed(first, QStringLiteral("old"));
        video.playerStateChanged(first, true, false);
        QVERIFY(video.loading());
        QVERIFY(video.errorMessage().isEmpty());
        QVERIFY(!video.playing());

        // The same kind of report with the current number is accepted, which shows that the
        // earlier ones were dropped for their number and not for their content.
        video.playerLoaded(second);
        QVERIFY(!video.loading());
        QVERIFY(video.isVideoReady());
        // Nothing plays until the player says so.
        QVERIFY(!video.playing());
        video.playerStateChanged(second, true, false);
        QVERIFY(video.playing());
    }

    void loadFailures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error"); // the player's, empty: let the limit pass
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("youTube");
        QTest::newRow("player error") << "http://127.0.0.1:1/a.wav"
                                      << "Not found"
                                      << "Failed to load video: Not found" << false;
        // The limit is set to 50 ms in the test, and the message gives it in whole seconds, hence
        // "0 seconds".
        QTest::newRow("time limit")
            << "http://127.0.0.1:1/a.wav"
            << ""
            << "Failed to load video: TimeoutException: Video initialization timed out after 0 seconds" << false;
        // Recognised as YouTube but without an id to embed. The message names the address, not the
        // time limit, though no player reports an error here.
        QTest::newRow("online video without an id")
            << "https://youtube.com/watch?"
            << ""
            << "Failed to load video: Exception: Invalid YouTube URL: https://youtube.com/watch?" << true;
    }
    void loadFailures()
    {
        QFETCH(QString, url);
        QFETCH(QString, error);
        VideoController video({}, nullptr);
        // Must come before initializePlayer(), so that the load started there runs under the short
        // limit.
        video.setInitTimeLimitMs(50);
        video.initializePlayer(url);
        // Reported before control returns to the event loop, so the 50 ms timer has had no chance
        // to fire first.
        if (!error.isEmpty())
            video.playerFailed(video.loadNumber(), error);
        QTRY_VERIFY(!video.loading());
        QTEST(video.errorMessage(), "message");
        QTEST(video.youTube(), "youTube");
        // The tag follows how the address was recognised, even when the load failed.
        QCOMPARE(video.sourceTag(), video.youTube() ? QStringLiteral("[YouTube]") : QStringLiteral("[TV Show]"));
        QVERIFY(!video.playing());
        QVERIFY(!video.buffering());
    }

    void fallbackEmbedsTheVideo()
    {
        VideoController video({}, nullptr);
        // The real domain appears in this address but its host is misspelt, so it isn't valid
        // YouTube and is first tried as a plain stream. It does contain an id, "q1", which the
        // fallback can use.
        video.initializePlayer(QStringLiteral("http://yotube.com/watch?v=q1&r=youtube.com"));
        QVERIFY(!video.youTube());
        QVERIFY(!video.playerSource().isEmpty());
        // With an id at hand, this failure switches to the embedded player instead of ending in an
        // error as in loadFailures().
        video.playerFailed(video.loadNumber(), QStringLiteral("Not a video"));
        QCOMPARE(video.embedUrl().toString(),
                 QStringLiteral("https://www.youtube.com/embed/q1?autoplay=1&rel=0&"
                                "modestbranding=1&playsinline=1&controls=1&fs=0&disablekb=1"));
        // The plain player loses its source as the embedded page takes over, so the two don't run
        // at once.
        QVERIFY(video.playerSource().isEmpty());
        QVERIFY(video.youTube());
        QCOMPARE(video.sourceTag(), QStringLiteral("[YouTube]"));
        // The switch counts as loading again, until the web view reports that it exists.
        QVERIFY(video.loading());
        // The number is read afresh rather than kept from before the failure, since a report with
        // an outdated number would be dropped.
        video.webViewCreated(video.loadNumber());
        QVERIFY(!video.loading());
        QVERIFY(video.isVideoReady());
        // A channel's address has no title of the online video.
        QCOMPARE(video.displayTitle(), QStringLiteral("YouTube Video"));
    }

    // With no address set, a reload does nothing: no signal goes out and the state stays as it
    // was.
    void reloadNeedsAnAddress()
    {
        VideoController video({}, nullptr);
        QSignalSpy changes(&video, &VideoController::stateChanged);
        video.reloadVideo();
        QCOMPARE(changes.count(), 0);
        QVERIFY(video.loading()); // as at start
    }

    void playPauseIsLockedFor100ms()
    {
        VideoController video({}, nullptr);
        video.initializePlayer(QStringLiteral("http://127.0.0.1:1/a.wav"));
        video.playerLoaded(video.loadNumber());
        QSignalSpy plays(&video, &VideoController::playRequested);
        // The first call sends a request and takes the lock, so the second, made in the same turn
        // of the event loop, is swallowed. The spy therefore counts 1.
        video.playPause();
        video.playPause(); // within the lock
        QCOMPARE(plays.count(), 1);
        QVERIFY(video.processing());
        // Waiting here runs the event loop, which lets the lock expire; after that a call gets
        // through again.
        QTRY_VERIFY(!video.processing());
        video.playPause();
        QCOMPARE(plays.count(), 2);
    }

    // The three commands differ in shape: playing now takes one flat pair of address and title,
    // while the other two take a list of such pairs and so have one more level of brackets.
    void queueSendsTheTaggedTitle_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        namespace V = QueueAction;
        QTest::newRow("play now") << int(V::PlayNow)
                                  << "{\"pcplaynow\":[\"http://127.0.0.1:1/news\",\"[TV Show] News\"]}";
        QTest::newRow("next") << int(V::AddToNext)
                              << "{\"pcaddtonext\":[[\"http://127.0.0.1:1/news\",\"[TV Show] News\"]]}";
        QTest::newRow("add") << int(V::AddToPlaylist)
                             << "{\"pcaddtolist\":[[\"http://127.0.0.1:1/news\",\"[TV Show] News\"]]}";
    }
    void queueSendsTheTaggedTitle()
    {
        QFETCH(int, action);
        QStringList sent;
        // Sets just the sender by name and leaves the other members at their defaults. It keeps
        // each text for the comparison and reports success.
        VideoController video({.send =
                                   [&sent](const QString &t) {
                                       sent << t;
                                       return true;
                                   }},
                              nullptr);
        // Supplies the title and the address; the address is then read back through currentUrl()
        // to start the load. As it is no YouTube address, the title sent is tagged "[TV Show]".
        video.openChannelVideo(QStringLiteral("http://127.0.0.1:1/news"), QStringLiteral("News"), 7);
        video.initializePlayer(video.currentUrl());
        QVERIFY(video.queue(QueueAction::Action(action)));
        QTEST(sent.value(0), "text");
    }
};

// The test class is declared in this source file, so the moc output for it has to be included here
// at the end.
QTEST_MAIN(TestPlayback)
#include "tst_playback.moc"
