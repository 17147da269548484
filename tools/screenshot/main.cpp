// tuneloft_screenshot WIDTH HEIGHT OUT.png [WAIT_MS [SCREEN]] — the remote's window as a picture,
// optionally after showing a screen by its index (as the menu would).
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
