// The TV Mode page's view stays on the page's own host and port: the decision, and a page on
// 127.0.0.1 whose script sends the view to the same server under another name.
#include "app/EmbeddedWeb.h"
#include "features/playback/TvModeAddress.h"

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
        QTest::newRow("another host") << "http://192.0.2.7:5000/x.png" << false;
        QTest::newRow("the host as a user name") << "http://127.0.0.1:5000@192.0.2.7/" << false;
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

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tuneloft/Playback/TvModeView.qml")));
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{QStringLiteral("home"), home}, {QStringLiteral("url"), home}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        QVERIFY(view);
        QQuickWindow window;
        window.resize(400, 300);
        view->setParentItem(window.contentItem());
        view->setSize({400, 300});
        window.show();

        QTRY_VERIFY_WITH_TIMEOUT(requested(http, "GET /alive ") || requested(http, "GET /elsewhere "), 30000);
        QVERIFY(!requested(http, "GET /elsewhere "));
        QCOMPARE(view->property("url").toUrl(), home);
    }
};

QTEST_MAIN(TestPlaybackTvMode)
#include "tst_playback_tvmode.moc"
