#include "DBusWakeLock.h"

#include "app/Application.h"
#include "app/EmbeddedWeb.h"
#include "core/AppInfo.h"
#include "core/Platform.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopSession.h"
#include "desktop/InstanceChannel.h"
#include "desktop/MprisService.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>

// The host: the command line, the application object, package information and the native
// pieces; the library does everything else.
int main(int argc, char *argv[])
{
    // Read before the application object, which needs a display: --help and --version do not.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    tuneloft::CommandLine command = tuneloft::CommandLine::parse(arguments);
    if (command.outcome == tuneloft::CommandLine::Exit) {
        std::fputs(qPrintable(command.out), stdout);
        std::fputs(qPrintable(command.err), stderr);
        return command.exitCode;
    }

    // The names place the store; an unknown --connect name is told without a display too.
    tuneloft::AppInfo::applyPackageInformation();
    if (!command.launch.connectName.isEmpty()) {
        const QString store = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (const auto refused = tuneloft::DesktopSession::refuseConnectName(store, command.launch.connectName)) {
            std::fprintf(stderr, "%s\n", qPrintable(*refused));
            return 1;
        }
    }

    tuneloft::prepareEmbeddedWeb();
    QGuiApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(tuneloft::MprisService::desktopEntry());
    QGuiApplication::setQuitOnLastWindowClosed(true);

    // A remote already running on the same data takes the request and raises its window.
    command.launch.singleInstance = true;
    if (const auto reply = tuneloft::InstanceChannel::handOver(command.launch)) {
        if (!reply->message.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(reply->message));
        return reply->exitCode;
    }

    tuneloft::host::DBusWakeLock wakeLock;
    tuneloft::setPlatformServices({[&wakeLock](bool on) { wakeLock.set(on); }});

    return tuneloft::runApplication(app, command.launch);
}
