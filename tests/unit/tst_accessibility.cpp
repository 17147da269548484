// Every screen of the main window as a screen reader and the keyboard meet it: each stop of the
// Tab chain has a name and a visible mark when focused, each button's Press action acts, each
// slider and progress bar tells its range, and each password field its name.
#include "app/Startup.h"
#include "connection/Connection.h"
#include "connection/WebsocketController.h"
#include "features/library/LibraryDetailController.h"
#include "features/playlist/CollectionDetailController.h"
#include "features/remote/PlayerStateController.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"
#include "ui/FocusFrame.h"
#include "ui/Theme.h"

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include <QAccessible>
#include <QImage>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tuneloft;

namespace {

// Screens left out, by component name: the players need a media stream or a web engine to
// show their controls (tst_qml_video and tst_qml_webview cover those screens).
const QStringList kNotWalked = {QStringLiteral("VideoScreen"), QStringLiteral("VideoPlayerScreen"),
                                QStringLiteral("WebViewScreen")};

// Presses that end the session the walk runs in.
const QStringList kNotPressed = {QStringLiteral("Logout")};

// Qt Quick offers no Press on a tab (nor on a page, which shares the role): a tab is chosen
// by focus and Space.
const QList<QAccessible::Role> kButtonRoles = {QAccessible::Button,      QAccessible::CheckBox,
                                               QAccessible::RadioButton, QAccessible::MenuItem,
                                               QAccessible::ButtonMenu,  QAccessible::ButtonDropDown};
const QList<QAccessible::Role> kRangeRoles = {QAccessible::Slider, QAccessible::ProgressBar, QAccessible::Dial,
                                              QAccessible::SpinBox};

QQuickItem *itemNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

bool buildingAScreen(QQuickItem *item)
{
    if (item->inherits("QQuickLoader") && item->property("status").toInt() == 2 /* Loader.Loading */)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), buildingAScreen);
}

// Shown buttons that cannot be used, depth first.
void collectDisabled(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (!item->isEnabled() && item->inherits("QQuickAbstractButton"))
        out << item;
    for (QQuickItem *child : item->childItems())
        collectDisabled(child, out);
}

// Shown, usable items, depth first in tree order.
void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0)
        return;
    out << item;
    for (QQuickItem *child : item->childItems())
        collect(child, out);
}

QAccessibleInterface *accessible(QQuickItem *item)
{
    return QAccessible::queryAccessibleInterface(item);
}

