/*
 * Drives the simulator's upload, TV mode and control ports over real HTTP, with a WebSocket client
 * alongside for listings and pushed frames. The get, post and upload helpers build a request and
 * hand it to finish(), which waits and returns status, body and content type as one value.
 * lookup() adds the stream lookup on top of post(). Server and client share one thread, so a
 * request is answered only while a wait runs the event loop. Each test or data row gets a fresh
 * simulator, but the fixture's directory and the network manager are kept for the whole run.
 */
#include "SimFixture.h"

#include <QDir>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace tuneloft::sim;

// The HTTP endpoints, driven by Qt's own HTTP client as the remote drives them.
class TstSimHttp : public QObject
{
    Q_OBJECT

    SimFixture f;
    QNetworkAccessManager nam;

    struct Reply
    {
        // Stays 0 when no HTTP answer arrived, for example after a timeout, so a comparison with
        // an expected status then fails.
        int status = 0;
        QByteArray body;
        QByteArray contentType;
    };

    Reply finish(QNetworkReply *reply)
    {
        // The spy is in place before the check, and wait() is skipped for a finished reply because
        // its signal would not come again.
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            done.wait(5000);
        Reply r{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
        // The reply is given up here, so callers must not use it afterwards; what they need has
        // been copied into the result.
        reply->deleteLater();
        return r;
    }

    Reply get(quint16 port, const QString &pathAndQuery)
    {
        return finish(
            nam.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(pathAndQuery)))));
    }

    Reply post(quint16 port, const QString &path, const QByteArray &body, const QByteArray &type = "application/json")
    {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        return finish(nam.post(request, body));
    }

    Reply upload(const QString &partFileName, const QByteArray &bytes)
    {
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        // Adds a plain form field. The name is sent twice, once in the filename field and once in
        // the header of the file part, as a browser form with a file would do for the latter.
        auto field = [multi](const char *name, const QByteArray &value) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name)));
            part.setBody(value);
            multi->append(part);
        };
        field("category", "category");
        field("filename", partFileName.toUtf8());
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"upload\"; filename=\"%1\"").arg(partFileName));
        file.setBody(bytes);
        multi->append(file);
        QNetworkReply *reply = nam.post(
            QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/upload").arg(f.sim->uploadPort()))), multi);
        // The multipart object must live until the request has been sent, so the reply owns it and
        // both are deleted together.
        multi->setParent(reply);
        return finish(reply);
    }

    Json lookup(const std::string &path, const std::string &password)
    {
        const Reply r = post(f.sim->tvModePort(), QStringLiteral("/play_video"),
                             QByteArray::fromStdString(Json{{"file_path", path}, {"password", password}}.dump()));
        // An answer other than 200 is not parsed; a 400 comes back as an object whose http entry
        // is 400.
        return r.status == 200 ? Json::parse(r.body.toStdString()) : Json{{"http", r.status}};
    }

