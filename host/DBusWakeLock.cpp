/*
 * Asks the desktop's screen saver service over the session bus to hold off, keeps the cookie it
 * answers with, and gives that cookie back on release or destruction.
 */
#include "DBusWakeLock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace tuneloft::host {

namespace {
constexpr const char *kService = "org.freedesktop.ScreenSaver";
constexpr const char *kPath = "/org/freedesktop/ScreenSaver";
} // namespace

DBusWakeLock::~DBusWakeLock()
{
    set(false);
}

void DBusWakeLock::set(bool keepAwake)
{
    // A repeated request ends here, so a second Inhibit cannot overwrite the cookie that the first
    // still needs for its UnInhibit.
    if (keepAwake == m_held)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusInterface saver(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kService), bus);
    if (!saver.isValid())
        return;
    if (keepAwake) {
        QDBusReply<quint32> reply = saver.call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(),
                                               QStringLiteral("Playing video"));
        // An error reply leaves m_held false, so the next set(true) asks again.
        if (reply.isValid()) {
            m_cookie = reply.value();
            m_held = true;
        }
    } else {
        saver.call(QStringLiteral("UnInhibit"), m_cookie);
        m_held = false;
    }
}

} // namespace tuneloft::host
