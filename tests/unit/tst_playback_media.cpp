// The video screens' media player against a real file served on 127.0.0.1: it opens without
// starting, plays when asked, its position advances and the end is reported; and it plays
// from servers that honour byte ranges, that ignore them, and that send an endless stream;
// the file player's snack bars leave its controls free; Escape leaves full screen.
#include "features/playback/VideoController.h"
#include "storage/AppSettings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <QtMath>

#include "../common/LoopbackHttp.h"
#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include <memory>

namespace {

// Mono 16-bit PCM: a short tone is enough to play to its end.
QByteArray toneWav(double seconds)
{
    const int rate = 8000;
    const int samples = int(rate * seconds);
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(8000 * qSin(2 * M_PI * 440 * i / rate)), pcm.data() + 2 * i);
    QByteArray wav = "RIFF";
    auto u32 = [&wav](quint32 v) { wav.append(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&wav](quint16 v) { wav.append(reinterpret_cast<const char *>(&v), 2); };
    u32(36 + pcm.size());
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(pcm.size());
    return wav + pcm;
}

// One media address served three ways: byte ranges honoured (206), ignored (200 and the whole
// file, as many servers do), or an endless stream without a length. Every request head is kept.
class MediaServer : public QObject
{
public:
    enum Kind { Ranges, WholeFile, Endless };

    MediaServer(Kind kind, QByteArray file)
        : m_kind(kind)
        , m_file(std::move(file))
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/tone.wav").arg(m_server.serverPort())); }
    QList<QByteArray> heads;

private:
    void read(QTcpSocket *s)
    {
        QByteArray &buf = m_buffers[s];
        buf += s->readAll();
        const qsizetype end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buf.left(end);
        buf.clear();
        heads.append(head);
        qint64 from = -1;
        for (const QByteArray &line : head.split('\n')) {
            if (line.toLower().startsWith("range: bytes="))
                from = line.mid(13).split('-').value(0).trimmed().toLongLong();
        }
        if (head.startsWith("POST /play_video ")) { // the stream lookup: this server's file
            const QByteArray json = R"({"status":"success","file_url":")" + url().toEncoded() + "\"}";
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                     + QByteArray::number(json.size()) + "\r\nConnection: close\r\n\r\n" + json);
            s->disconnectFromHost();
            return;
        }
        const QByteArray type = "Content-Type: audio/wav\r\n";
        if (m_kind == Endless) {
            s->write("HTTP/1.1 200 OK\r\n" + type + "Connection: close\r\n\r\n");
            // A header whose data runs for hours: the stream never ends while the test runs.
            QByteArray header = toneWav(0).left(44);
            qToLittleEndian<quint32>(quint32(0x7ffffff0) + 36, header.data() + 4);
            qToLittleEndian<quint32>(quint32(0x7ffffff0), header.data() + 40);
            s->write(header);
            auto *feed = new QTimer(s);
            connect(feed, &QTimer::timeout, s, [s] {
                if (s->bytesToWrite() < 32000)
                    s->write(toneWav(0.25).mid(44));
            });
            feed->start(50);
            return;
        }
        QByteArray status = "200 OK";
        QByteArray extra;
        QByteArray body = m_file;
        if (m_kind == Ranges && from >= 0 && from < m_file.size()) {
            status = "206 Partial Content";
            extra = "Content-Range: bytes " + QByteArray::number(from) + '-' + QByteArray::number(m_file.size() - 1)
                    + '/' + QByteArray::number(m_file.size()) + "\r\n";
            body = m_file.mid(from);
        }
        s->write("HTTP/1.1 " + status + "\r\n" + type + extra + "Content-Length: " + QByteArray::number(body.size())
                 + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    Kind m_kind;
    QByteArray m_file;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// A VideoSurface made by an engine of its own and shown in a 400×300 window.
struct ShownSurface
{
    explicit ShownSurface(const QVariantMap &initial = {})
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tuneloft\nVideoSurface { width: 400; height: 300 }", QUrl());
        made.reset(component.createWithInitialProperties(initial));
        error = component.errorString();
        item = qobject_cast<QQuickItem *>(made.get());
        if (!item)
            return;
        window.resize(400, 300);
        item->setParentItem(window.contentItem());
        window.show();
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> made;
    QQuickWindow window; // goes first, before the surface it shows
    QQuickItem *item = nullptr;
    QString error;
};

} // namespace

class TestPlaybackMedia : public QObject
{
    Q_OBJECT

private slots:
    void fileOnLoopbackPlaysToItsEnd()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        LoopbackHttp http;
        http.files.insert("/media/tone.wav", toneWav(1.5));