private slots:
    // Qt Test calls these two around every test function and also around every data row, so
    // playback state and received frames do not carry over between rows.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void portsAreTiedAndLoopback()
    {
        // With the WebSocket on port 40000 the upload port has to be 40200. Only the start of the
        // ready line is compared, as the control port follows it.
        QCOMPARE(int(f.sim->uploadPort()), int(f.sim->wsPort()) + 200);
        QVERIFY(f.sim->readyLine().startsWith(QStringLiteral("READY ws=%1 tvmode=%2 upload=%3 control=")
                                                  .arg(f.sim->wsPort())
                                                  .arg(f.sim->tvModePort())
                                                  .arg(f.sim->uploadPort())));
    }

    // A real multipart body with binary bytes; the next listing shows the file and the lookup serves it back.
    void uploadRoundTrip()
    {
        QByteArray bytes;
        for (int i = 0; i < 70000; ++i)
            bytes.append(char(i % 251)); // includes CR, LF and '-' runs
        // The tail looks like the beginning of a multipart boundary. A parser that stopped at
        // these four bytes instead of matching the full boundary would cut the file short.
        bytes.append("\r\n--");
        const Reply r = upload(QStringLiteral("holiday clip.mp4"), bytes);
        QCOMPARE(r.status, 200);
        QCOMPARE_JSON(Json::parse(r.body.toStdString())["filename"], Json("holiday clip.mp4"));

        // The upload went over HTTP and the listing is asked for over the WebSocket, so this also
        // shows that both sides see the same files.
        f.client->send("{'getuserfiles': ',,' }");
        const auto listing = f.client->waitFor("getuserfiles");
        QVERIFY(listing);
        const Json &files = (*listing)["getuserfiles"]["files"];
        QVERIFY(std::find(files.begin(), files.end(), Json{{"name", "holiday clip.mp4"}, {"ext", "mp4"}})
                != files.end());

        // The lookup takes the full path of the stored file, built from the simulator's own files
        // directory.
        const Json found = lookup(QDir(f.sim->filesDir()).filePath(QStringLiteral("holiday clip.mp4")).toStdString(),
                                  "tvaccess");
        QCOMPARE_JSON(found["status"], Json("success"));
        const QUrl url(QString::fromStdString(found["file_url"].get<std::string>()));
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        const Reply served = finish(nam.get(QNetworkRequest(url)));
        // Compares all 70004 bytes, so a lost, added or converted byte anywhere on the way in or
        // out shows.
        QCOMPARE(served.body, bytes);

        // The same name again is kept beside it, not over it.
        QCOMPARE_JSON(Json::parse(upload(QStringLiteral("holiday clip.mp4"), "x").body.toStdString())["filename"],
                      Json("holiday clip (1).mp4"));
    }

    void uploadNamesCannotEscape_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        // Each row sends a name with directories in it and expects just the last part to be
        // stored, for slashes and backslashes alike.
        QTest::newRow("parent dirs") << "../../evil.wav"
                                     << "evil.wav";
        QTest::newRow("absolute") << "/tmp/evil2.wav"
                                  << "evil2.wav";
        QTest::newRow("backslashes") << "..\\..\\evil3.wav"
                                     << "evil3.wav";
    }

    void uploadNamesCannotEscape()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        const Reply r = upload(name, "data");
        QCOMPARE(r.status, 200);
        QCOMPARE(QString::fromStdString(Json::parse(r.body.toStdString())["filename"].get<std::string>()), stored);
        QVERIFY(QFile::exists(QDir(f.sim->filesDir()).filePath(stored)));
        // The files directory is the userfiles folder inside this directory, so a name that
        // climbed one level would leave its file here.
        QVERIFY(!QFile::exists(f.dir.filePath(stored)));
    }

    void uploadRejectsBadBodies()
    {
        // Three ways to be refused with 400: a body that is not multipart, a multipart body whose
        // end boundary is missing, and a name that has no usable last part.
        QCOMPARE(post(f.sim->uploadPort(), QStringLiteral("/upload"), "plain", "text/plain").status, 400);
        QCOMPARE(
            post(f.sim->uploadPort(), QStringLiteral("/upload"), "--b\r\nno end", "multipart/form-data; boundary=b")
                .status,
            400);
        QCOMPARE(upload(QStringLiteral(".."), "x").status, 400); // the "filename" field is ".." as well
    }

    void streamLookup_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("network file") << "/share/Films/Classics/Old_Harbour.avi"
                                      << "tvaccess"
                                      << "success"
                                      << "";
        QTest::newRow("wrong password") << "/share/Films/Classics/Old_Harbour.avi"
                                        << "nope"
                                        << "error"
                                        << "Wrong password";
        // The path names a file that exists on Unix systems, yet the expected answer is that it
        // was not found.
        QTest::newRow("unknown file") << "/etc/passwd"
                                      << "tvaccess"
                                      << "error"
                                      << "File not found";
    }

    void streamLookup()
    {
        QFETCH(QString, path);
        QFETCH(QString, password);
        QFETCH(QString, status);
        QFETCH(QString, message);
        // A refused lookup still arrives with HTTP status 200 and says error in its JSON,
        // otherwise lookup() would not have parsed it and the status entry would be absent.
        const Json answer = lookup(path.toStdString(), password.toStdString());
        QCOMPARE_JSON(answer["status"], Json(status.toStdString()));
        if (status == QStringLiteral("success")) {
            const Reply media = finish(
                nam.get(QNetworkRequest(QUrl(QString::fromStdString(answer["file_url"].get<std::string>())))));
            QCOMPARE(media.status, 200);
            // RIFF is the tag at the start of WAV and AVI files, so the address in the answer must
            // lead to real media bytes and not to an error page.
            QVERIFY(media.body.startsWith("RIFF"));
        } else {
            QCOMPARE_JSON(answer["message"], Json(message.toStdString()));
        }
    }

    void libraryItemsResolve()
    {
        // Asks for a page of library items over the WebSocket and feeds a path from it to the HTTP
        // lookup, so the two must agree on the same paths.
        f.client->send("{'getlibraryitemsv207': '2_audio','q':{'pagesize':6,'wildcard':'contain', 'order':'ASC', "
                       "'q_str':'', 'artists':[]}}");
        const auto page = f.client->waitFor("getlibraryitemsv207");
        QVERIFY(page);
        // The fourth element of an item, index 3, is the one used as its path.
        const Json found = lookup((*page)["getlibraryitemsv207"]["items"][0][3].get<std::string>(), "tvaccess");
        QCOMPARE_JSON(found["status"], Json("success"));
        // A body that is not JSON is refused at the HTTP level with 400, unlike a wrong password
        // in the lookup.
        QCOMPARE(post(f.sim->tvModePort(), QStringLiteral("/play_video"), "not json").status, 400);
    }

    void tvModePage()
    {
        const Reply ok = get(f.sim->tvModePort(), QStringLiteral("/video_page?password=tvaccess"));
        QCOMPARE(ok.status, 200);
        QVERIFY(ok.body.contains("TV Mode"));
        QVERIFY(!ok.body.contains("http://") || ok.body.contains("http://127.0.0.1:"));
        // A wrong password and a missing one are answered alike with 401.
        QCOMPARE(get(f.sim->tvModePort(), QStringLiteral("/video_page?password=wrong")).status, 401);
        QCOMPARE(get(f.sim->tvModePort(), QStringLiteral("/video_page")).status, 401);
    }

    void picturesAreServed()
    {
        const Reply logo = get(f.sim->tvModePort(), QStringLiteral("/logos/ch1.png"));
        QCOMPARE(logo.status, 200);
        // A PNG file begins with the byte 0x89 and the letters PNG, so this checks the content and
        // not just the status.
        QVERIFY(logo.body.startsWith("\x89PNG"));
        QCOMPARE(get(f.sim->tvModePort(), QStringLiteral("/logos/ch1.exe")).status, 404);
    }

    // Players seek by asking for a byte range; each range case against the whole file.
    void mediaHonoursByteRanges_data()
    {
        // The columns hold the header to send, the status expected and the inclusive byte
        // positions expected in the answer.
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("first"); // -1: the whole file; -2: no body
        QTest::addColumn<qint64>("last");  // -1: the file's last byte
        QTest::newRow("none") << QByteArray() << 200 << qint64(-1) << qint64(-1);
        QTest::newRow("from an offset") << QByteArray("bytes=44-") << 206 << qint64(44) << qint64(-1);
        QTest::newRow("closed") << QByteArray("bytes=10-19") << 206 << qint64(10) << qint64(19);
        // An end beyond the file is cut to the last byte and still gives 206, whereas a start
        // beyond it gives 416.
        QTest::newRow("end past the file") << QByteArray("bytes=100-99999999") << 206 << qint64(100) << qint64(-1);
        // Other negative values count back from the end, so -16 means the last 16 bytes. As -1 and
        // -2 are taken as markers, suffixes of one or two bytes cannot be written this way.
        QTest::newRow("suffix") << QByteArray("bytes=-16") << 206 << qint64(-16) << qint64(-1);
        // For the 416 rows the test moves on after checking Content-Range, so their last column is
        // not used.
        QTest::newRow("start past the end") << QByteArray("bytes=99999999-") << 416 << qint64(-2) << qint64(0);
        QTest::newRow("empty suffix") << QByteArray("bytes=-0") << 416 << qint64(-2) << qint64(0);
        // A list, a reversed range and an unknown unit are ignored rather than refused: the answer
        // is 200 with the full body.
        QTest::newRow("list: whole file") << QByteArray("bytes=0-1,5-6") << 200 << qint64(-1) << qint64(-1);
        QTest::newRow("reversed: whole file") << QByteArray("bytes=9-3") << 200 << qint64(-1) << qint64(-1);
        QTest::newRow("other unit: whole file") << QByteArray("items=0-3") << 200 << qint64(-1) << qint64(-1);
    }

    void mediaHonoursByteRanges()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        // Runs each range on a media item and on a live path, so both have to honour it.
        for (const QString &path : {QStringLiteral("/media/item-1.wav"), QStringLiteral("/live/7.wav")}) {
            const QUrl url(QStringLiteral("http://127.0.0.1:%1%2").arg(f.sim->tvModePort()).arg(path));
            const Reply whole = finish(nam.get(QNetworkRequest(url)));
            QCOMPARE(whole.status, 200);
            const qint64 size = whole.body.size();
            // The ranges above start as far in as byte 100, so the file must be longer than that
            // for their 206 answers to make sense.
            QVERIFY(size > 1000);

            QNetworkRequest request(url);
            // The first row sends no Range header at all, which is not the same as sending an
            // empty one.
            if (!range.isEmpty())
                request.setRawHeader("Range", range);
            // Not passed to finish(), because its result does not carry the Content-Range and
            // Accept-Ranges headers needed here.
            QNetworkReply *reply = nam.get(request);
            QSignalSpy done(reply, &QNetworkReply::finished);
            QVERIFY(reply->isFinished() || done.wait(5000));
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
            const QByteArray body = reply->readAll();
            const QByteArray contentRange = reply->rawHeader("Content-Range");
            // Deletion waits for the event loop, so the header can still be read from the reply a
            // few lines down.
            reply->deleteLater();
            if (first == -1) {
                QCOMPARE(body, whole.body);
                QCOMPARE(reply->rawHeader("Accept-Ranges"), QByteArray("bytes"));
                continue;
            }
            if (first == -2) {
                // For a range that cannot be met the header has a star in place of the positions,
                // followed by the full size.
                QCOMPARE(contentRange, "bytes */" + QByteArray::number(size));
                continue;
            }
            // With a size of 2000 the suffix row gives from = 2000 - 16 = 1984 and to = 1999, so
            // 16 bytes are compared and the header must read "bytes 1984-1999/2000".
            const qint64 from = first < 0 ? size + first : first;
            const qint64 to = last < 0 ? size - 1 : last;
            // Both ends are inclusive, hence the + 1: bytes 10 to 19 are ten bytes.
            QCOMPARE(body, whole.body.mid(from, to - from + 1));
            QCOMPARE(contentRange, "bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) + '/'
                                       + QByteArray::number(size));
        }
    }

    void controlPushesAndReports()
    {
        const QByteArray frame = "{\"positionchanged\":30}"; // sent as it is, wrong type included
        const Reply pushed = post(f.sim->controlPort(), QStringLiteral("/push"), frame, "text/plain");
        // The count is 1 because the fixture's client is the one connection.
        QCOMPARE_JSON(Json::parse(pushed.body.toStdString())["sent"], Json(1));
        // Looked up among the raw frames, since the exact text is what matters. The HTTP answer
        // may arrive before the frame does, so this has to wait.
        QVERIFY(QTest::qWaitFor([&] { return f.client->rawFrames().contains(QString::fromUtf8(frame)); }, 3000));

        f.client->send("{'get': 'gas'}");
        // The answer proves that the simulator has handled the command. WebSocket and HTTP are
        // separate connections, so without this wait the next request could overtake it.
        QVERIFY(f.client->waitFor("gas"));
        const Reply received = get(f.sim->controlPort(), QStringLiteral("/received"));
        // The list must hold this one frame with its single quotes unchanged; the pushed frame
        // went the other way and does not belong in it.
        QCOMPARE_JSON(Json::parse(received.body.toStdString()), Json::array({"{'get': 'gas'}"}));

        const Json state = Json::parse(get(f.sim->controlPort(), QStringLiteral("/state")).body.toStdString());
        QCOMPARE_JSON(state["clients"], Json(1));
        // No play command was sent in this test, so the fresh simulator must still report stop.
        QCOMPARE_JSON(state["playstate"], Json("stop"));
    }
};

// Creates a QCoreApplication without a GUI, which the network classes and the waits need for their
// event loop.
QTEST_GUILESS_MAIN(TstSimHttp)
#include "tst_SimHttp.moc"
