/*
 * Gives Qt the program's names and version. Call applyPackageInformation before asking
 * QStandardPaths for an application data folder, because that path is built from the names.
 */
#include "core/AppInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace tuneloft {

QString AppInfo::version()
{
    return QStringLiteral(TUNELOFT_VERSION);
}

void AppInfo::applyPackageInformation()
{
    QCoreApplication::setOrganizationName(QStringLiteral("tuneloft"));
    QCoreApplication::setApplicationName(QStringLiteral("tuneloft-remote"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("tuneloft remote"));
    QCoreApplication::setApplicationVersion(version());
}

} // namespace tuneloft

#include "moc_AppInfo.cpp"
