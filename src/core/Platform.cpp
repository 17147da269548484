/*
 * Answers from Qt's application globals and forwards wake lock changes to a function supplied by
 * the host.
 */
#include "core/Platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStandardPaths>

namespace tuneloft {

namespace {
PlatformServices &services()
{
    // Built at the first call, so the host can register before a Platform object exists.
    static PlatformServices s;
    return s;
}
} // namespace

void setPlatformServices(PlatformServices s)
{
    services() = std::move(s);
}

QString Platform::appName() const
{
    return QCoreApplication::applicationName();
}

QString Platform::appVersion() const
{
    return QCoreApplication::applicationVersion();
}

QString Platform::documentsDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Platform::dataDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool Platform::openUrl(const QUrl &url) const
{
    return QDesktopServices::openUrl(url);
}

void Platform::setWakeLock(bool on)
{
    if (on == m_wakeLock)
        return;
    m_wakeLock = on;
    // Without a host function the flag still changes and the signal still fires: wakeLock is what
    // was requested, not what the device does.
    if (services().setWakeLock)
        services().setWakeLock(on);
    emit wakeLockChanged();
}

} // namespace tuneloft

#include "moc_Platform.cpp"
