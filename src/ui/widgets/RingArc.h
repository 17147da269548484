#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// A ring of lineWidth inside the item's box: the whole circle in trackColor, and over it an arc
// in color from the bottom, clockwise, for fill (0..1) of the turn. Painted smooth by itself, so
// it needs neither a multisampled layer nor a multisampled window, and a new fill repaints once.
class RingArc : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(qreal fill READ fill WRITE setFill NOTIFY fillChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged)

public:
    explicit RingArc(QQuickItem *parent = nullptr);

    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    qreal fill() const { return m_fill; }
    void setFill(qreal fill);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void lineWidthChanged();
    void fillChanged();
    void colorChanged();
    void trackColorChanged();

private:
    qreal m_lineWidth = 8;
    qreal m_fill = 0;
    QColor m_color = Qt::white;
    QColor m_trackColor = Qt::transparent;
};

} // namespace tuneloft
