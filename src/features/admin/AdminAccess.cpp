/*
 * Passes the admin flag through to PlayerFeatures and keeps no copy, so reads, writes and the
 * change signal all rest on that one object.
 */
#include "features/admin/AdminAccess.h"

#include "core/PlayerFeatures.h"

namespace tuneloft {

AdminAccess::AdminAccess(PlayerFeatures *features, QObject *parent)
    : QObject(parent)
    , m_features(features ? features : new PlayerFeatures(this))
{
    connect(m_features, &PlayerFeatures::adminChanged, this, &AdminAccess::grantedChanged);
}

bool AdminAccess::granted() const
{
    return m_features->admin();
}

void AdminAccess::setGranted(bool granted)
{
    m_features->setAdmin(granted);
}

} // namespace tuneloft

#include "moc_AdminAccess.cpp"
