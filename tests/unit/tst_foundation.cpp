// Registry, start-up, version, navigation rule, width classes, routes and the window life-cycle rule.
#include "app/ControllerWiring.h"
#include "app/Startup.h"
#include "connection/Connection.h"
#include "core/Registry.h"
#include "features/library/LibraryDetailController.h"
#include "shell/LifeCycleController.h"
#include "shell/Navigator.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"
#include "storage/StoreService.h"
#include "ui/Responsive.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tuneloft;

namespace {
// Exercises the object registry, the start-up order and a handful of small rules of the shell and
// ui classes, with no GUI application running. Each test gets a fresh registry from init(),
// installed as the process-wide instance so that constructors and the QML bridge reach it without
// being handed it. The tests for menu index, width classes, routes and window visibility build
// their object directly and leave that registry alone. Counted tallies constructions and
// destructions, which lets a test tell lazy creation, reuse and the freeing of a refused object
// apart.
struct Counted
{
    // Shared by all objects of the process, so the tallies run on from test to test unless init()
    // zeroes them. The first object after a reset gets id 1.
    static inline int made = 0;
    static inline int destroyed = 0;
    int id = 0;
    Counted() { id = ++made; }
    ~Counted() { ++destroyed; }
};
struct Other
{
    Counted *dep = nullptr;
    // Runs while the registry is still busy creating Other, so this find() is nested inside
    // another find().
    Other() { dep = Registry::instance().find<Counted>(); }
};
} // namespace

