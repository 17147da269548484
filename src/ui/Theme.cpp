#include "ui/Theme.h"

#include "core/Registry.h"
#include "storage/AppSettings.h"
#include "ui/Responsive.h"

#include <algorithm>
#include <cmath>

namespace tuneloft {

QColor Theme::primary() const
{
    if (!m_settings && Registry::instance().isRegistered<AppSettings>()) {
        if (auto *settings = Registry::instance().find<AppSettings>())
            follow(settings);
    }
    return m_primary;
}

void Theme::follow(AppSettings *settings) const
{
    QObject::disconnect(m_connection);
    m_settings = settings;
    m_primary = settings->settings().themeColor();
    // Every settings write notifies; the theme's dependants hear of it only when the colour moved.
    m_connection = connect(settings, &AppSettings::settingsChanged, this, &Theme::updatePrimary);
}

void Theme::updatePrimary()
{
    if (!m_settings)
        return;
    const QColor colour = m_settings->settings().themeColor();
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

namespace {

QColor over(const QColor &top, const QColor &below)
{
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return t * a + b * (1.0 - a); };
    return QColor::fromRgbF(float(mix(top.redF(), below.redF())), float(mix(top.greenF(), below.greenF())),
                            float(mix(top.blueF(), below.blueF())));
}

double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double Theme::contrastRatio(const QColor &text, const QColor &background)
{
    const QColor back = over(background, pageColor());
    const double a = luminance(over(text, back));
    const double b = luminance(back);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace tuneloft
