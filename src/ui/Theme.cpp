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

QColor Theme::readableAccent(const QColor &c)
{
    QColor out = c.toRgb();
    out.setAlphaF(1.0f);
    // surfaceColor is the lightest of them, so reading there is reading everywhere. Lightness
    // in small steps keeps the hue; white is the end of the road and always reads.
    for (int step = 0; step < 100 && contrastRatio(out, surfaceColor()) < kTextContrast; ++step) {
        const QColor hsl = out.toHsl();
        const float l = std::min(1.0f, hsl.lightnessF() + 0.02f);
        // A grey has no hue (-1); any hue at no saturation is the same grey.
        out = QColor::fromHslF(std::max(0.0f, hsl.hslHueF()), hsl.hslSaturationF(), l).toRgb();
    }
    return out;
}

QColor Theme::textOn(const QColor &c)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, c) >= contrastRatio(white, c) ? black : white;
}

double Theme::contrastRatio(const QColor &text, const QColor &background)
{
    const QColor back = over(background, pageColor());
    const double a = luminance(over(text, back));
    const double b = luminance(back);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace tuneloft

#include "moc_Theme.cpp"
