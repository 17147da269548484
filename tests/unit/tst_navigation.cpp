// The screen table and what is derived from it: the gate rule, the menu and the rails as
// list models that follow the feature map and the admin flag, the main area, the remember
// rule and back — and a screen added through the table alone appearing in all of them.
#include "core/PlayerFeatures.h"
#include "core/Registry.h"
#include "features/admin/AdminAccess.h"
#include "features/remote/PlayerStateController.h"
#include "shell/NavigationModel.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"
#include "shell/ShellParts.h"

#include <QAbstractItemModelTester>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "../common/StartedRemote.h"

using namespace tuneloft;

namespace {

QStringList labels(const NavigationModel &m)
{
    QStringList out;
    for (int i = 0; i < m.rowCount(); ++i)
        out << m.data(m.index(i), NavigationModel::LabelRole).toString();
    return out;
}

int rowOf(const NavigationModel &m, const QString &label)
{
    return int(labels(m).indexOf(label));
}

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;
    ShellController *nav = nullptr;
    PlayerStateController *data = nullptr;
    AdminAccess *adminAccess = nullptr;

    void setAdmin(bool on) { adminAccess->setGranted(on); }

private slots:
    void init()
    {
        QVERIFY(m_remote.start());
        nav = m_remote.find<ShellController>();
        data = m_remote.find<PlayerStateController>();
        adminAccess = m_remote.find<AdminAccess>();
    }
    void cleanup() { m_remote.stop(); }