class TestFoundation : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_registry = std::make_unique<Registry>();
        Registry::setInstance(m_registry.get());
        Counted::made = Counted::destroyed = 0;
    }
    void cleanup()
    {
        // The registry is destroyed while it is still the installed instance. The pointer is
        // cleared right after, so that nothing later reaches a dead registry.
        m_registry.reset();
        Registry::setInstance(nullptr);
    }

    void registryLazyCreatesOnceAndKeepsFirst()
    {
        Registry &r = *m_registry;
        // The returned bool tells whether the registration was taken: true for the first, false
        // for a later one of the same type, with or without a factory.
        QVERIFY(r.lazyPut<Counted>());
        QCOMPARE(Counted::made, 0); // nothing made before the first lookup
        QVERIFY(!r.lazyPut<Counted>([] { return new Counted(); }));
        Counted *a = r.find<Counted>();
        QCOMPARE(Counted::made, 1);
        QCOMPARE(r.find<Counted>(), a);
        // An eager second registration is refused and its object freed.
        QVERIFY(!r.put(new Counted()));
        QCOMPARE(r.find<Counted>(), a);
        // put() takes ownership even when it refuses: two objects have been made by now, the
        // second was deleted at once and the first is still the one found.
        QCOMPARE(Counted::destroyed, 1);
        QVERIFY(r.find<Other>() == nullptr); // never registered
    }

    void registryFactoryMayLookUpOthers()
    {
        Registry &r = *m_registry;
        // Other is registered before the type it depends on. That order is harmless because
        // nothing is built until find<Other>() runs, and by then both are known.
        r.lazyPut<Other>();
        r.lazyPut<Counted>();
        Other *o = r.find<Other>();
        QVERIFY(o->dep);
        QCOMPARE(o->dep, r.find<Counted>());
        r.clear();
        // One destruction shows that Other's dependency and the later lookup shared a single
        // Counted; a second copy would make this 2.
        QCOMPARE(Counted::destroyed, 1);
    }

    void registryQmlBridgeIsTheSameInstance()
    {
        m_registry->lazyPut<ShellController>();
        QVERIFY(!m_registry->isCreated<ShellController>());
        // Both arguments are null, so the bridge has to find its object through the installed
        // registry and not through an engine.
        ShellController *fromQml = ShellController::create(nullptr, nullptr);
        QVERIFY(m_registry->isCreated<ShellController>());
        QCOMPARE(fromQml, m_registry->find<ShellController>());
        // With C++ ownership the QML garbage collector leaves the object alone. Otherwise the
        // engine and the registry could both delete it.
        QCOMPARE(QJSEngine::objectOwnership(fromQml), QJSEngine::CppOwnership);
    }

    // What QML gets for a controller singleton is the registry's instance, made lazily.
    void qmlSingletonIsTheRegistryInstance()
    {
        m_registry->lazyPut<ShellController>();
        m_registry->lazyPut<Navigator>();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The two var properties hold the singletons as QML resolves them, so C++ can read them
        // back as QObject pointers and compare addresses.
        component.setData("import QtQml\nimport Tuneloft\nQtObject { property var nav: ShellController; "
                          "property var routes: Navigator }",
                          QUrl());
        std::unique_ptr<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("nav").value<QObject *>(), m_registry->find<ShellController>());
        QCOMPARE(obj->property("routes").value<QObject *>(), m_registry->find<Navigator>());
        obj.reset();
    }

    // The first controllers exist as soon as start-up returns; the connection (which connects
    // on creation) once the store is in memory, before anything may load QML; the rest on demand.
    void startUpMakesTheConnectionBeforeReady()
    {
        QTemporaryDir dir;
        Registry &r = *m_registry;
        int readyCalls = 0;
        bool connectionAtReady = false;
        // The ready callback writes to locals by reference, so it has to run before this function
        // returns; the QTRY_COMPARE below waits for it.
        startUp(r, {dir.path(), CredentialStore::Backend::File}, [&] {
            ++readyCalls;
            // Sampled inside the callback: a check made after the wait could not tell whether the
            // connection came before or after ready.
            connectionAtReady = r.isCreated<Connection>();
        });
        QCOMPARE(&Registry::instance(), &r);
        QVERIFY(r.isCreated<LifeCycleController>());
        QVERIFY(r.isCreated<ShellController>());
        QVERIFY(r.isCreated<StoreService>());
        QVERIFY(r.isCreated<AppSettings>());
        QVERIFY(r.isCreated<Navigator>());
        QVERIFY(!r.isCreated<Connection>()); // the store loads in the event loop
        // Spins the event loop, which has not run since startUp() returned, until the callback has
        // come. A count of 1 also rules out a repeated call by then.
        QTRY_COMPARE(readyCalls, 1);
        QVERIFY(connectionAtReady);
        QVERIFY(r.isRegistered<LibraryDetailController>());
        QVERIFY(!r.isCreated<LibraryDetailController>());
        QCOMPARE(r.find<StoreService>()->store().directory(), dir.path());
    }

    // What the screens show after "version" is the build's version, reachable from QML.
    void versionComesFromTheBuild()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml\nimport Tuneloft\nQtObject { property string text: \"version: \" + AppInfo.version }",
            QUrl());
        std::unique_ptr<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        // The macro is joined to the literal by the preprocessing of adjacent strings, so it must
        // itself expand to a quoted string.
        QCOMPARE(obj->property("text").toString(), QStringLiteral("version: " TUNELOFT_PROJECT_VERSION));
    }

    void menuIndexRemembersContentScreensOnly_data()
    {
        QTest::addColumn<QList<int>>("selections");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("lastContent");
        QTest::newRow("start") << QList<int>{} << 10 << 0;
        QTest::newRow("content") << QList<int>{7} << 7 << 7;
        // Selecting 3 and then 1200 leaves 1200 selected, while the remembered content screen
        // stays 3.
        QTest::newRow("playlist not remembered") << QList<int>{3, 1200} << 1200 << 3;
        QTest::newRow("logout value") << QList<int>{5, 112} << 112 << 5;
        for (int i : {10, 101, 102, 103})
            QTest::addRow("server screen %d", i) << QList<int>{8, i} << i << 8;
        // An index that is in no special group counts as content, so 55 is both selected and
        // remembered.
        QTest::newRow("unknown index") << QList<int>{55} << 55 << 55;
    }
    void menuIndexRemembersContentScreensOnly()
    {
        QFETCH(QList<int>, selections);
        ShellController c(nullptr);
        // Without this call the controller's screen table would lack the rows that the features
        // supply.
        ControllerWiring::screens(*c.screens()); // the rows come from the features
        for (int i : selections)
            c.show(i);
        QTEST(c.selectedMenuIndex(), "selected");
        QTEST(c.lastContentMenuIndex(), "lastContent");
    }

    void widthClasses_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("cls");
        QTest::newRow("649") << 649.0 << 0;
        // The width is compared as a fraction, not rounded: 649.5 would round up to 650 and land
        // in class 1.
        QTest::newRow("649.5") << 649.5 << 0;
        QTest::newRow("650") << 650.0 << 1;
        QTest::newRow("799") << 799.0 << 1;
        QTest::newRow("800") << 800.0 << 2;
        QTest::newRow("1400") << 1400.0 << 2;
    }
    void widthClasses()
    {
        QFETCH(double, width);
        QFETCH(int, cls);
        Responsive r;
        QCOMPARE(r.widthClass(width), cls);
        // Testing all three predicates against the class proves that exactly one of them holds for
        // each width.
        QCOMPARE(r.isMobile(width), cls == 0);
        QCOMPARE(r.isTablet(width), cls == 1);
        QCOMPARE(r.isDesktop(width), cls == 2);
    }

    void routesReplaceAndPush()
    {
        Navigator nav(nullptr);
        QSignalSpy spy(&nav, &Navigator::currentRouteChanged);
        QCOMPARE(nav.currentRoute(), QStringLiteral("/tuneloft"));
        nav.push(QStringLiteral("/tuneloft")); // already current
        QCOMPARE(spy.count(), 0);
        nav.replace(QStringLiteral("/endsession"));
        nav.replace(QStringLiteral("/endsession"));
        // Two replace() calls but one signal: the second names the route that is already current.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(nav.stack(), QStringList{QStringLiteral("/endsession")});
        nav.push(QStringLiteral("/tuneloft"));
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(nav.stack(), (QStringList{QStringLiteral("/endsession"), QStringLiteral("/tuneloft")}));
        nav.push(QStringLiteral("/nowhere"));
        // The count was 1 after the replace and 2 after the push of a known route. It stays 2
        // here, so the unknown route was ignored.
        QCOMPARE(spy.count(), 2);
    }

    // Focus changes never reach the rule; only hiding and coming back do, once each.
    void lifeCycleMapsVisibilityNotFocus()
    {
        LifeCycleController lc(nullptr);
        QSignalSpy resumed(&lc, &LifeCycleController::resumed);
        QSignalSpy hidden(&lc, &LifeCycleController::hidden);
        lc.onVisibilityChanged(QWindow::Windowed);
        lc.onVisibilityChanged(QWindow::Maximized);
        // Changes between visible states emit nothing, and no resumed comes without a hidden
        // before it.
        QCOMPARE(resumed.count() + hidden.count(), 0);
        lc.onVisibilityChanged(QWindow::Minimized);
        lc.onVisibilityChanged(QWindow::Hidden);
        // Minimized and Hidden count as one hidden state, so going from one to the other gives no
        // second signal.
        QCOMPARE(hidden.count(), 1);
        lc.onVisibilityChanged(QWindow::Windowed);
        lc.onVisibilityChanged(QWindow::FullScreen);
        QCOMPARE(resumed.count(), 1);
    }

private:
    std::unique_ptr<Registry> m_registry;
};

QTEST_GUILESS_MAIN(TestFoundation)
#include "tst_foundation.moc"
