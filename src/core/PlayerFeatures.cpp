/*
 * Keeps what the player permits and signals only real changes, so a repeated answer does not
 * disturb bindings.
 */
#include "core/PlayerFeatures.h"

#include "models/VariantCompare.h"

namespace tuneloft {

PlayerFeatures::PlayerFeatures(QObject *parent)
    : QObject(parent)
{
}

bool PlayerFeatures::featureOn(const QVariantMap &features, const QString &key)
{
    const QVariant v = features.value(key);
    return v.typeId() == QMetaType::Bool && v.toBool();
}

bool PlayerFeatures::localPlayAllowedIn(const QVariantMap &features)
{
    return featureOn(features, QStringLiteral("ar"));
}

void PlayerFeatures::setFeatureMap(const QVariantMap &features)
{
    if (sameVariants(features, m_featureMap))
        return;
    // Derived from the map, so it must be read before the map is replaced. Adding another key
    // while "ar" stays true emits featureMapChanged alone.
    const bool localBefore = localPlayAllowed();
    m_featureMap = features;
    emit featureMapChanged();
    if (localPlayAllowed() != localBefore)
        emit localPlayAllowedChanged();
}

void PlayerFeatures::setAdmin(bool admin)
{
    if (admin == m_admin)
        return;
    m_admin = admin;
    emit adminChanged();
}

} // namespace tuneloft

#include "moc_PlayerFeatures.cpp"
