// The TV Mode page's view stays on the page's own host and port and loads nothing from
// elsewhere: the decisions, a page on 127.0.0.1 whose script sends the view to the same server
// under another name, and one whose script loads pictures and fetches from other hosts.
#include "app/EmbeddedWeb.h"
#include "features/playback/TvModeAddress.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "../common/LoopbackHttp.h"
#include "../common/StartedRemote.h"

#include <memory>

using namespace tuneloft;

namespace {

// The web engine needs its settings before the application object, which the test main makes.
void prepareWeb()
{
    prepareEmbeddedWeb();
}
Q_CONSTRUCTOR_FUNCTION(prepareWeb)

bool requested(const LoopbackHttp &http, const QByteArray &requestLine)
{
    for (const LoopbackHttp::Request &r : http.requests) {
        if (r.head.startsWith(requestLine))
            return true;
    }
    return false;
}

// The TV Mode view on `home`, shown in a window of its own.
struct ShownView
{
    QQmlEngine engine;
    std::unique_ptr<QObject> made;
    QQuickItem *view = nullptr;
    QQuickWindow window;

    bool show(const QUrl &home)
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tuneloft/Playback/TvModeView.qml")));
        made.reset(
            component.createWithInitialProperties({{QStringLiteral("home"), home}, {QStringLiteral("url"), home}}));
        if (!made)
            qWarning() << component.errorString();
        view = qobject_cast<QQuickItem *>(made.get());
        if (!view)
            return false;
        window.resize(400, 300);
        view->setParentItem(window.contentItem());
        view->setSize({400, 300});
        window.show();
        return true;
    }
};

QByteArray pngPicture()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestPlaybackTvMode : public QObject
{
    Q_OBJECT

private slots:
    void viewStaysOnThePageHost_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("another path, same host and port") << "http://127.0.0.1:5000/static/app.js" << true;
        QTest::newRow("the page itself") << "http://127.0.0.1:5000/video_page?password=a%26b" << true;
        QTest::newRow("another name for the same machine") << "http://localhost:5000/video_page" << false;
        QTest::newRow("another port") << "http://127.0.0.1:5001/video_page" << false;
        QTest::newRow("the default port") << "http://127.0.0.1/video_page" << false;
        QTest::newRow("another scheme") << "https://127.0.0.1:5000/video_page" << false;
        QTest::newRow("another host") << "http://player.invalid:5000/x.png" << false;
        QTest::newRow("the host as a user name") << "http://127.0.0.1:5000@player.invalid/" << false;
        QTest::newRow("a page of its own making") << "data:text/html,<p>hi</p>" << false;
        QTest::newRow("a blank page") << "about:blank" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void viewStaysOnThePageHost()
    {
        QFETCH(QString, target);
        const QUrl page = tvmode::pageUrl({QStringLiteral("127.0.0.1"), QStringLiteral("5000"), QStringLiteral("a&b")});
        QTEST(tvmode::staysOnPageHost(page, QUrl(target)), "allowed");
        // A page address without a host allows nothing.
        QVERIFY(!tvmode::staysOnPageHost(QUrl(QStringLiteral("file:///video_page")),
                                         QUrl(QStringLiteral("file:///other"))));
    }

    // The page's script sends the view to the same server as "localhost": the view refuses, the
    // page stays and lives on (its timer still asks the server for a picture).
    void scriptCannotTakeTheViewElsewhere()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        LoopbackHttp http;
        http.answer = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n";
        http.answerBody = "no";
        http.fileType = "text/html";
        const QByteArray port = http.base().section(QLatin1Char(':'), -1).toLatin1();
        const QByteArray elsewhere = "http://localhost:" + port + "/elsewhere";
        http.files.insert("/video_page?password=pw",
                          "<html><body><p>TV</p><script>location.href = '" + elsewhere
                              + "'; setTimeout(function() { new Image().src = '/alive' }, 300)</script></body></html>");
        const QUrl home(http.base() + QStringLiteral("/video_page?password=pw"));

        ShownView shown;
        QVERIFY(shown.show(home));
        QQuickItem *view = shown.view;

        QTRY_VERIFY_WITH_TIMEOUT(requested(http, "GET /alive ") || requested(http, "GET /elsewhere "), 30000);
        QVERIFY(!requested(http, "GET /elsewhere "));
        QCOMPARE(view->property("url").toUrl(), home);
    }

    void pageLoadsOnlyFromItsOwnOrigin_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("a picture of its own") << "http://127.0.0.1:5000/static/tv.png" << true;
        QTest::newRow("another name for the same machine") << "http://localhost:5000/tv.png" << false;
        QTest::newRow("another port") << "http://127.0.0.1:5001/tv.png" << false;
        QTest::newRow("another scheme") << "https://127.0.0.1:5000/tv.png" << false;
        QTest::newRow("a socket to its server") << "ws://127.0.0.1:5000/socket" << true;
        QTest::newRow("a secure socket") << "wss://127.0.0.1:5000/socket" << false;
        QTest::newRow("a socket to another port") << "ws://127.0.0.1:5001/socket" << false;
        QTest::newRow("a socket to another name") << "ws://localhost:5000/socket" << false;
        QTest::newRow("a picture in the page") << "data:image/png;base64,iVBORw0KGgo=" << true;
        QTest::newRow("an object of its own") << "blob:http://127.0.0.1:5000/6f1c2d3e" << true;
        QTest::newRow("an object of another origin") << "blob:http://localhost:5000/6f1c2d3e" << false;
        QTest::newRow("an object of no origin") << "blob:6f1c2d3e" << false;
        QTest::newRow("a local file") << "file:///etc/hostname" << false;
        QTest::newRow("a blank page") << "about:blank" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void pageLoadsOnlyFromItsOwnOrigin()
    {
        QFETCH(QString, target);
        const QUrl page = tvmode::pageUrl({QStringLiteral("127.0.0.1"), QStringLiteral("5000"), QStringLiteral("a&b")});
        QTEST(tvmode::pageMayLoad(page, QUrl(target)), "allowed");
    }

    // The page's script loads pictures and fetches from the same server under another name and
    // from another port: neither listener sees a request, while the page's own picture shows.
    void scriptLoadsNothingFromAnotherHost()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        LoopbackHttp page;
        LoopbackHttp otherPort;
        for (LoopbackHttp *http : {&page, &otherPort}) {
            http->answer = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n";
            http->answerBody = "no";
        }
        page.fileType = "text/html";
        const QByteArray port = page.base().section(QLatin1Char(':'), -1).toLatin1();
        const QByteArray otherName = "http://localhost:" + port;
        const QByteArray elsewhere = otherPort.base().toLatin1();
        page.files.insert("/same.png", pngPicture());
        // Every load ends in the title: shown or answered when it came, refused when it did not.
        QByteArray html = R"(<html><body><script>
