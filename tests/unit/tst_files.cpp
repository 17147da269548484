#include "connection/Connection.h"
#include "features/files/FileTypeIcons.h"
#include "features/files/FileUploadController.h"
#include "features/files/FolderEntryModel.h"
#include "features/files/NetworkDriveController.h"
#include "features/files/UserFilesController.h"
#include "features/playback/LocalFileController.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include "app/Startup.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tuneloft;

namespace {

// An upload endpoint on 127.0.0.1 that reads requests and then, by its mode, answers with
// a status once the whole body is in, closes the connection part-way through the body, never
// answers, answers at once after the head without reading the body (and closes), or reads the
// body slowly (kThrottleBytes per tick) and never answers.
class UploadPeer : public QObject
{
public:
    enum Mode { Answer, DropMidBody, Silent, AnswerEarly, Throttled };
    static constexpr qint64 kThrottleBytes = 16 * 1024;

    QTcpServer server;
    Mode mode = Answer;
    int status = 200;
    QByteArray earlyAnswer; // AnswerEarly: the status line's reason and the body after it
    QByteArray earlyBody;
    QByteArray request; // head and body as received
    int connections = 0;
    int posts = 0;       // request heads seen, over all connections
    bool closed = false; // the last connection was closed by the remote

    UploadPeer()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QVERIFY(server.serverPort() > FileUploadController::kUploadPortOffset);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                ++connections;
                request.clear();
                closed = false;
                connect(s, &QTcpSocket::disconnected, this, [this] { closed = true; });
                if (mode == Throttled) {
                    // Only what the timer takes leaves the socket: the rest waits in the kernel.
                    s->setReadBufferSize(kThrottleBytes);
                    auto *tick = new QTimer(s);
                    connect(tick, &QTimer::timeout, this, [this, s] { take(s, s->read(kThrottleBytes)); });
                    tick->start(10);
                    continue;
                }
                // Unread, the body backs up into the system's buffers, so closing resets the link.
                if (mode == AnswerEarly)
                    s->setReadBufferSize(4096);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
            }
        });
    }
    // The WebSocket port a server entry must name for its uploads to come here.
    QString wsPort() const { return QString::number(server.serverPort() - FileUploadController::kUploadPortOffset); }

    qint64 bodyBytes() const
    {
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        return headEnd < 0 ? 0 : request.size() - headEnd - 4;
    }
    qint64 declaredLength() const
    {
        const QByteArray lower = request.toLower();
        const qsizetype at = lower.indexOf("content-length:");
        return at < 0 ? -1 : lower.mid(at + 15, lower.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
    }

private:
    void take(QTcpSocket *s, const QByteArray &data)
    {
        Q_UNUSED(s);
        const bool hadHead = request.contains("\r\n\r\n");
        request += data;
        if (!hadHead && request.contains("\r\n\r\n"))
            ++posts;
    }
    void onData(QTcpSocket *s)
    {
        if (mode == AnswerEarly) {
            if (request.contains("\r\n\r\n"))
                return; // the body is not read
            take(s, s->read(4096));
            if (request.contains("\r\n\r\n")) {
                s->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + earlyAnswer
                         + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(earlyBody.size())
                         + "\r\nConnection: close\r\n\r\n" + earlyBody);
                s->disconnectFromHost();
            }
            return;
        }
        take(s, s->readAll());
        if (mode == DropMidBody && bodyBytes() > 0 && bodyBytes() >= declaredLength() / 2) {
            s->abort();
            s->deleteLater();
            return;
        }
        if (mode == Answer && declaredLength() >= 0 && bodyBytes() >= declaredLength()) {
            s->write("HTTP/1.1 " + QByteArray::number(status)
                     + " X\r\nContent-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
            s->disconnectFromHost();
        }
    }
};

ServerItem serverAt(const QString &port)
{
    ServerItem s;
    s.serverID = QStringLiteral("id");
    s.serverName = QStringLiteral("Test");
    s.serverIP = QStringLiteral("127.0.0.1");
    s.serverPort = port;
    return s;
}

QVariantMap userListing(const QString &root, const QStringList &dirs, const QVariantList &files)
{
    return {{"root", root}, {"dirs", QVariant(dirs)}, {"files", files}};
}

