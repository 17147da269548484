/*
 * Turns key presses that no item of the window used into player, screen and search actions.
 * watch() puts an event filter on the window's content item; eventFilter() passes over presses
 * that belong to text editing or to a focused control that moves with keys, and gives the rest to
 * keyPressed(). A press is consumed only when keyPressed() returns true; otherwise it goes on as
 * if there were no filter. Player commands all go through PlayerController::transport(), and
 * PlayerStateController is asked only for the separate play and pause keys.
 */
#include "desktop/KeyShortcuts.h"

#include "features/library/LibraryDetailController.h"
#include "features/remote/PlayerController.h"
#include "features/remote/PlayerStateController.h"
#include "shell/ScreenTable.h"
#include "shell/ShellController.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace tuneloft {

namespace {

struct HelpRow
{
    const char *keys;
    const char *action;
};

// Feeds the help alone: a key changed in keyPressed() needs its row changed by hand. The context
// given to QT_TRANSLATE_NOOP must be the one tr() uses in helpRows(), or the translations are not
// found.
const HelpRow kHelpRows[] = {
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Space"),
     QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Play or pause")},
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Left / Right"),
     QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Step back / forward")},
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Up / Down"),
     QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Volume up / down")},
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "M"), QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Mute")},
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "N / P"),
     QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Next / previous")},
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Ctrl+L"), QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Libraries")},
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Ctrl+F"),
     QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Search the list shown")},
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Media keys"),
     QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Play, pause, stop, next, previous, volume, mute")},
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Tab / Shift+Tab"),
     QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "Move between controls")},
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "F6 / Shift+F6"),
     QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts",
                       "Move between the menu, the screen, the playlist and the control bar")},
    {QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "F1 or ?"), QT_TRANSLATE_NOOP("tuneloft::KeyShortcuts", "This list")},
};

// The first visible text field under item whose name or whose holder's name says search.
QQuickItem *searchField(QQuickItem *item, bool named)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    // Once a holder's name matches, everything below it counts as named: an unnamed input inside
    // an item called "librarySearchBox" is found.
    named = named || item->objectName().contains(QLatin1String("search"), Qt::CaseInsensitive);
    if (named && KeyShortcuts::isEditingText(item))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = searchField(child, named))
            return found;
    }
    return nullptr;
}

// Keys a list, a grid or a slider moves with: at its ends it leaves them unused, and they must
// not then reach the player.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

bool movesWithKeys(const QQuickItem *item)
{
    // A list that leaves its keys alone (the menu's) is a column of buttons.
    if (item->inherits("QQuickItemView"))
        return item->property("keyNavigationEnabled").toBool();
    // inherits() goes by class name and also matches derived types, so no private Qt Quick header
    // is needed for these controls.
    for (const char *kind : {"QQuickPathView", "QQuickSlider", "QQuickRangeSlider", "QQuickDial", "QQuickSpinBox",
                             "QQuickTumbler", "QQuickComboBox", "QQuickScrollBar"}) {
        if (item->inherits(kind))
            return true;
    }
    return false;
}

} // namespace

