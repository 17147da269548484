#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// What the build knows about the program; the version comes from the CMake project.
class AppInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString version READ version CONSTANT)
public:
    using QObject::QObject;

    static QString version();

    // Organisation, application name and version: the store's location follows the names.
    static void applyPackageInformation();
};

} // namespace tuneloft