QVariantMap fileEntry(const QString &name, const QString &ext)
{
    return {{"name", name}, {"ext", ext}};
}

// A file of the given size in dir, filled with letters.
QString mediaFile(const QTemporaryDir &dir, const QString &name, qint64 bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QByteArray chunk(64 * 1024, 'x');
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char('a' + i % 26);
    for (qint64 left = bytes; left > 0; left -= chunk.size())
        f.write(chunk.constData(), qMin(left, qint64(chunk.size())));
    return path;
}

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_sent;
    ServerItem m_server;
    std::unique_ptr<UserFilesController> m_userFiles;
    std::unique_ptr<FileUploadController> m_files;

private slots:
    void initTestCase() { prepareQuick(); }
    void init()
    {
        m_sent.clear();
        m_server = ServerItem::placeholder();
        m_userFiles = std::make_unique<UserFilesController>(
            [this](const QString &t) { return !t.isNull() && (m_sent << t, true); }, nullptr);
        m_files = std::make_unique<FileUploadController>(
            FileUploadController::Parts{.currentServer = [this] { return m_server; },
                                        .userFiles = m_userFiles->folder()},
            nullptr);
    }
    void cleanup()
    {
        m_files.reset();
        m_userFiles.reset();
    }

    // The folder above a root, as the up row asks for it; the top and file-system roots have
    // no up row.
    void parentRule_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("userUp");    // empty: no up row
        QTest::addColumn<QString>("networkUp"); // the same in the drive's form

        QTest::newRow("top ./") << "./"
                                << ""
                                << "";
        QTest::newRow("top .") << "."
                               << ""
                               << "";
        QTest::newRow("top empty") << ""
                                   << ""
                                   << "";
        QTest::newRow("a/b") << "a/b"
                             << "{'getuserfiles': 'a,,'}"
                             << "{\"getnetworkfiles\": \"a,,\"}";
        QTest::newRow("a/b/c") << "a/b/c"
                               << "{'getuserfiles': 'a/b,,'}"
                               << "{\"getnetworkfiles\": \"a/b,,\"}";
        QTest::newRow("trailing /") << "a/b/"
                                    << "{'getuserfiles': 'a,,'}"
                                    << "{\"getnetworkfiles\": \"a,,\"}";
        QTest::newRow("/x") << "/x"
                            << "{'getuserfiles': '/,,'}"
                            << "{\"getnetworkfiles\": \"/,,\"}";
        QTest::newRow("/share/films") << "/share/films"
                                      << "{'getuserfiles': '/share,,'}"
                                      << "{\"getnetworkfiles\": \"/share,,\"}";
        QTest::newRow("x") << "x"
                           << "{'getuserfiles': '.,,'}"
                           << "{\"getnetworkfiles\": \".,,\"}";
        QTest::newRow("/ itself") << "/"
                                  << ""
                                  << "";
        // A backslash goes out escaped.
        QTest::newRow("windows folder") << "C:\\Films"
                                        << "{'getuserfiles': 'C:\\,,'}"
                                        << "{\"getnetworkfiles\": \"C:\\\\,,\"}";
        QTest::newRow("windows subfolder") << "D:\\Media\\Films\\"
                                           << "{'getuserfiles': 'D:\\Media,,'}"
                                           << "{\"getnetworkfiles\": \"D:\\\\Media,,\"}";
        QTest::newRow("windows forward") << "C:/Films/2024"
                                         << "{'getuserfiles': 'C:/Films,,'}"
                                         << "{\"getnetworkfiles\": \"C:/Films,,\"}";
        QTest::newRow("windows root") << "C:\\"
                                      << ""
                                      << "";
    }
    void parentRule()
    {
        QFETCH(QString, root);
        QFETCH(QString, userUp);
        QFETCH(QString, networkUp);

        m_userFiles->setListing(userListing(root, {}, {}));
        NetworkDriveController drive({.send = [this](const QString &t) { return m_sent << t, true; }}, nullptr);
        drive.setListing({{"root", root}, {"filelist", QVariantList{}}});

        QCOMPARE(m_userFiles->folder()->upShown(), !userUp.isEmpty());
        QCOMPARE(drive.folder()->upShown(), !networkUp.isEmpty());
        QCOMPARE(m_userFiles->folder()->goUp(), !userUp.isEmpty());
        QCOMPARE(drive.folder()->goUp(), !networkUp.isEmpty());
        const QStringList expected = userUp.isEmpty() ? QStringList{} : QStringList{userUp, networkUp};
        QCOMPARE(m_sent, expected);
    }

    // Folders first, then files; the icon is looked up by the exact extension.
    void listingRows()
    {
        m_userFiles->setListing(userListing(
            "a", {"Films"}, {fileEntry("clip.mp4", "mp4"), fileEntry("LOUD.MP4", "MP4"), fileEntry("notes", "txt")}));
        FolderEntryModel *model = m_userFiles->folder()->entries();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 4);
        const auto role = [model](int row, const char *name) {
            return model->index(row).data(model->roleNames().key(name));
        };
        QCOMPARE(role(0, "name"), "Films");
        QCOMPARE(role(0, "folder"), true);
        QCOMPARE(role(1, "icon"), "qrc:/assets/images/mp4.png");
        QCOMPARE(role(2, "icon"), FileTypeIcons::fileIcon());
        QCOMPARE(role(3, "icon"), FileTypeIcons::fileIcon());

        // A new listing of the same folder changes only what changed.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        m_userFiles->setListing(userListing(
            "a", {"Films"}, {fileEntry("clip.mp4", "mp4"), fileEntry("LOUD.MP4", "mp4"), fileEntry("notes", "txt")}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(role(2, "icon"), "qrc:/assets/images/mp4.png");

        // A listing without "dirs" or "files" has no entries.
        m_userFiles->setListing({{"root", "a"}});
        QCOMPARE(model->rowCount(), 0);
    }

    // Every browse and queue command of both screens, exactly as it goes out, through the
    // remote's own connection; a quote the user-files form cannot carry is refused and said.
    void commandsOnTheWire()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        LoopbackPeer peer;
        QVERIFY(remote.connectTo(peer));
        auto *files = remote.find<UserFilesController>();
        auto *drive = remote.find<NetworkDriveController>();
        auto *ws = remote.find<Connection>();

        peer.last()->sendTextMessage(
            "{\"getuserfiles\":{\"root\":\"a\",\"dirs\":[\"b\",\"it's\"],\"files\":[{\"name\":\"name\",\"ext\":\"mp3\"}"
            "]},"
            "\"getnetworkfiles\":{\"root\":\"root\",\"filelist\":[{\"name\":\"name\",\"type\":\"dir\"},"
            "{\"name\":\"it's\",\"type\":\"dir\"},{\"name\":\"name\",\"type\":\"file\",\"ext\":\"mkv\",\"full_path\":"
            "\"/s/root/name\"}]}}");
        QTRY_COMPARE(drive->folder()->entries()->rowCount(), 3);
        QTRY_COMPARE(files->folder()->entries()->rowCount(), 3);

        QSignalSpy refused(ws, &Connection::commandRefused);
        QVERIFY(files->folder()->openFolder(0));
        QVERIFY(!files->folder()->openFolder(1));
        QCOMPARE(refused.size(), 1);
        QVERIFY(!refused.first().first().toString().isEmpty());
        QVERIFY(!files->folder()->openFolder(2)); // a file is no folder
        QVERIFY(files->queue(2, QueueAction::AddToPlaylist));
        QVERIFY(files->queue(2, QueueAction::AddToNext));
        QVERIFY(files->queue(2, QueueAction::PlayNow));
        QVERIFY(!files->queue(0, QueueAction::PlayNow)); // a folder is not queued

        QVERIFY(drive->activate(0));
        QVERIFY(drive->activate(1));
        QVERIFY(drive->queue(2, QueueAction::AddToPlaylist));
        QVERIFY(drive->queue(2, QueueAction::AddToNext));
        QVERIFY(drive->queue(2, QueueAction::PlayNow));
        QVERIFY(!drive->queue(9, QueueAction::PlayNow));

        const QStringList expected = {
            "{'getuserfiles': 'a,,b' }",
            "{'adduserfiletoplaylist':'a,,name'}",
            "{'adduserfiletonext':'a,,name'}",
            "{'adduserfileplaynow':'a,,name'}",
            "{\"getnetworkfiles\": \"root,,name\" }",
            "{\"getnetworkfiles\": \"root,,it's\" }",
            "{\"addnetworkfiletoplaylist\":\"root,,name\"}",
            "{\"addnetworkfiletonext\":\"root,,name\"}",
            "{\"addnetworkfileplaynow\":\"root,,name\"}",
        };
        QTRY_COMPARE(peer.frames.size(), expected.size());
        QCOMPARE(peer.frames, expected);
        QVERIFY(files->folder()->entries()->loading());
        QVERIFY(drive->folder()->entries()->loading());
    }

    // Local play needs the player's "ar" switch: then it picks the file and shows the player.
    void playLocal()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        LoopbackPeer peer;
        QVERIFY(remote.connectTo(peer));
        auto *drive = remote.find<NetworkDriveController>();
        auto *shell = remote.find<ShellController>();
        QSignalSpy requested(drive, &NetworkDriveController::localPlayRequested);

        peer.last()->sendTextMessage(
            "{\"getnetworkfiles\":{\"root\":\"/share\",\"filelist\":["
            "{\"name\":\"a.mkv\",\"type\":\"file\",\"ext\":\"mkv\",\"full_path\":\"/share/a.mkv\"}]}}");
        QTRY_COMPARE(drive->folder()->entries()->rowCount(), 1);
        const int before = shell->selectedMenuIndex();
        QVERIFY(!drive->localPlayAllowed());
        QVERIFY(!drive->activate(0));
        QVERIFY(!drive->playLocal(0));
        QCOMPARE(requested.size(), 0);
        QCOMPARE(shell->selectedMenuIndex(), before);

        peer.last()->sendTextMessage("{\"gas\":{\"ar\":true}}");
        QTRY_VERIFY(drive->localPlayAllowed());
        QVERIFY(drive->activate(0));
        QCOMPARE(shell->selectedMenuIndex(), int(ScreenTable::NetworkVideoPlayer));
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first(), (QVariantList{"/share", "a.mkv", "/share/a.mkv"}));
        auto *player = remote.find<LocalFileController>();
        QCOMPARE(player->filePath(), "/share/a.mkv");
        QCOMPARE(player->sourceTag(), "[Network Drive]");
        QCOMPARE(drive->networkFileRef(), "/share,,a.mkv");
        QCOMPARE(drive->playFilePath(), "/share/a.mkv");
        QVERIFY(peer.frames.isEmpty()); // playing here asks the player for nothing
    }

    // Picking: a cancelled pick keeps the file; drops are held to the picker's extensions.
    void picking_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("expected"); // the selected name afterwards

        QTest::newRow("picked") << QUrl::fromLocalFile("/m/clip.mp4") << "clip.mp4";
        QTest::newRow("upper-case extension") << QUrl::fromLocalFile("/m/LOUD.MP4") << "LOUD.MP4";
        QTest::newRow("cancelled") << QUrl() << "first.mp3";
        QTest::newRow("not a media file") << QUrl::fromLocalFile("/m/notes.txt") << "first.mp3";
        QTest::newRow("not on this device") << QUrl("http://127.0.0.1/x.mp4") << "first.mp3";
    }
    void picking()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, expected);
        m_files->selectFile(QStringLiteral("/m/first.mp3"));
        QSignalSpy notice(m_files.get(), &FileUploadController::notice);
        m_files->selectFileUrl(url);
        QCOMPARE(m_files->selectedFileName(), expected);
        QCOMPARE(m_files->hasFile(), true);
        const bool refused = !url.isEmpty() && expected == "first.mp3";
        QCOMPARE(notice.size(), refused ? 1 : 0);
    }

    // Only a 2xx answer is done: it forgets the file and asks for the top folder. Any other
    // status or a broken transfer keeps the file and says what happened.
    void upload_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("says");

        QTest::newRow("200") << int(UploadPeer::Answer) << 200 << true << "uploaded";
        QTest::newRow("201") << int(UploadPeer::Answer) << 201 << true << "uploaded";
        QTest::newRow("500") << int(UploadPeer::Answer) << 500 << false << "HTTP status 500";
        QTest::newRow("302 is not followed") << int(UploadPeer::Answer) << 302 << false << "HTTP status 302";
        QTest::newRow("dropped mid-body") << int(UploadPeer::DropMidBody) << 0 << false << "failed";
        // Refused before the body was read: the answer is what the user reads, not a broken link.
        QTest::newRow("403 before the body")
            << int(UploadPeer::AnswerEarly) << 403 << false << "HTTP status 403 Forbidden): uploads are switched off";
        QTest::newRow("413 before the body, long answer")
            << int(UploadPeer::AnswerEarly) << 413 << false << "HTTP status 413 Too Large): " + QString(99, 'z') + "…";
    }
    void upload()
    {
        QFETCH(int, mode);
        QFETCH(int, status);
        QFETCH(bool, done);
        QFETCH(QString, says);

        UploadPeer peer;
        peer.mode = UploadPeer::Mode(mode);
        peer.status = status;
        peer.earlyAnswer = status == 403 ? "Forbidden" : "Too Large";
        peer.earlyBody = status == 403 ? "uploads are switched\n off " : QByteArray(4000, 'z');
        m_server = serverAt(peer.wsPort());
        const qint64 size = 3 * 1024 * 1024;
        m_files->selectFile(mediaFile(m_dir, QStringLiteral("clip \"1\".mp4"), size));

        QSignalSpy notice(m_files.get(), &FileUploadController::notice);
        double progress = 0;
        connect(m_files.get(), &FileUploadController::progressChanged, this,
                [&] { progress = std::max(progress, m_files->progress()); });
        QVERIFY(m_files->upload());
        QVERIFY(m_files->uploading());
        QVERIFY(!m_files->upload()); // one at a time
        QTRY_VERIFY_WITH_TIMEOUT(!m_files->uploading(), 20000);

        QCOMPARE(notice.size(), 1);
        QVERIFY2(notice.first().first().toString().contains(says), qPrintable(notice.first().first().toString()));
        QCOMPARE(m_files->statusText(), notice.first().first().toString());
        QCOMPARE(m_files->hasFile(), !done);
        QCOMPARE(m_files->selectedFileName(), done ? QStringLiteral("None") : QStringLiteral("clip \"1\".mp4"));
        QCOMPARE(m_sent, done ? QStringList{"{'getuserfiles': ',,' }"} : QStringList{});
        QVERIFY(progress > 0);
        QCOMPARE(m_files->progress(), 0.0);
        // One press is one POST: a broken link is reported, never sent again by itself.
        QCOMPARE(peer.posts, 1);
        QCOMPARE(peer.connections, 1);
        if (mode != UploadPeer::Answer)
            return;
        // The form as the endpoint reads it: two fields and the file part, the file whole.
        QCOMPARE(peer.bodyBytes(), peer.declaredLength());
        QVERIFY(peer.request.startsWith("POST /upload HTTP/1.1\r\n"));
        const QByteArray body = peer.request.mid(peer.request.indexOf("\r\n\r\n") + 4);
        QVERIFY(body.contains("name=\"category\"\r\n\r\ncategory\r\n"));
        QVERIFY(body.contains("name=\"filename\"\r\n\r\nclip \"1\".mp4\r\n"));
        QVERIFY(body.contains("name=\"upload\"; filename=\"clip _1_.mp4\""));
        QVERIFY(body.contains("application/octet-stream"));
        QVERIFY(body.size() > size && body.size() < size + 1024);
    }

    // Cancel stops a transfer the endpoint never answers; the file stays picked.
    void cancel()
    {
        UploadPeer peer;
        peer.mode = UploadPeer::Silent;
        m_server = serverAt(peer.wsPort());
        m_files->selectFile(mediaFile(m_dir, QStringLiteral("long.mkv"), 256 * 1024));
        QSignalSpy notice(m_files.get(), &FileUploadController::notice);
        QVERIFY(m_files->upload());
        QTRY_VERIFY(peer.bodyBytes() > 0);
        m_files->cancelUpload();
        QTRY_VERIFY(!m_files->uploading());
        QCOMPARE(notice.size(), 1);
        QVERIFY(notice.first().first().toString().contains("cancelled"));
        QCOMPARE(m_files->selectedFileName(), "long.mkv");
        QVERIFY(m_sent.isEmpty());
    }

    // Cancel on the screen, clicked like a user, ends a transfer the endpoint is still reading:
    // the endpoint sees the connection closed long before the file's end, the screen says it
    // was cancelled, and the file stays picked.
    void cancelOnTheScreen()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        UploadPeer peer;
        peer.mode = UploadPeer::Throttled;
        remote.find<Connection>()->setCurrentServer(serverAt(peer.wsPort()));
        auto *files = remote.find<FileUploadController>();
        const qint64 size = 64 * 1024 * 1024;
        files->selectFile(mediaFile(m_dir, QStringLiteral("big.mkv"), size));

        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.loadData("import QtQuick\nimport Tuneloft\nWindow { width: 820; height: 700; visible: true\n"
                        "  FileUploadScreen { anchors.fill: parent; layoutWidth: 820 } }");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto item = [window](const char *name) {
            auto *found = window->findChild<QQuickItem *>(QLatin1String(name));
            if (!found)
                qFatal("no %s on the screen", name);
            return found;
        };
        const auto click = [window](QQuickItem *button) {
            QTest::mouseClick(window, Qt::LeftButton, {},
                              button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        };

        click(item("uploadButton"));
        QTRY_VERIFY(files->uploading());
        QTRY_VERIFY(peer.bodyBytes() > 1024 * 1024);
        QQuickItem *cancel = item("cancelUploadButton");
        QTRY_VERIFY(cancel->isVisible());
        QVERIFY(cancel->isEnabled());
        click(cancel);
        QTRY_VERIFY(!files->uploading());
        QTRY_VERIFY(peer.closed);
        QVERIFY2(peer.bodyBytes() < size / 4, qPrintable(QString::number(peer.bodyBytes())));
        QTRY_VERIFY(item("uploadStatus")->isVisible());
        QVERIFY(item("uploadStatus")->property("text").toString().contains("was cancelled"));
        QCOMPARE(item("selectedFileText")->property("text").toString(), "big.mkv");
        QVERIFY(item("uploadButton")->isEnabled());
        QCOMPARE(peer.posts, 1);
    }

    // A folder request the player never answers ends in "no answer" after the limit, with a way
    // to ask again; an answer, a new request or a lost link clears it, and the screen coming
    // back asks anew rather than showing an old "no answer". The same for both listings.
    void folderTimeLimit_data()
    {
        QTest::addColumn<bool>("drive");
        QTest::addColumn<QString>("listing"); // a/b holding the folder c
        QTest::addColumn<QString>("answer");  // a/b/c, empty
        QTest::addColumn<QString>("openC");
        QTest::addColumn<QString>("up");
        QTest::addColumn<bool>("lostUnanswered"); // the link goes after the limit, or before it

        for (const bool lostUnanswered : {false, true}) {
            const char *lost = lostUnanswered ? "link lost unanswered" : "link lost waiting";
            QTest::addRow("user files, %s", lost)
                << false << R"({"getuserfiles":{"root":"a/b","dirs":["c"],"files":[]}})"
                << R"({"getuserfiles":{"root":"a/b/c","dirs":[],"files":[]}})"
                << "{'getuserfiles': 'a/b,,c' }"
                << "{'getuserfiles': 'a/b,,'}" << lostUnanswered;
            QTest::addRow("network drive, %s", lost)
                << true << R"({"getnetworkfiles":{"root":"a/b","filelist":[{"name":"c","type":"dir"}]}})"
                << R"({"getnetworkfiles":{"root":"a/b/c","filelist":[]}})"
                << R"({"getnetworkfiles": "a/b,,c" })"
                << R"({"getnetworkfiles": "a/b,,"})" << lostUnanswered;
        }
    }
    void folderTimeLimit()
    {
        QFETCH(bool, drive);
        QFETCH(QString, listing);
        QFETCH(QString, answer);
        QFETCH(QString, openC);
        QFETCH(QString, up);
        QFETCH(bool, lostUnanswered);

        StartedRemote remote;
        QVERIFY(remote.start());
        LoopbackPeer peer;
        QVERIFY(remote.connectTo(peer));
        FolderBrowser *folder = drive ? remote.find<NetworkDriveController>()->folder()
                                      : remote.find<UserFilesController>()->folder();
        folder->setAnswerTimeLimitMs(200);
        peer.last()->sendTextMessage(listing);
        QTRY_COMPARE(folder->entries()->rowCount(), 1);

        // No answer: loading ends, and the request goes out again on Retry.
        QVERIFY(folder->openFolder(0));
        QVERIFY(folder->entries()->loading());
        QVERIFY(!folder->unanswered());
        QTRY_VERIFY(folder->unanswered());
        QVERIFY(!folder->entries()->loading());
        QVERIFY(folder->retry());
        QVERIFY(folder->entries()->loading());
        QVERIFY(!folder->unanswered());
        QTRY_VERIFY(folder->unanswered());

        // The screen coming back asks anew; an answer clears the wait for good.
        folder->screenShown();
        QVERIFY(!folder->unanswered());
        QVERIFY(folder->entries()->loading());
        peer.last()->sendTextMessage(answer);
        QTRY_VERIFY(!folder->entries()->loading());
        QVERIFY(!folder->unanswered());
        folder->screenShown(); // answered: nothing is asked

        // A lost link ends the wait, or the "no answer" it ended in: neither is left for the
        // screen to show when it comes back. The listing keeps what the player listed.
        QVERIFY(folder->goUp());
        QTRY_COMPARE(peer.frames, (QStringList{openC, openC, openC, up}));
        if (lostUnanswered)
            QTRY_VERIFY(folder->unanswered());
        else
            QVERIFY(folder->entries()->loading());
        peer.last()->close();
        QTRY_VERIFY(!folder->entries()->loading() && !folder->unanswered());
        QCOMPARE(folder->root(), "a/b/c");
    }

    // An upload that cannot start says why at once and never shows itself as running.
    void refusedStart_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("fileGone");
        QTest::addColumn<QString>("says");

        QTest::newRow("port not a number") << "80a" << false << "not a number";
        QTest::newRow("empty port") << "" << false << "not a number";
        QTest::newRow("port + 200 past 65535") << "65336" << false << "past 65535";
        QTest::newRow("file gone") << "" << true << "no longer there";
    }
    void refusedStart()
    {
        QFETCH(QString, port);
        QFETCH(bool, fileGone);
        QFETCH(QString, says);

        UploadPeer peer;
        m_server = serverAt(fileGone ? peer.wsPort() : port);
        const QString path = mediaFile(m_dir, QStringLiteral("gone.wav"), 1024);
        m_files->selectFile(path);
        if (fileGone)
            QVERIFY(QFile::remove(path));
        QSignalSpy uploading(m_files.get(), &FileUploadController::uploadingChanged);
        QSignalSpy notice(m_files.get(), &FileUploadController::notice);
        QVERIFY(!m_files->upload());
        QCOMPARE(uploading.size(), 0);
        QCOMPARE(notice.size(), 1);
        QVERIFY2(notice.first().first().toString().contains(says), qPrintable(notice.first().first().toString()));
        QCOMPARE(m_files->selectedFileName(), "gone.wav");
        // Nothing reached the endpoint.
        QCoreApplication::processEvents();
        QCOMPARE(peer.connections, 0);
    }

    void uploadUrl()
    {
        QString why;
        QCOMPARE(FileUploadController::uploadUrl(serverAt("8091"), &why), QUrl("http://127.0.0.1:8291/upload"));
        ServerItem v6 = serverAt(" 8091 ");
        v6.serverIP = "::1";
        QCOMPARE(FileUploadController::uploadUrl(v6, &why), QUrl("http://[::1]:8291/upload"));
        QVERIFY(FileUploadController::uploadUrl(ServerItem::placeholder(), &why).isEmpty());
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
