#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class PlayerFeatures;

// Whether the connected player accepted the admin key (its "chkadmin" answer), as the admin
// screens name it; the flag itself is PlayerFeatures'. Lives only as long as the connection:
// never stored.
class AdminAccess : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(AdminAccess)

    Q_PROPERTY(bool granted READ granted WRITE setGranted NOTIFY grantedChanged)

public:
    AdminAccess(PlayerFeatures *features, QObject *parent);

    bool granted() const;
    void setGranted(bool granted);

signals:
    void grantedChanged();

private:
    PlayerFeatures *m_features;
};

} // namespace tuneloft
