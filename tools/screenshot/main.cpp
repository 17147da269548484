// tuneloft_screenshot WIDTH HEIGHT OUT.png [WAIT_MS] — the remote's window as a picture.
// Uses XDG_DATA_HOME like the remote, so a seeded data directory shows a connected state.
#include "app/Application.h"
#include "core/AppInfo.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUT.png [WAIT_MS]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tuneloft::AppInfo::applyPackageInformation(); // the same store location as the remote
    const int width = QString::fromLocal8Bit(argv[1]).toInt();
    const int height = QString::fromLocal8Bit(argv[2]).toInt();
    const QString out = QString::fromLocal8Bit(argv[3]);
    const int wait = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 3000;

    QTimer::singleShot(200, [=] {
        for (QWindow *w : QGuiApplication::topLevelWindows())
            w->resize(width, height);
    });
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