        ShownSurface shown;
        QVERIFY2(shown.item, qPrintable(shown.error));
        auto *surface = shown.item;
        QQuickWindow &window = shown.window;

        QSignalSpy opened(surface, SIGNAL(opened()));
        QSignalSpy ended(surface, SIGNAL(ended()));
        QSignalSpy failed(surface, SIGNAL(failed(QString)));
        surface->setProperty("source", QUrl(http.base() + QStringLiteral("/media/tone.wav")));

        QTRY_VERIFY_WITH_TIMEOUT(opened.count() == 1 || !failed.isEmpty(), 15000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        // It waits for the user.
        QVERIFY(!surface->property("playing").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(surface->property("duration").toInt() / 100, 15, 15000);

        // Space plays and pauses while the video has the focus.
        QTRY_VERIFY(window.isExposed());
        QQuickItem *stage = surface->findChild<QQuickItem *>(QStringLiteral("videoStage"));
        QVERIFY(stage);
        stage->forceActiveFocus();
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(surface->property("position").toInt() > 0, 15000);
        QVERIFY(surface->property("playing").toBool());
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_VERIFY(!surface->property("playing").toBool());
        QVERIFY(ended.isEmpty());

        // A seek near the end, then on to the end.
        QVERIFY(QMetaObject::invokeMethod(surface, "seek", Q_ARG(QVariant, 1200)));
        QTRY_VERIFY_WITH_TIMEOUT(surface->property("position").toInt() >= 1200, 15000);
        QVERIFY(QMetaObject::invokeMethod(surface, "play"));
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 15000);
        QVERIFY(failed.isEmpty());
        QVERIFY(!surface->property("playing").toBool());
    }

    void playsFromEveryKindOfServer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("seekable");
        QTest::addColumn<bool>("wholeFileOnly");
        QTest::newRow("ranges honoured") << int(MediaServer::Ranges) << true << false;
        QTest::newRow("ranges ignored") << int(MediaServer::WholeFile) << false << true;
        QTest::newRow("endless, no length") << int(MediaServer::Endless) << false << false;
    }

