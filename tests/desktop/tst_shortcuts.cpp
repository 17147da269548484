// The keyboard on the real window: each shortcut and media key sends what its on-screen
// control sends, and nothing fires while a text field is being edited.
#include "desktop/KeyShortcuts.h"
#include "features/library/LibraryDetailController.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

#include "../common/LoopbackPeer.h"
#include "../common/StartedRemote.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tuneloft;

namespace {

// Frames are compared as whole strings, so quotes and spacing must match exactly:
// transport("play") gives {'send':{'cmd':'play'}}.
QString transport(const char *cmd)
{
    return QStringLiteral("{'send':{'cmd':'%1'}}").arg(QLatin1String(cmd));
}

// A bare word, so it can never equal a frame built by transport().
const QString kMarker = QStringLiteral("marker");

// Searches depth first and returns the first match, or null. isVisible() also takes the parents
// into account, so a field on a hidden screen is passed over.
QQuickItem *firstTextField(QQuickItem *item)
{
    if (item->isVisible() && KeyShortcuts::isEditingText(item))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = firstTextField(child))
            return found;
    }
    return nullptr;
}

// Unlike firstTextField(), this ignores visibility: a match only shows that the item exists in the
// visual tree.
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

} // namespace

// All tests share one started remote, one loopback peer and one window, set up once. A test
// presses keys on the window, then reads what arrived at the peer through framesUpToMarker();
// init() puts screen, focus and recorded frames back to a known state before each test and each
// data row.
class TestShortcuts : public QObject
{
    Q_OBJECT

    StartedRemote m_remote;
    std::unique_ptr<LoopbackPeer> m_peer;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Owned by m_engine, so it dangles once the engine is reset.
    QQuickWindow *m_window = nullptr;

    // The frames sent up to a marker sent now: frames keep their order on the one socket.
    QStringList framesUpToMarker()
    {
        m_remote.find<Connection>()->sendCommandToPlayer(kMarker);
        // On a timeout the returned text matches no expected list, so the caller's comparison
        // fails and shows the reason.
        if (!QTest::qWaitFor([this] { return m_peer->frames.contains(kMarker); }, 5000))
            return {QStringLiteral("no marker")};
        // With frames [play, marker] the index is 1 and the result is [play]; with the marker
        // first, the result is empty. That proves silence without waiting a fixed time.
        QStringList sent = m_peer->frames.mid(0, m_peer->frames.indexOf(kMarker));
        // Removes the marker too; left in place, it would end the next call's wait at once.
        m_peer->frames.clear();
        return sent;
    }

