#include "DBusWakeLock.h"

#include "app/Application.h"
#include "app/EmbeddedWeb.h"
#include "core/AppInfo.h"
#include "core/Platform.h"

#include <QGuiApplication>

// The host: the application object, package information and the native pieces; the
// library does everything else.
int main(int argc, char *argv[])
{
    tuneloft::prepareEmbeddedWeb();
    QGuiApplication app(argc, argv);
    tuneloft::AppInfo::applyPackageInformation();
    QGuiApplication::setQuitOnLastWindowClosed(true);

    tuneloft::host::DBusWakeLock wakeLock;
    tuneloft::setPlatformServices({[&wakeLock](bool on) { wakeLock.set(on); }});

    return tuneloft::runApplication(app);
}