function picture(src) {
    return new Promise(function (done) {
        var i = new Image()
        i.onload = function () { done('shown') }
        i.onerror = function () { done('refused') }
        i.src = src
    })
}
function get(src) {
    return fetch(src).then(function () { return 'answered' }, function () { return 'refused' })
}
Promise.all([picture('/same.png'), picture('OTHER_NAME/x.png'), get('OTHER_NAME/x'),
             picture('OTHER_PORT/y.png'), get('OTHER_PORT/y')])
    .then(function (r) { document.title = r.join(' ') })
</script></body></html>)";
        html.replace("OTHER_NAME", otherName).replace("OTHER_PORT", elsewhere);
        page.files.insert("/video_page?password=pw", html);
        const QUrl home(page.base() + QStringLiteral("/video_page?password=pw"));

        ShownView shown;
        QVERIFY(shown.show(home));

        QTRY_COMPARE_WITH_TIMEOUT(shown.view->property("title").toString(),
                                  QStringLiteral("shown refused refused refused refused"), 30000);
        QVERIFY(requested(page, "GET /same.png "));
        QVERIFY(!requested(page, "GET /x"));
        QVERIFY(otherPort.requests.isEmpty());

        // The filter is this view's alone: another view (the online video's) loads from any host.
        QQmlComponent other(&shown.engine);
        other.setData("import QtWebEngine\nWebEngineView { width: 100; height: 100 }", QUrl());
        std::unique_ptr<QObject> otherView(other.createWithInitialProperties(
            {{QStringLiteral("url"), QUrl(QString::fromLatin1(otherName + "/video"))}}));
        QVERIFY2(otherView, qPrintable(other.errorString()));
        qobject_cast<QQuickItem *>(otherView.get())->setParentItem(shown.window.contentItem());
        QTRY_VERIFY_WITH_TIMEOUT(requested(page, "GET /video "), 30000);
    }
};

QTEST_MAIN(TestPlaybackTvMode)
#include "tst_playback_tvmode.moc"
