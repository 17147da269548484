#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;
class QQuickItem;

namespace tuneloft {

class LibraryDetailController;
class PlayerController;
class PlayerStateController;
class ShellController;

// The keyboard's shortcuts and media keys on the main window. A key counts only when no
// focused control took it (a focused button keeps Space, a slider its arrows) and no text
// field is being edited, and the keys a focused list, grid or slider moves with stay there.
// Each calls what its on-screen control calls.
class KeyShortcuts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(KeyShortcuts)
    // Maps of "keys" and "action", in the order the help shows them.
    Q_PROPERTY(QVariantList helpRows READ helpRows CONSTANT)

public:
    KeyShortcuts(PlayerController *player, PlayerStateController *state, ShellController *shell,
                 LibraryDetailController *library, QObject *parent);

    // Listens to the keys no item of the window took.
    Q_INVOKABLE void watch(QQuickWindow *window);
    QVariantList helpRows() const;

    // Acts on a key press; true when it was a shortcut.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString &text);
    static bool isEditingText(const QQuickItem *item);
    // Whether the key belongs to the focused list, grid or slider (or the one holding the
    // focused control), even where it has no use for it: then it is no shortcut.
    static bool keptByFocusedControl(const QQuickItem *focused, int key);

signals:
    void helpRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchShownList();

    PlayerController *m_player;
    PlayerStateController *m_state;
    ShellController *m_shell;
    LibraryDetailController *m_library;
    QPointer<QQuickWindow> m_window;
};

} // namespace tuneloft
