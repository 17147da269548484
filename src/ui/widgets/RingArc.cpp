/*
 * Draws a progress ring from four properties. Each setter ignores an unchanged value, otherwise
 * stores it, signals and asks for a repaint where the look changes; paint then draws the track
 * first and the arc over it.
 */
#include "ui/widgets/RingArc.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace tuneloft {

RingArc::RingArc(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RingArc::setLineWidth(qreal width)
{
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = width;
    emit lineWidthChanged();
    update();
}

void RingArc::setFill(qreal fill)
{
    // NaN equals nothing, itself included, so it would count as a change every time and pass
    // through the clamp into paint.
    if (std::isnan(fill))
        fill = 0;
    if (qFuzzyCompare(fill, m_fill))
        return;
    // The picture changes only within 0..1: a position beyond the end repaints nothing.
    const bool looksSame = std::clamp(fill, 0.0, 1.0) == std::clamp(m_fill, 0.0, 1.0);
    m_fill = fill;
    emit fillChanged();
    if (!looksSame)
        update();
}

void RingArc::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void RingArc::setTrackColor(const QColor &color)
{
    if (color == m_trackColor)
        return;
    m_trackColor = color;
    emit trackColorChanged();
    update();
}

void RingArc::paint(QPainter *painter)
{
    const qreal side = std::min(width(), height());
    if (side <= 0 || m_lineWidth <= 0)
        return;
    // Capped at half the side, where the ring's hole closes.
    const qreal stroke = std::min(m_lineWidth, side / 2);
    const QRectF box((width() - side) / 2 + stroke / 2, (height() - side) / 2 + stroke / 2, side - stroke,
                     side - stroke);
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->setBrush(Qt::NoBrush);
    if (m_trackColor.alpha() > 0) {
        painter->setPen(QPen(m_trackColor, stroke));
        painter->drawEllipse(box);
    }
    const qreal fill = std::clamp(m_fill, 0.0, 1.0);
    if (fill <= 0 || m_color.alpha() == 0)
        return;
    // Flat caps end the arc exactly at the fill; a quarter sweeps -1440 units, from the bottom to
    // nine o'clock.
    painter->setPen(QPen(m_color, stroke, Qt::SolidLine, Qt::FlatCap));
    // QPainter counts sixteenths of a degree, counter-clockwise from three o'clock: the bottom is
    // -90 degrees and a clockwise sweep is negative.
    if (fill >= 1)
        painter->drawEllipse(box);
    else
        painter->drawArc(box, -90 * 16, -int(std::lround(fill * 360 * 16)));
}

} // namespace tuneloft

#include "moc_RingArc.cpp"
