// The progress ring's arc: where it starts, which way it runs, what it leaves alone.
#include "ui/widgets/RingArc.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace tuneloft;

class TestRingArc : public QObject
{
    Q_OBJECT
private slots:
    void arcRunsClockwiseFromTheBottom_data()
    {
        QTest::addColumn<double>("fill");
        QTest::addColumn<bool>("track");
        // The angle only places the probe pixel; the ring itself gets the fill. A fill of 0.25
        // covers 0 to 90 degrees, so 45 lies on the arc, while 135 and 315 lie off it on either
        // side.
        QTest::addColumn<double>("degrees"); // clockwise from the bottom, as seen
        QTest::addColumn<QColor>("expected");
        const QColor none(0, 0, 0, 0);
        QTest::newRow("quarter: bottom-left is filled") << 0.25 << false << 45.0 << QColor(Qt::red);
        QTest::newRow("quarter: top-left is not") << 0.25 << false << 135.0 << none;
        QTest::newRow("quarter: bottom-right is not") << 0.25 << false << 315.0 << none;
        // Probing 10 degrees to each side of the top, 180, keeps the sample clear of the arc's
        // end, where a pixel could be partly covered.
        QTest::newRow("half: just before the top") << 0.5 << false << 170.0 << QColor(Qt::red);
        QTest::newRow("half: just after the top") << 0.5 << false << 190.0 << none;
        QTest::newRow("full circle") << 1.0 << false << 355.0 << QColor(Qt::red);
        QTest::newRow("beyond the end draws the full circle") << 1.7 << false << 270.0 << QColor(Qt::red);
        QTest::newRow("below zero draws no arc") << -0.3 << false << 10.0 << none;
        // A position over an unknown duration.
        QTest::newRow("not a number draws no arc") << std::nan("") << false << 10.0 << none;
        QTest::newRow("the track shows where the arc is not") << 0.25 << true << 135.0 << QColor(Qt::blue);
        QTest::newRow("the arc covers the track") << 0.25 << true << 45.0 << QColor(Qt::red);
    }
    void arcRunsClockwiseFromTheBottom()
    {
        QFETCH(double, fill);
        QFETCH(bool, track);
        QFETCH(double, degrees);
        QFETCH(QColor, expected);

        RingArc ring;
        ring.setSize(QSizeF(100, 100));
        ring.setLineWidth(10);
        ring.setColor(Qt::red);
        ring.setTrackColor(track ? QColor(Qt::blue) : QColor(Qt::transparent));
        ring.setFill(fill);
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so without this the "none" rows would compare
        // against garbage.
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter painter(&image);
            ring.paint(&painter);
        }
        // The middle of the stroke: 5 inside the outer radius of 50.
        const double a = degrees * M_PI / 180;
        // Image y grows downwards, so adding the cosine starts at the bottom and subtracting the
        // sine goes left first, which is clockwise. For 45 degrees both offsets are 31.8, which
        // gives pixel (18, 82).
        const QPoint probe(int(std::lround(50 - 45 * std::sin(a))), int(std::lround(50 + 45 * std::cos(a))));
        QCOMPARE(image.pixelColor(probe), expected);
        // Nothing is painted in the middle of the ring.
        QCOMPARE(image.pixelColor(50, 50).alpha(), 0);
    }
};

QTEST_MAIN(TestRingArc)
#include "tst_ringarc.moc"
