#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The network-drive folder the player listed last; it survives a lost connection.
class NetworkDriveController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(NetworkDriveController)

    // As the player sends it: "root" text and "filelist", entries of name, type, ext, full_path.
    Q_PROPERTY(QVariantMap networkFiles READ networkFiles NOTIFY networkFilesChanged)

public:
    explicit NetworkDriveController(QObject *parent);

    QVariantMap networkFiles() const { return m_networkFiles; }
    void setNetworkFiles(const QVariantMap &listing);

signals:
    void networkFilesChanged();

private:
    QVariantMap m_networkFiles;
};

} // namespace tuneloft
