#include "features/admin/AdminAccess.h"

namespace tuneloft {

AdminAccess::AdminAccess(QObject *parent)
    : QObject(parent)
{
}

void AdminAccess::setGranted(bool granted)
{
    if (granted == m_granted)
        return;
    m_granted = granted;
    emit grantedChanged();
}

} // namespace tuneloft