QString nameOf(QQuickItem *item)
{
    QAccessibleInterface *iface = accessible(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Where a fault is, for the message: the object name, or the type and the place.
QString describe(QQuickItem *item)
{
    const QPointF at = item->mapToScene(QPointF(0, 0));
    QString what = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                : item->objectName();
    QString name = nameOf(item);
    return QStringLiteral("%1 \"%2\" at %3,%4").arg(what, name).arg(int(at.x())).arg(int(at.y()));
}

bool isPassword(QQuickItem *item)
{
    if (!item->inherits("QQuickTextInput"))
        return false;
    const int echo = item->property("echoMode").toInt();
    return echo == 2 /* Password */ || echo == 3 /* PasswordEchoOnEdit */;
}

// Pixels that changed by at least 3:1 in contrast between two pictures, inside rect.
int contrastingChanges(const QImage &before, const QImage &after, QRect rect)
{
    rect &= before.rect();
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            if (a != b && Theme::contrastRatio(a, b) >= 3.0)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;
    std::unique_ptr<LoopbackPeer> m_peer;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    ShellController *shell() { return m_remote.find<ShellController>(); }
    QQuickItem *screen()
    {
        QQuickItem *loader = itemNamed(m_window->contentItem(), QStringLiteral("mainAreaLoader"));
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }

    void send(const QByteArray &frame) { m_peer->last()->sendTextMessage(QString::fromUtf8(frame)); }

    bool resize(int width, int height)
    {
        m_window->resize(width, height);
        return QTest::qWaitFor([&] { return m_window->width() == width && m_window->height() == height; });
    }

    bool showScreen(int index)
    {
        if (shell()->selectedMenuIndex() != index)
            shell()->show(index);
        return QTest::qWaitFor([&] {
            QQuickItem *s = screen();
            return shell()->selectedMenuIndex() == index && s && !buildingAScreen(m_window->contentItem());
        });
    }

    bool closePopups()
    {
        const QList<QObject *> all = m_window->contentItem()->findChildren<QObject *>();
        for (QObject *o : all) {
            if (o->inherits("QQuickPopup") && o->property("visible").toBool())
                QMetaObject::invokeMethod(o, "close");
        }
        return QTest::qWaitFor([&] {
            const QList<QObject *> now = m_window->contentItem()->findChildren<QObject *>();
            return std::none_of(now.begin(), now.end(), [](QObject *o) {
                return o->inherits("QQuickPopup") && o->property("visible").toBool();
            });
        });
    }

    // Takes the focus off every control: the window's root is a focus scope, and focusing it
    // would give the focus back to the control it holds.
    void clearFocus()
    {
        for (int n = 0; n < 20; ++n) {
            QQuickItem *focused = m_window->activeFocusItem();
            if (!focused || focused == m_window->contentItem())
                break;
            focused->setFocus(false);
        }
    }

    // The shown items of the screen (within the main area), or of the whole window.
    QList<QQuickItem *> shownItems(bool wholeWindow)
    {
        QList<QQuickItem *> items;
        QQuickItem *root = wholeWindow ? m_window->contentItem() : screen();
        if (root)
            collect(root, items);
        return items;
    }

    QList<QQuickItem *> tabStops(bool wholeWindow)
    {
        QList<QQuickItem *> stops;
        for (QQuickItem *item : shownItems(wholeWindow)) {
            if (item->activeFocusOnTab())
                stops << item;
        }
        return stops;
    }

    QList<QQuickItem *> buttons(bool wholeWindow)
    {
        QList<QQuickItem *> out;
        for (QQuickItem *item : shownItems(wholeWindow)) {
            QAccessibleInterface *iface = accessible(item);
            if (iface && kButtonRoles.contains(iface->role()) && item->width() > 0 && item->height() > 0
                && !kNotPressed.contains(iface->text(QAccessible::Name)))
                out << item;
        }
        return out;
    }

    // Rows of screens: every screen of the table, but those left out, at a width.
    void screenRows(const QList<int> &widths)
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("width");
        for (int width : widths) {
            for (const ScreenRow &row : shell()->screens()->rows()) {
                if (kNotWalked.contains(row.name) || row.index == ScreenTable::Logout)
                    continue;
                QTest::addRow("%s %d %d", qPrintable(row.name), row.index, width) << row.index << width;
            }
        }
    }

    void prepare(int index, int width)
    {
        QVERIFY(resize(width, width < 650 ? 844 : 900));
        QVERIFY(closePopups());
        QVERIFY2(showScreen(index), qPrintable(QString::number(index)));
        QVERIFY(m_remote.find<Connection>()->isConnected());
    }

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
        prepareQuick();
        QVERIFY(m_remote.start());
        // The walk draws every screen at two widths on the thread the peer answers on; on a
        // busy machine that may hold it past the silence limit, which is not what this tests.
        m_remote.find<WebsocketController>()->setLinkTiming({.silenceLimitMs = 10 * 60 * 1000});
        m_peer = std::make_unique<LoopbackPeer>();
        QVERIFY(m_remote.connectTo(*m_peer));

        // Something in every list, every feature on, admin rights, two audio tracks (the first lit).
        send(R"({"gas": {"cs": true, "fs": true, "ns": true, "ts": true, "ms": true, "ar": true, "tv": true}})");
        send(R"({"chkadmin": true})");
        send(R"({"audiotracks": 2})");
        send(R"({"cuat": 1, "cuch": "s", "cuvol": 50, "cumute": false})");
        send(R"({"durationchanged": 300.0})");
        send(
            R"({"getplaylistitems": {"currentIndex": 1, "items": [{"fileid": 1, "title": "One", "filepath": "/m/one.mkv"},
             {"fileid": 2, "title": "Two", "filepath": "/m/two.mkv"}, {"fileid": 3, "title": "Three", "filepath": "/m/three.mkv"}]}})");
        send(R"({"getplaylistcollection": [{"filename": "Evening"}, {"filename": "Morning"}]})");
        send(
            R"({"getfavoriteitems": [["1_video", "Fav one", 65, "/f/one.mkv", 0, 3, 1], ["2_video", "Fav two", 70, "/f/two.mkv", 0, 3, 0]]})");
        send(R"({"getlibraries": [[1, "Films", "video"], [2, "Songs", "audio"]]})");
        send(
            R"({"artists": {"currentpage": 1, "totalpage": 2, "limitpageindex": 0, "artists": [{"artist_id": 1, "artist_name": "Ann", "artist_photo": "", "libid": 1}]}})");
        send(R"({"kb": [{"name": "abc", "keys": [["a", "b", " "]]}]})");
        send(R"({"getemojimsg": {"emoji": [], "message": [[1, "Hello"], [2, "Bye"]]}})");
        send(R"({"gettvshowfile": [{"filename": "list1", "groupdata": [["News", 1], ["Sport", 1]]}]})");
        send(R"({"gettvshowitems": [["none", "Channel one", "/tv/1"], ["none", "Channel two", "/tv/2"]]})");
        send(
            R"({"geteq": [[1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0], 0.0, 0.0]})");
        send(
            R"({"flytxt": {"isShow": true, "animation": false, "random_color": false, "templates": [{"name": "a", "text": "Hi", "isShow": true}]}})");
        m_remote.find<CollectionDetailController>()->openCollection(QStringLiteral("Evening"));
        send(R"({"getcollectionitems": {"getcollectionitems": [["Song", "/m/song.mp3"], ["Tune", "/m/tune.mp3"]]}})");
        QVERIFY(
            m_remote.find<LibraryDetailController>()->openLibrary(1, QStringLiteral("Films"), QStringLiteral("video")));
        send(
            R"({"getlibraryitemsv207": {"items": [[20, "Night", 65, "/l/night.mkv", 0, 3, 1], [21, "Day", 70, "/l/day.mkv", 0, 3, 0]],
             "limitpageindex": 0, "pagesize": 6, "totalpage": 2}})");
        // Frames are applied in order: once the last shows, all have.
        send(R"({"positionchanged": 42.0})");
        auto *state = m_remote.find<PlayerStateController>();
        QTRY_COMPARE(state->position(), 42.0);
        m_peer->frames.clear();

        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->loadData("import QtQuick\nimport Tuneloft\n"
                           "Window { width: 1440; height: 900; visible: true; MainScreen { anchors.fill: parent } }");
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase()
    {
        m_engine.reset();
        m_peer.reset();
        m_remote.stop();
    }

    void stopsAreNamedAndRangesTold_data() { screenRows({1440, 390}); }
    void stopsAreNamedAndRangesTold()
    {
        QFETCH(int, index);
        QFETCH(int, width);
        prepare(index, width);
        QStringList faults;
        for (QQuickItem *item : shownItems(true)) {
            QAccessibleInterface *iface = accessible(item);
            if (!iface)
                continue;
            const bool named = !iface->text(QAccessible::Name).trimmed().isEmpty();
            if (item->activeFocusOnTab() && !named)
                faults << QStringLiteral("unnamed stop: ") + describe(item);
            if (isPassword(item) && !named)
                faults << QStringLiteral("unnamed password field: ") + describe(item);
            if (kRangeRoles.contains(iface->role())) {
                QAccessibleValueInterface *value = iface->valueInterface();
                // Qt Quick gives a progress bar no value interface: it tells its value in words.
                const bool told = iface->role() == QAccessible::ProgressBar
                                  && iface->text(QAccessible::Description)
                                         .contains(QRegularExpression(QStringLiteral("\\d")));
                if (!value && !told)
                    faults << QStringLiteral("no value: ") + describe(item);
                else if (value && value->maximumValue().toDouble() <= value->minimumValue().toDouble())
                    faults << QStringLiteral("no range: ") + describe(item);
                else if (!named)
                    faults << QStringLiteral("unnamed value: ") + describe(item);
            }
        }
        // A button that cannot be used says so: this Qt reports no disabled state, so in words.
        QList<QQuickItem *> disabled;
        collectDisabled(m_window->contentItem(), disabled);
        for (QQuickItem *item : disabled) {
            QAccessibleInterface *iface = accessible(item);
            if (iface && !iface->state().disabled
                && iface->text(QAccessible::Description) != QLatin1String("Not available"))
                faults << QStringLiteral("disabled but not told: ") + describe(item);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Press acts like a click: the control's clicked (or its own activated) signal follows.
    // The shell's own controls are pressed on the remote control screen, the others on theirs.
    void pressActs_data()
    {
        screenRows({1440});
        // The phone's rails.
        QTest::addRow("RemoteControlScreen 0 390") << int(ScreenTable::RemoteControl) << 390;
    }
    void pressActs()
    {
        QFETCH(int, index);
        QFETCH(int, width);
        const bool wholeWindow = index == ScreenTable::RemoteControl;
        QStringList faults;
        for (int i = 0;; ++i) {
            prepare(index, width);
            const QList<QQuickItem *> list = buttons(wholeWindow);
            if (i >= list.size())
                break;
            QQuickItem *item = list.at(i);
            const QString where = describe(item);
            QList<std::shared_ptr<QSignalSpy>> spies;
            for (const char *signal : {"clicked", "activated", "toggled", "triggered"}) {
                const QMetaObject *mo = item->metaObject();
                for (int m = 0; m < mo->methodCount(); ++m) {
                    const QMetaMethod method = mo->method(m);
                    if (method.methodType() == QMetaMethod::Signal && method.name() == signal)
                        spies << std::make_shared<QSignalSpy>(item, method);
                }
            }
            QAccessibleActionInterface *actions = accessible(item)->actionInterface();
            if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
                faults << QStringLiteral("no Press: ") + where;
                continue;
            }
            actions->doAction(QAccessibleActionInterface::pressAction());
            const bool acted = std::any_of(spies.begin(), spies.end(), [](const auto &s) { return !s->isEmpty(); });
            if (!acted)
                faults << QStringLiteral("Press does nothing: ") + where;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Focus on any stop draws a mark around it (or around a list's current entry) that stands
    // out at least 3:1 from what was there, two pixels deep all the way round.
    void focusIsMarked_data()
    {
        screenRows({1440});
        // The phone's rails.
        QTest::addRow("RemoteControlScreen 0 390") << int(ScreenTable::RemoteControl) << 390;
    }
    void focusIsMarked()
    {
        QFETCH(int, index);
        QFETCH(int, width);
        prepare(index, width);
        const bool wholeWindow = index == ScreenTable::RemoteControl;
        // The mark shows while the keyboard is in use.
        QTest::keyClick(m_window, Qt::Key_Shift);
        QStringList faults;
        const QList<QQuickItem *> stops = tabStops(wholeWindow);
        for (int i = 0; i < stops.size(); ++i) {
            QPointer<QQuickItem> item = stops.at(i);
            if (!item)
                continue;
            clearFocus();
            const QImage before = m_window->grabWindow();
            item->forceActiveFocus(Qt::TabFocusReason);
            if (!item->hasActiveFocus())
                continue;
            QQuickItem *marked = FocusFrame::markedItem(item);
            const QRect rect = FocusFrame::shownRect(marked).toAlignedRect();
            // Only what shows whole: a stop scrolled out of view is marked where it shows.
            if (rect.width() < 8 || rect.height() < 8)
                continue;
            const QImage after = m_window->grabWindow();
            // Two pixels deep nearly all the way round (corners are rounded, a round control may
            // cover a little): a hairline does not count as a mark.
            const int around = 4 * (rect.width() + rect.height());
            const int ring = int(0.8 * around);
            const int changed = contrastingChanges(before, after, rect.adjusted(-3, -3, 3, 3));
            if (changed < ring)
                faults << QStringLiteral("no visible mark (%1 of %2 pixels): ").arg(changed).arg(ring) + describe(item);
        }
        clearFocus();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
