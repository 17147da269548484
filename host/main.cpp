#include "DBusWakeLock.h"

#include "app/Application.h"
#include "core/Platform.h"

#include <QGuiApplication>

// The host: the application object, package information and the native pieces; the
// library does everything else.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("tuneloft"));
    QGuiApplication::setApplicationName(QStringLiteral("tuneloft-remote"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("tuneloft remote"));
    QGuiApplication::setApplicationVersion(QStringLiteral("2.8.0"));
    QGuiApplication::setQuitOnLastWindowClosed(true);

    tuneloft::host::DBusWakeLock wakeLock;
    tuneloft::setPlatformServices({[&wakeLock](bool on) { wakeLock.set(on); }});

    return tuneloft::runApplication(app);
}
