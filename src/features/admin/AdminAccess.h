#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Whether the connected player accepted the admin key (its "chkadmin" answer). Lives only as
// long as the connection: never stored.
class AdminAccess : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(AdminAccess)

    Q_PROPERTY(bool granted READ granted WRITE setGranted NOTIFY grantedChanged)

public:
    explicit AdminAccess(QObject *parent);

    bool granted() const { return m_granted; }
    void setGranted(bool granted);

signals:
    void grantedChanged();

private:
    bool m_granted = false;
};

} // namespace tuneloft
