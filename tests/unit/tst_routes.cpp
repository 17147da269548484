// The route stack and the StackView that shows it: routes never pile up, and a storm of
// session ends and resumes leaves the window as it found it.
#include "app/Startup.h"
#include "shell/Navigator.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

#include "../common/ObjectCounter.h"
#include "../common/StartedRemote.h"

using namespace tuneloft;

namespace {

const QString kMain = QString::fromLatin1(Navigator::kMain);
const QString kEnd = QString::fromLatin1(Navigator::kEndSession);
const QString kSplash = QString::fromLatin1(Navigator::kSplash);

// A screen still being built (an asynchronous Loader: the main area's first screen) is not
// counted yet, so nothing is settled while one is.
bool buildingAScreen(QQuickItem *item)
{
    if (item->inherits("QQuickLoader") && item->property("status").toInt() == 2 /* Loader.Loading */)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), buildingAScreen);
}

} // namespace

class TestRoutes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        object_counter::install();
        prepareQuick();
    }

    // Whatever is asked, each route is on the stack at most once.
    void stackHoldsEachRouteOnce()
    {
        Navigator nav(nullptr);
        for (int i = 0; i < 1000; ++i) {
            nav.replace(kEnd);
            nav.push(kMain);
        }
        QCOMPARE(nav.stack(), (QStringList{kEnd, kMain}));

        const QStringList routes{kSplash, kMain, kEnd};
        QRandomGenerator rng(12);
        for (int i = 0; i < 5000; ++i) {
            const QString route = routes.at(rng.bounded(3));
            switch (rng.bounded(3)) {
            case 0:
                nav.replace(route);
                break;
            case 1:
                nav.push(route);
                break;
            default:
                nav.pop();
            }
            const QStringList s = nav.stack();
            QVERIFY(!s.isEmpty());
            QVERIFY(s.size() <= Navigator::kRouteCount);
            QCOMPARE(QSet<QString>(s.begin(), s.end()).size(), s.size());
        }
    }

    // Going to a route already below the top unwinds to it rather than building it again.
    void goingBackUnwinds_data()
    {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("session ends again") << QStringList{kEnd, kMain} << "replace" << kEnd << QStringList{kEnd};
        QTest::newRow("push of a lower route") << QStringList{kEnd, kMain} << "push" << kEnd << QStringList{kEnd};
        QTest::newRow("replace of the top")
            << QStringList{kEnd, kMain} << "replace" << kSplash << QStringList{kEnd, kSplash};
        QTest::newRow("push of a new route") << QStringList{kMain} << "push" << kEnd << QStringList{kMain, kEnd};
    }
    void goingBackUnwinds()
    {
        QFETCH(QStringList, start);
        QFETCH(QString, op);
        QFETCH(QString, route);
        Navigator nav(nullptr);
        nav.replace(start.first());
        for (const QString &r : start.mid(1))
            nav.push(r);
        QCOMPARE(nav.stack(), start);
        if (op == QLatin1String("push"))
            nav.push(route);
        else
            nav.replace(route);
        QTEST(nav.stack(), "stack");
    }

    // 1,000 session end / resume pairs, most of them faster than a transition: the StackView
    // ends with the same routes as the navigator, and the process with as many objects.
    void sessionStormLeavesNothingBehind()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        auto *nav = remote.find<Navigator>();
        {
            QQmlApplicationEngine engine;
            engine.addImportPath(QStringLiteral("qrc:/"));
            engine.load(QUrl(QStringLiteral("qrc:/Tuneloft/app/Main.qml")));
            QCOMPARE(engine.rootObjects().size(), 1);
            auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
            QVERIFY(window);
            auto *view = window->findChild<QQuickItem *>(QStringLiteral("routeStack"));
            QVERIFY(view);

            const auto shown = [&] { return window->property("shownRoutes").toStringList(); };
            const auto settled = [&] {
                return !view->property("busy").toBool() && shown() == nav->stack()
                       && view->property("depth").toInt() == nav->stack().size() && !buildingAScreen(view);
            };
            const auto settle = [&] {
                if (!QTest::qWaitFor(settled, 10000)) {
                    qWarning() << "not settled: busy" << view->property("busy") << "depth" << view->property("depth")
                               << "shown" << window->property("shownRoutes") << "routes" << nav->stack()
                               << "building a screen" << buildingAScreen(view);
                    return false;
                }
                // Removed screens go with the deferred deletes and the garbage collector.
                for (int i = 0; i < 3; ++i) {
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    engine.collectGarbage();
                    QCoreApplication::processEvents();
                }
                return true;
            };
            QVERIFY(settle());
            QCOMPARE(shown(), QStringList{kMain});

            // The first pair leaves the session-end screen under the main one; from then on a
            // pair ends where it started. The second one makes what the first use of each
            // transition keeps for later.
            qint64 withoutMain = 0;
            for (int i = 0; i < 2; ++i) {
                nav->replace(kEnd);
                QVERIFY(settle());
                withoutMain = object_counter::live();
                nav->push(kMain);
                QVERIFY(settle());
            }
            // The count sees whole screens come and go.
            QVERIFY2(object_counter::live() - withoutMain > 100,
                     qPrintable(QString::number(object_counter::live() - withoutMain)));
            const QStringList stackBefore = nav->stack();
            const qint64 objectsBefore = object_counter::live();

            for (int i = 1; i <= 1000; ++i) {
                nav->replace(kEnd);
                QCoreApplication::processEvents();
                nav->push(kMain);
                QCoreApplication::processEvents();
                if (i % 100 == 0)
                    QVERIFY2(settle(), qPrintable(QStringLiteral("not settled after pair %1").arg(i)));
                QVERIFY(view->property("depth").toInt() <= Navigator::kRouteCount);
            }
            QVERIFY(settle());
            QCOMPARE(nav->stack(), stackBefore);
            QCOMPARE(shown(), stackBefore);
            QCOMPARE(view->property("depth").toInt(), stackBefore.size());
            QCOMPARE(object_counter::live(), objectsBefore);
        }
        remote.stop();
    }
};

QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