    // Made with its address, as the screens make it: the player's HTTP source used to seek to
    // the data on the first play and give up on a server that answers a range with the whole file.
    void playsFromEveryKindOfServer()
    {
        QFETCH(int, kind);
        QFETCH(bool, seekable);
        QFETCH(bool, wholeFileOnly);
        StartedRemote remote;
        QVERIFY(remote.start());
        MediaServer server(MediaServer::Kind(kind), toneWav(1.5));

        ShownSurface shown({{QStringLiteral("source"), server.url()}});
        QVERIFY2(shown.item, qPrintable(shown.error));
        auto *surface = shown.item;
        QQuickWindow &window = shown.window;
        QSignalSpy opened(surface, SIGNAL(opened()));
        QSignalSpy ended(surface, SIGNAL(ended()));
        QSignalSpy failed(surface, SIGNAL(failed(QString)));
        QTRY_VERIFY(window.isExposed());
        auto *note = surface->findChild<QQuickItem *>(QStringLiteral("videoSeekNote"));
        QVERIFY(note);

        QTRY_VERIFY_WITH_TIMEOUT(opened.count() == 1 || !failed.isEmpty(), 15000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        QVERIFY(!surface->property("playing").toBool());

        QVERIFY(QMetaObject::invokeMethod(surface, "play"));
        QTRY_VERIFY_WITH_TIMEOUT(surface->property("position").toInt() > 300 || !failed.isEmpty(), 15000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        QCOMPARE(surface->property("seekable").toBool(), seekable);
        QCOMPARE(surface->property("wholeFileOnly").toBool(), wholeFileOnly);
        QCOMPARE(note->isVisible(), wholeFileOnly);

        // A pause and on again, then (for a file) to its end and once more from the start.
        QVERIFY(QMetaObject::invokeMethod(surface, "pause"));
        QTRY_VERIFY(!surface->property("playing").toBool());
        const int pausedAt = surface->property("position").toInt();
        QVERIFY(QMetaObject::invokeMethod(surface, "play"));
        QTRY_VERIFY_WITH_TIMEOUT(surface->property("position").toInt() > pausedAt + 200 || !failed.isEmpty(), 15000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        if (kind == MediaServer::Endless)
            return;
        if (seekable)
            QVERIFY(QMetaObject::invokeMethod(surface, "seek", Q_ARG(QVariant, 1200)));
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1 || !failed.isEmpty(), 15000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        QTRY_VERIFY_WITH_TIMEOUT(surface->property("loaded").toBool(), 15000);
        QVERIFY(QMetaObject::invokeMethod(surface, "play"));
        QTRY_VERIFY_WITH_TIMEOUT(surface->property("playing").toBool() && surface->property("position").toInt() > 200
                                     && surface->property("position").toInt() < 1200,
                                 15000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    }

    void snackBarsLeaveTheControlsFree_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(820, 1180);
        QTest::newRow("desktop") << QSize(1440, 900);
    }

    // The file player, its file looked up and opened, queues the file: the confirmation lies
    // over no control of the video's control row, nor over the app bar.
    void snackBarsLeaveTheControlsFree()
    {
        QFETCH(QSize, window);
        StartedRemote remote;
        QVERIFY(remote.start());
        LoopbackPeer peer;
        QVERIFY(remote.connectTo(peer));
        MediaServer server(MediaServer::Ranges, toneWav(1.5));
        auto *settings = remote.find<tuneloft::AppSettings>();
        tuneloft::Settings s = settings->settings();
        s.tvmodeport = QString::number(server.port());
        settings->setSettings(s);
        remote.find<tuneloft::VideoController>()->playNetworkFile(QStringLiteral("/share"), QStringLiteral("a.wav"),
                                                                  QStringLiteral("/share/a.wav"));

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // In an application window, as in the app: the snack bar lies on its overlay.
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Tuneloft\n"
                          "ApplicationWindow { VideoPlayerScreen { objectName: \"screen\"; anchors.fill: parent } }",
                          QUrl());
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{QStringLiteral("width"), window.width()}, {QStringLiteral("height"), window.height()}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickWindow *>(made.get());
        QVERIFY(view);
        auto *screen = view->findChild<QQuickItem *>(QStringLiteral("screen"));
        QVERIFY(screen);
        view->show();
        QTRY_VERIFY(view->isExposed());
        QTRY_VERIFY_WITH_TIMEOUT(screen->property("surface").value<QQuickItem *>(), 15000);
        auto *surface = screen->property("surface").value<QQuickItem *>();
        QTRY_VERIFY_WITH_TIMEOUT(surface->property("loaded").toBool(), 15000);

        QVERIFY(QMetaObject::invokeMethod(screen, "queue", Q_ARG(QVariant, 2), Q_ARG(QVariant, "Play Now"),
                                          Q_ARG(QVariant, "Playing: a.wav"), Q_ARG(QVariant, QColor(Qt::green))));
        auto *snack = screen->findChild<QQuickItem *>(QStringLiteral("videoSnackBar"));
        QVERIFY(snack);
        QTRY_VERIFY(snack->isVisible());
        const QRectF snackRect = snack->mapRectToScene(QRectF(0, 0, snack->width(), snack->height()));
        QVERIFY(QRectF(0, 0, window.width(), window.height()).contains(snackRect));
        auto *row = surface->findChild<QQuickItem *>(QStringLiteral("videoControls"));
        QVERIFY(row);
        int controls = 0;
        for (QQuickItem *control : row->childItems()) {
            if (!control->isVisible())
                continue;
            ++controls;
            const QRectF r = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
            QVERIFY2(!snackRect.intersects(r), qPrintable(control->objectName()));
        }
        QVERIFY(controls >= 5);
        auto *bar = screen->findChild<QQuickItem *>(QStringLiteral("videoAppBar"));
        QVERIFY(bar);
        QVERIFY(!snackRect.intersects(bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()))));
        remote.stop();
    }

    // Escape leaves full screen right after the Full screen button was pressed, while the
    // button would still have the keyboard focus.
    void escapeLeavesFullScreenAfterTheButton()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        ShownSurface shown;
        QVERIFY2(shown.item, qPrintable(shown.error));
        auto *surface = shown.item;
        QQuickWindow &window = shown.window;
        QTRY_VERIFY(window.isExposed());
        auto *button = surface->findChild<QQuickItem *>(QStringLiteral("videoFullScreen"));
        QVERIFY(button);
        for (int round = 0; round < 2; ++round) {
            const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
            QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
            QTRY_VERIFY(surface->property("fullScreen").toBool());
            QTest::keyClick(&window, Qt::Key_Escape);
            QTRY_VERIFY(!surface->property("fullScreen").toBool());
            QVERIFY(window.visibility() != QWindow::FullScreen);
        }
    }
};

QTEST_MAIN(TestPlaybackMedia)
#include "tst_playback_media.moc"
