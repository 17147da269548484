#include "features/files/NetworkDriveController.h"

#include <QVariantList>

namespace tuneloft {

NetworkDriveController::NetworkDriveController(QObject *parent)
    : QObject(parent)
    , m_networkFiles{{QStringLiteral("root"), QString()}, {QStringLiteral("filelist"), QVariantList{}}}
{
}

void NetworkDriveController::setNetworkFiles(const QVariantMap &listing)
{
    m_networkFiles = listing;
    emit networkFilesChanged();
}

} // namespace tuneloft