KeyShortcuts::KeyShortcuts(PlayerController *player, PlayerStateController *state, ShellController *shell,
                           LibraryDetailController *library, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_state(state)
    , m_shell(shell)
    , m_library(library)
{
}

void KeyShortcuts::watch(QQuickWindow *window)
{
    // Leaves the old window first, so that one window at a time drives the shortcuts; passing null
    // just stops the watching.
    if (m_window)
        m_window->contentItem()->removeEventFilter(this);
    m_window = window;
    // Keys a focused item leaves go up its parents to the content item.
    if (m_window)
        m_window->contentItem()->installEventFilter(this);
}

QVariantList KeyShortcuts::helpRows() const
{
    QVariantList rows;
    for (const HelpRow &row : kHelpRows) {
        rows.append(QVariantMap{{QStringLiteral("keys"), tr(row.keys)}, {QStringLiteral("action"), tr(row.action)}});
    }
    return rows;
}

bool KeyShortcuts::isEditingText(const QQuickItem *item)
{
    // A read-only field does not count as editing, so the shortcuts still work while it has the
    // focus.
    if (!item || !(item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")))
        return false;
    return !item->property("readOnly").toBool();
}

bool KeyShortcuts::keptByFocusedControl(const QQuickItem *focused, int key)
{
    // Letters and media keys end here, so M mutes even while a list has the focus, whereas Up
    // stays with the list.
    if (!isNavigationKey(key))
        return false;
    // Keys a control leaves go on to its parents: an entry's button in a list counts as the list.
    for (const QQuickItem *item = focused; item; item = item->parentItem()) {
        if (movesWithKeys(item))
            return true;
    }
    return false;
}

bool KeyShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_window || watched != m_window->contentItem())
        return false;
    // Tested before the key is looked at, so in a text field even the media keys and Ctrl+F are
    // left alone.
    if (isEditingText(m_window->activeFocusItem()))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (keptByFocusedControl(m_window->activeFocusItem(), key->key()))
        return false;
    if (!keyPressed(key->key(), key->modifiers(), key->text()))
        return false;
    key->accept();
    return true;
}

bool KeyShortcuts::keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    using P = PlayerController;
    // Shift is part of some keys (?) and of none of the shortcuts' meanings.
    const Qt::KeyboardModifiers mods = modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // An exact match once Shift and the keypad flag are gone: Ctrl+Shift+F still searches, but
    // Ctrl+Alt+F fails here and is turned away by the next modifier test.
    if (mods == Qt::ControlModifier) {
        if (key == Qt::Key_L) {
            m_shell->show(ScreenTable::Library);
            return true;
        }
        if (key == Qt::Key_F) {
            searchShownList();
            return true;
        }
        return false;
    }
    if (mods != Qt::NoModifier)
        return false;
    // The text is tested as well because a keyboard layout may report "?" under another key code.
    if (key == Qt::Key_F1 || key == Qt::Key_Question || text == QLatin1String("?")) {
        emit helpRequested();
        return true;
    }
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_MediaTogglePlayPause:
        m_player->transport(P::Play);
        return true;
    case Qt::Key_Left:
        m_player->transport(P::StepBackward);
        return true;
    case Qt::Key_Right:
        m_player->transport(P::StepForward);
        return true;
    case Qt::Key_Up:
    case Qt::Key_VolumeUp:
        m_player->transport(P::VolumeUp);
        return true;
    case Qt::Key_Down:
    case Qt::Key_VolumeDown:
        m_player->transport(P::VolumeDown);
        return true;
    case Qt::Key_M:
    case Qt::Key_VolumeMute:
        m_player->transport(P::Mute);
        return true;
    case Qt::Key_N:
    case Qt::Key_MediaNext:
        m_player->transport(P::Next);
        return true;
    case Qt::Key_P:
    case Qt::Key_MediaPrevious:
        m_player->transport(P::Previous);
        return true;
    case Qt::Key_MediaStop:
        m_player->transport(P::Stop);
        return true;
    // The player's one play command toggles: a play or a pause key sends it only when it
    // moves the player that way.
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaPause:
        // Sends the toggle when both sides agree: playing with the pause key is true == true, not
        // playing with the play key is false == false. The play key while playing is false for the
        // pair, so nothing is sent, yet the press is still consumed.
        if ((m_state->playState() == QLatin1String("play")) == (key == Qt::Key_MediaPause))
            m_player->transport(P::Play);
        return true;
    default:
        return false;
    }
}

void KeyShortcuts::searchShownList()
{
    // The browser's search box is opened by its search icon; other lists show theirs.
    if (m_shell->selectedMenuIndex() == ScreenTable::LibraryDetail && m_library)
        m_library->setSearchShown(true);
    // Once the box is built.
    QTimer::singleShot(0, this, [this] {
        // The window may be gone by the time the timer fires; the shortcuts object itself cannot
        // be, since as the timer's context its end cancels the call.
        if (!m_window)
            return;
        // Takes the first match in child order, parents before their children; with none, the
        // focus stays where it is.
        if (QQuickItem *field = searchField(m_window->contentItem(), false))
            field->forceActiveFocus(Qt::ShortcutFocusReason);
    });
}

} // namespace tuneloft

#include "moc_KeyShortcuts.cpp"
