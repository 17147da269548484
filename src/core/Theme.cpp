/*
 * Hands out the app's primary colour, its background picture and tinted colours; the primary
 * colour follows the stored settings from the first read of primary() once a storage is
 * registered.
 */
#include "core/Theme.h"

#include "controllers/MyStorageController.h"
#include "core/Registry.h"
#include "helper/Responsive.h"

namespace tuneloft {

QColor Theme::primary() const
{
    // Until a storage is registered, each call looks again and returns m_primary as it stands.
    if (!m_storage && Registry::instance().isRegistered<MyStorageController>()) {
        if (auto *storage = Registry::instance().find<MyStorageController>())
            follow(storage);
    }
    return m_primary;
}

void Theme::follow(MyStorageController *storage) const
{
    // Drops the earlier connection first, so that following a second storage does not leave
    // updatePrimary() called by both.
    QObject::disconnect(m_connection);
    m_storage = storage;
    m_primary = storage->settings().themeColor();
    // Every settings write notifies; the theme's dependants hear of it only when the colour moved.
    m_connection = connect(storage, &MyStorageController::settingsChanged, this, &Theme::updatePrimary);
}

void Theme::updatePrimary()
{
    if (!m_storage)
        return;
    const QColor colour = m_storage->settings().themeColor();
    if (colour == m_primary)
        return;
    m_primary = colour;
    emit primaryChanged();
}

QUrl Theme::background(double width) const
{
    return QUrl(Responsive::mobile(width) ? QStringLiteral("qrc:/assets/images/bgp.jpg")
                                          : QStringLiteral("qrc:/assets/images/bgl.jpg"));
}

QColor Theme::withAlpha(const QColor &c, double alpha) const
{
    QColor tinted = c;
    tinted.setAlphaF(float(alpha));
    return tinted;
}

} // namespace tuneloft
