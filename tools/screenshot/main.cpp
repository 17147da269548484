// tuneloft_screenshot WIDTH HEIGHT OUT.png [WAIT_MS [SCREEN [FOCUS]]] — the remote's window as a
// picture, optionally after showing a screen by its index (as the menu would) and giving the
// keyboard focus to the item of that object name (as Tab would, so its focus mark shows).
// Uses XDG_DATA_HOME like the remote, so a seeded data directory shows a connected state.
// TUNELOFT_PSEUDO_LANGUAGE=1 shows every text in a made-up longer language (PseudoLanguage.h);
// TUNELOFT_MENU_EXPANDED=1 opens the tablet menu.
#include "app/Application.h"
#include "app/EmbeddedWeb.h"
#include "core/AppInfo.h"
#include "core/Registry.h"
#include "shell/ShellController.h"

#include "PseudoLanguage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUT.png [WAIT_MS [SCREEN]]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tuneloft::prepareEmbeddedWeb(); // as the host does, before the application object
    QGuiApplication app(argc, argv);
    tuneloft::AppInfo::applyPackageInformation(); // the same store location as the remote
    const int width = QString::fromLocal8Bit(argv[1]).toInt();
    const int height = QString::fromLocal8Bit(argv[2]).toInt();
    const QString out = QString::fromLocal8Bit(argv[3]);
    const int wait = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 3000;
    const int screen = argc > 5 ? QString::fromLocal8Bit(argv[5]).toInt() : -1;
    const QString focus = argc > 6 ? QString::fromLocal8Bit(argv[6]) : QString();

    PseudoLanguage pseudo;
    if (qEnvironmentVariableIntValue("TUNELOFT_PSEUDO_LANGUAGE") == 1)
        QCoreApplication::installTranslator(&pseudo);

    QTimer::singleShot(200, [=] {
        for (QWindow *w : QGuiApplication::topLevelWindows())
            w->resize(width, height);
    });
    if (qEnvironmentVariableIntValue("TUNELOFT_MENU_EXPANDED") == 1) {
        QTimer::singleShot(wait / 2, [] {
            if (auto *shell = tuneloft::Registry::instance().find<tuneloft::ShellController>())
                shell->setMenuCollapsed(false);
        });
    }
    if (screen >= 0) {
        // A developer tool, not the app: it reaches the shell the way QML does.
        QTimer::singleShot(wait / 2, [=] {
            if (auto *shell = tuneloft::Registry::instance().find<tuneloft::ShellController>())
                shell->show(screen);
        });
    }
    if (!focus.isEmpty()) {
        QTimer::singleShot(wait * 3 / 4, [=] {
            for (QWindow *w : QGuiApplication::topLevelWindows()) {
                auto *qw = qobject_cast<QQuickWindow *>(w);
                if (!qw)
                    continue;
                // A key first: the focus mark shows while the keyboard is in use.
                QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
                QCoreApplication::sendEvent(qw, &shift);
                // The shown item of that name, popups included, by the visual tree.
                QList<QQuickItem *> todo{qw->contentItem()};
                QQuickItem *found = nullptr;
                while (!todo.isEmpty() && !found) {
                    QQuickItem *item = todo.takeFirst();
                    if (item->objectName() == focus && item->isVisible())
                        found = item;
                    todo += item->childItems();
                }
                if (found)
                    found->forceActiveFocus(Qt::TabFocusReason);
                else
                    std::fprintf(stderr, "no item named %s\n", qPrintable(focus));
            }
        });
    }
    QTimer::singleShot(wait, [=] {
        int code = 1;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (auto *qw = qobject_cast<QQuickWindow *>(w)) {
                code = qw->grabWindow().save(out) ? 0 : 1;
                break;
            }
        }
        QCoreApplication::exit(code);
    });
    return tuneloft::runApplication(app);
}
