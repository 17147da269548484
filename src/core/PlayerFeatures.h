#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// What the connected player lets this remote do: its feature map (its "gas" answer) and
// whether it accepted the admin key (its "chkadmin" answer). Both live only as long as the
// connection. The shell and the features ask this one object; none reads another feature for it.
class PlayerFeatures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(PlayerFeatures)

    Q_PROPERTY(QVariantMap featureMap READ featureMap NOTIFY featureMapChanged)
    Q_PROPERTY(bool admin READ admin NOTIFY adminChanged)
    // Whether a file or stream may be played on this device (the map's "ar" switch).
    Q_PROPERTY(bool localPlayAllowed READ localPlayAllowed NOTIFY localPlayAllowedChanged)

public:
    explicit PlayerFeatures(QObject *parent);

    QVariantMap featureMap() const { return m_featureMap; }
    void setFeatureMap(const QVariantMap &features);
    // A switch of the map is on only for the boolean true: "true", 1 or a missing key keep it off.
    Q_INVOKABLE bool feature(const QString &key) const { return featureOn(m_featureMap, key); }
    static bool featureOn(const QVariantMap &features, const QString &key);

    bool admin() const { return m_admin; }
    void setAdmin(bool admin);

    bool localPlayAllowed() const { return localPlayAllowedIn(m_featureMap); }
    // The same rule for a map a binding holds.
    static bool localPlayAllowedIn(const QVariantMap &features);

signals:
    void featureMapChanged();
    void adminChanged();
    void localPlayAllowedChanged();

private:
    QVariantMap m_featureMap;
    bool m_admin = false;
};

} // namespace tuneloft