    // The one gate rule, as the menu (admin lifts feature gates) and the rails (nobody does) use it.
    void gateRule_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariantMap>("features");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("inMenu");
        QTest::addColumn<bool>("onRail");
        using G = ScreenGate;
        QTest::newRow("always") << int(G::Always) << QVariantMap() << false << true << true;
        QTest::newRow("feature true") << int(G::Feature) << QVariantMap{{"cs", true}} << false << true << true;
        QTest::newRow("feature false, admin") << int(G::Feature) << QVariantMap{{"cs", false}} << true << true << false;
        QTest::newRow("feature missing") << int(G::Feature) << QVariantMap() << false << false << false;
        QTest::newRow("feature as text") << int(G::Feature) << QVariantMap{{"cs", "true"}} << false << false << false;
        QTest::newRow("feature as number") << int(G::Feature) << QVariantMap{{"cs", 1}} << false << false << false;
        QTest::newRow("admin only, admin") << int(G::Admin) << QVariantMap() << true << true << true;
        QTest::newRow("admin only, user") << int(G::Admin) << QVariantMap{{"cs", true}} << false << false << false;
        QTest::newRow("tv mode needs both") << int(G::TvMode) << QVariantMap{{"tv", true}} << true << false << false;
        QTest::newRow("tv mode") << int(G::TvMode) << QVariantMap{{"tv", true}, {"ar", true}} << false << true << true;
    }
    void gateRule()
    {
        QFETCH(int, kind);
        QFETCH(QVariantMap, features);
        QFETCH(bool, admin);
        const ScreenGate gate{ScreenGate::Kind(kind), QStringLiteral("cs")};
        QTEST(gate.open(features, admin, true), "inMenu");
        QTEST(gate.open(features, admin, false), "onRail");
    }

    void tableMapsIndicesToScreens_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("group");
        QTest::newRow("remote") << 0 << "RemoteControlScreen" << 0;
        QTest::newRow("library browser is Home") << 1102 << "LibraryDetailScreen" << 0;
        QTest::newRow("local player of a library file") << 11021 << "VideoPlayerScreen" << 0;
        QTest::newRow("collection detail") << 11 << "PlaylistCollectionDetailScreen" << 1;
        QTest::newRow("channel player") << 781 << "VideoScreen" << 7;
        QTest::newRow("online video player") << 871 << "VideoScreen" << 8;
        QTest::newRow("edit server is Servers") << 102 << "EditServerScreen" << 10;
        QTest::newRow("logout shows the server list") << 112 << "LoginScreen" << 112;
        QTest::newRow("QR scan has no row") << 103 << "QRscanScreen" << -1;
        QTest::newRow("unknown index") << 55 << "LoginScreen" << -1;
    }
    void tableMapsIndicesToScreens()
    {
        QFETCH(int, index);
        const ScreenTable *t = nav->screens();
        QTEST(t->screenName(index), "name");
        QTEST(t->menuGroup(index), "group");
        // Every index shows something: its QML in the module, or (empty source) a placeholder
        // named after it while its screen is not built.
        const QUrl source = t->screenSource(index);
        if (!source.isEmpty())
            QVERIFY2(QFile::exists(QLatin1Char(':') + source.path()), qPrintable(source.toString()));
        else
            QVERIFY(t->row(index));
        if (t->screenName(index) == QLatin1String("LoginScreen") || index == 0)
            QVERIFY(!source.isEmpty());
    }

    // Every QML file the shell loads by address is named in one place, and is in the module:
    // the screen table's rows and the shell's parts. No other QML names one by address, where
    // a typo would only show at run time.
    void filesLoadedByAddressAreInTheModule()
    {
        for (ShellParts::Part part : ShellParts::all())
            QVERIFY2(ShellParts::inModule(ShellParts::file(part)), qPrintable(ShellParts::file(part)));
        for (const ScreenRow &row : nav->screens()->rows())
            if (!row.qmlFile.isEmpty())
                QVERIFY2(ShellParts::inModule(row.qmlFile), qPrintable(row.qmlFile));

        int files = 0;
        QDirIterator it(QStringLiteral(":/Tuneloft"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile qml(it.next());
            QVERIFY(qml.open(QIODevice::ReadOnly));
            QVERIFY2(!qml.readAll().contains("qrc:/Tuneloft/"), qPrintable(qml.fileName()));
            ++files;
        }
        QVERIFY(files > 50);
    }

    // Where back leads from each kind of screen; the remote control screen is where it ends.
    void backFollowsTheTable_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // -1: back does nothing
        using I = ScreenTable;
        QTest::newRow("remote control") << int(I::RemoteControl) << -1;
        QTest::newRow("menu screen") << int(I::Equalizer) << int(I::RemoteControl);
        QTest::newRow("screen without a back row of its own") << int(I::Emoji) << int(I::RemoteControl);
        QTest::newRow("library file player") << int(I::LibraryVideoPlayer) << int(I::LibraryDetail);
        QTest::newRow("network file player") << int(I::NetworkVideoPlayer) << int(I::NetworkDrive);
        QTest::newRow("server list") << int(I::Login) << int(I::RemoteControl);
        QTest::newRow("unknown index shows the server list") << 55 << int(I::RemoteControl);
        QTest::newRow("server form") << int(I::EditServer) << int(I::Login);
        QTest::newRow("QR scan") << int(I::QRscan) << int(I::Login);
        QTest::newRow("collection items") << int(I::PlaylistCollectionDetail) << int(I::PlaylistCollection);
        QTest::newRow("library browser") << int(I::LibraryDetail) << int(I::Library);
        QTest::newRow("artist filter") << int(I::Artist) << int(I::LibraryDetail);
    }
    void backFollowsTheTable()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        nav->show(from);
        QCOMPARE(nav->backTarget(), to);
        QCOMPARE(nav->back(), to >= 0);
        QCOMPARE(nav->selectedMenuIndex(), to >= 0 ? to : from);
    }

    // The mouse's back button acts while any back keys offer it; an offer ends with its object.
    void backOffersEndWithTheirObjects()
    {
        QSignalSpy changed(nav, &ShellController::backOfferedChanged);
        auto first = std::make_unique<QObject>();
        auto second = std::make_unique<QObject>();
        nav->offerBack(first.get(), true);
        nav->offerBack(second.get(), true);
        nav->offerBack(first.get(), true);
        QVERIFY(nav->backOffered());
        nav->offerBack(first.get(), false);
        QVERIFY(nav->backOffered());
        nav->offerBack(first.get(), true);
        second.reset();
        QVERIFY(nav->backOffered());
        first.reset();
        QVERIFY(!nav->backOffered());
        QCOMPARE(changed.size(), 2);
    }

    void menuRowsInOrder()
    {
        setAdmin(true);
        data->setFeatureMap({{"tv", true}, {"ar", true}});
        NavigationModel menu(NavigationModel::Menu, nav, m_remote.find<PlayerFeatures>());
        QCOMPARE(labels(menu), QStringList({"Home", "TV Mode", "Collections", "Equalizer", "Favorites", "Emoji & Text",
                                            "File Upload", "Network Drive", "TV Show", "vidHub", "Share QR", "Servers",
                                            "Admin", "Settings", "Logout"}));
        // A divider is kept when the row it precedes is hidden: it moves to the next shown row.
        setAdmin(false);
        data->setFeatureMap({});
        QCOMPARE(labels(menu),
                 QStringList({"Home", "Equalizer", "Favorites", "Emoji & Text", "Share QR", "Settings", "Logout"}));
        auto divider = [&](const QString &l) {
            return menu.data(menu.index(rowOf(menu, l)), NavigationModel::DividerBeforeRole).toBool();
        };
        QVERIFY(divider("Equalizer")); // TV Mode's
        QVERIFY(divider("Share QR"));  // Network Drive's
        QVERIFY(divider("Settings"));  // Servers'
        QVERIFY(!divider("Favorites"));
    }

    // A "gas" or "chkadmin" answer alone changes an open menu, row by row.
    void menuFollowsFeaturesAndAdminInPlace()
    {
        NavigationModel menu(NavigationModel::Menu, nav, m_remote.find<PlayerFeatures>());
        QAbstractItemModelTester tester(&menu, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&menu, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&menu, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&menu, &QAbstractItemModel::modelReset);
        QCOMPARE(rowOf(menu, "Collections"), -1);

        data->setFeatureMap({{"cs", true}, {"fs", true}});
        QCOMPARE(inserted.size(), 2);
        QVERIFY(rowOf(menu, "Collections") > 0);
        QVERIFY(rowOf(menu, "File Upload") > 0);

        data->setFeatureMap({{"cs", true}, {"fs", true}}); // the same map again changes nothing
        QCOMPARE(inserted.size(), 2);

        setAdmin(true); // Network Drive, TV Show, vidHub, Servers, Admin
        QCOMPARE(inserted.size(), 7);
        QVERIFY(rowOf(menu, "Admin") > 0);

        setAdmin(false);
        data->setFeatureMap({});
        QCOMPARE(removed.size(), 7);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(rowOf(menu, "Collections"), -1);
    }

    void railsShowEveryButtonAndTellWhetherItActs()
    {
        NavigationModel left(NavigationModel::LeftRail, nav, m_remote.find<PlayerFeatures>());
        NavigationModel right(NavigationModel::RightRail, nav, m_remote.find<PlayerFeatures>());
        QAbstractItemModelTester tester(&left, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto ids = [](const NavigationModel &m) {
            QStringList out;
            for (int i = 0; i < m.rowCount(); ++i)
                out << m.data(m.index(i), NavigationModel::EntryIdRole).toString();
            return out;
        };
        QCOMPARE(ids(left), QStringList({"collections", "favorites", "equalizer", "emoji", "fileUpload", "logout"}));
        QCOMPARE(ids(right), QStringList({"admin", "networkDrive", "tvShow", "vidHub", "shareQr", "settings"}));

        const QModelIndex collections = left.index(0);
        QVERIFY(!left.data(collections, NavigationModel::OpenRole).toBool());
        QSignalSpy changed(&left, &QAbstractItemModel::dataChanged);
        setAdmin(true); // an admin does not open the rails' feature gates
        QCOMPARE(changed.size(), 0);
        QCOMPARE(left.activate(0), NavigationModel::Closed);
        QCOMPARE(right.activate(0), NavigationModel::Opened);
        QCOMPARE(nav->selectedMenuIndex(), 999);

        data->setFeatureMap({{"cs", true}});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{NavigationModel::OpenRole});
        QCOMPARE(left.activate(0), NavigationModel::Opened);
        QCOMPARE(nav->selectedMenuIndex(), 1);

        setAdmin(false);
        QCOMPARE(right.activate(0), NavigationModel::NotAdmin);
        QCOMPARE(nav->selectedMenuIndex(), 1);
        QCOMPARE(left.activate(5), NavigationModel::LogoutRequested);
        QCOMPARE(nav->selectedMenuIndex(), 1);
    }

    // One row in the table is all a new screen needs: the menu lists it, the main area shows
    // its QML and the remember rule follows its flag.
    void madeUpScreenThroughTheTableAlone()
    {
        QFile qml(m_remote.dir->filePath(QStringLiteral("MadeUpScreen.qml")));
        QVERIFY(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick\nItem { objectName: \"madeUpScreen\" }\n");
        qml.close();

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tuneloft\nItem { width: 300; height: 300\n"
                          "  MainArea { objectName: \"area\"; anchors.fill: parent }\n"
                          "  TabletMenu { objectName: \"menu\"; height: 300 } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *menuList = root->findChild<QObject *>(QStringLiteral("menuList"));
        QVERIFY(menuList);
        auto *menu = qobject_cast<NavigationModel *>(menuList->property("model").value<QObject *>());
        QVERIFY(menu);
        const int rowsBefore = menu->rowCount();

        nav->show(2);
        ScreenRow row;
        row.index = 4242;
        row.name = QStringLiteral("MadeUpScreen");
        row.qmlFile = QUrl::fromLocalFile(qml.fileName()).toString();
        row.remembered = false;
        row.menuGroup = 4242;
        row.menu = MenuEntry{QStringLiteral("Made up"), QStringLiteral("star"), {}, {}, false, false};
        nav->screens()->addScreen(row);

        QCOMPARE(menu->rowCount(), rowsBefore + 1);
        const int r = rowOf(*menu, QStringLiteral("Made up"));
        QCOMPARE(r, rowsBefore); // after Logout: menu rows keep the table order
        QCOMPARE(menu->activate(r), NavigationModel::Opened);
        QCOMPARE(nav->selectedMenuIndex(), 4242);
        QCOMPARE(nav->selectedMenuGroup(), 4242);
        QCOMPARE(nav->lastContentMenuIndex(), 2); // not remembered
        QTRY_VERIFY(root->findChild<QObject *>(QStringLiteral("madeUpScreen")));
        QCOMPARE(root->findChild<QObject *>(QStringLiteral("area"))->property("screenName").toString(),
                 QStringLiteral("MadeUpScreen"));

        // A screen with no QML yet shows a placeholder named after it.
        ScreenRow unbuilt;
        unbuilt.index = 4343;
        unbuilt.name = QStringLiteral("UnbuiltScreen");
        nav->screens()->addScreen(unbuilt);
        nav->show(4343);
        QTRY_VERIFY(root->findChild<QObject *>(QStringLiteral("placeholder_UnbuiltScreen")));
        QTRY_VERIFY(!root->findChild<QObject *>(QStringLiteral("madeUpScreen")));
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