    // Media keys have no text, which QTest::keyClick insists on.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Press, m_window, key, QString(), modifiers);
        QTest::sendKeyEvent(QTest::Release, m_window, key, QString(), modifiers);
    }

    // Null if the window has no such object. initTestCase() checks this once, so the tests use the
    // result directly.
    QObject *help() { return m_window->findChild<QObject *>(QStringLiteral("shortcutHelp")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_remote.start());
        m_peer = std::make_unique<LoopbackPeer>();
        QVERIFY(m_remote.connectTo(*m_peer));
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->load(QUrl(QStringLiteral("qrc:/Tuneloft/app/Main.qml")));
        // A failed load leaves no root object, and first() below needs one.
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(help());
    }
    void cleanupTestCase()
    {
        // The window goes with its engine, so the QML objects are gone before the peer and the
        // remote behind them.
        m_engine.reset();
        m_peer.reset();
        m_remote.stop();
    }
    void init()
    {
        m_remote.find<ShellController>()->show(ScreenTable::RemoteControl);
        // Nothing focused that takes keys of its own.
        m_window->contentItem()->forceActiveFocus();
        // Frames received earlier, such as those from connecting, must not count towards this
        // test.
        m_peer->frames.clear();
    }

    void keySendsWhatItsControlSends_data()
    {
        // The key travels as an int and is cast back in the test. An empty frame means that
        // nothing may be sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("frame");
        QTest::newRow("Space") << int(Qt::Key_Space) << transport("play");
        QTest::newRow("Left") << int(Qt::Key_Left) << transport("fb");
        QTest::newRow("Right") << int(Qt::Key_Right) << transport("ff");
        QTest::newRow("Up") << int(Qt::Key_Up) << transport("vol_plus");
        QTest::newRow("Down") << int(Qt::Key_Down) << transport("vol_minus");
        QTest::newRow("M") << int(Qt::Key_M) << transport("mute");
        QTest::newRow("N") << int(Qt::Key_N) << transport("nxt");
        QTest::newRow("P") << int(Qt::Key_P) << transport("prev");
        QTest::newRow("play/pause key") << int(Qt::Key_MediaTogglePlayPause) << transport("play");
        QTest::newRow("play key, stopped") << int(Qt::Key_MediaPlay) << transport("play");
        QTest::newRow("stop key") << int(Qt::Key_MediaStop) << transport("stop");
        QTest::newRow("next key") << int(Qt::Key_MediaNext) << transport("nxt");
        QTest::newRow("previous key") << int(Qt::Key_MediaPrevious) << transport("prev");
        QTest::newRow("volume up key") << int(Qt::Key_VolumeUp) << transport("vol_plus");
        QTest::newRow("volume down key") << int(Qt::Key_VolumeDown) << transport("vol_minus");
        QTest::newRow("mute key") << int(Qt::Key_VolumeMute) << transport("mute");
        // The player is stopped: a pause key has nothing to pause.
        QTest::newRow("pause key, stopped") << int(Qt::Key_MediaPause) << QString();
    }
    void keySendsWhatItsControlSends()
    {
        QFETCH(int, key);
        QFETCH(QString, frame);
        press(Qt::Key(key));
        // Comparing the whole list also catches a key that sends its command twice.
        QCOMPARE(framesUpToMarker(), frame.isEmpty() ? QStringList{} : QStringList{frame});
    }

    void controlKeysNavigateAndHelp()
    {
        auto *shell = m_remote.find<ShellController>();
        QTest::keyClick(m_window, Qt::Key_L, Qt::ControlModifier);
        QTRY_COMPARE(shell->selectedMenuIndex(), int(ScreenTable::Library));

        QVERIFY(!help()->property("visible").toBool());
        QTest::keyClick(m_window, Qt::Key_F1);
        QTRY_VERIFY(help()->property("visible").toBool());
        QTest::keyClick(m_window, Qt::Key_Escape);
        // Waits for both properties, so that the next key does not meet a help that is still
        // closing.
        QTRY_VERIFY(!help()->property("opened").toBool() && !help()->property("visible").toBool());
        m_window->contentItem()->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Question, Qt::ShiftModifier);
        QTRY_VERIFY(help()->property("visible").toBool());
        // Leaves the help closed, as typingInATextFieldSendsNothing() expects to find it.
        QMetaObject::invokeMethod(help(), "close");
        QTRY_VERIFY(!help()->property("visible").toBool());
    }

    // Ctrl+F opens the browser's search, as its search icon does, and puts the cursor in it.
    void searchKeyFocusesTheSearch()
    {
        auto *library = m_remote.find<LibraryDetailController>();
        // Starts hidden, so that searchShown() can only turn true through the key press.
        library->setSearchShown(false);
        m_remote.find<ShellController>()->show(ScreenTable::LibraryDetail);
        QTRY_VERIFY(itemNamed(m_window->contentItem(), QStringLiteral("librarySearchOpen")));
        m_window->contentItem()->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(library->searchShown());
        QTRY_VERIFY(KeyShortcuts::isEditingText(m_window->activeFocusItem()));
        QCOMPARE(framesUpToMarker(), QStringList{});
    }

    void typingInATextFieldSendsNothing()
    {
        auto *shell = m_remote.find<ShellController>();
        shell->show(ScreenTable::NewServer);
        QQuickItem *field = nullptr;
        // The screen may take a moment to appear, so the search is repeated until it finds a
        // field; the assignment keeps that result.
        QTRY_VERIFY((field = firstTextField(m_window->contentItem())));
        field->forceActiveFocus();
        QVERIFY(KeyShortcuts::isEditingText(m_window->activeFocusItem()));
        // Outside a field these characters are shortcuts: 'n' would send nxt, a space play, and
        // '?' would open the help.
        for (char c : {'n', ' ', 'm', ' ', 'p', ' ', '?'})
            QTest::keyClick(m_window, c);
        // Sent after the typing, so that moving the cursor cannot change the order of the text.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F1, Qt::Key_MediaNext})
            press(key);
        QTest::keyClick(m_window, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(framesUpToMarker(), QStringList{});
        // Shows that the characters really reached the field; without this, keys lost on the way
        // would also pass as silence.
        QCOMPARE(field->property("text").toString(), QStringLiteral("n m p ?"));
        QCOMPARE(shell->selectedMenuIndex(), int(ScreenTable::NewServer));
        QVERIFY(!help()->property("visible").toBool());
    }
};

// Creates the GUI application that the window needs. The moc include follows because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
