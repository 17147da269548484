/*
 * Sorts a width into a class by two thresholds: the static tests hold the comparisons, and the
 * invokable methods and properties pass the same answers and limits to QML, so both sides share
 * one set of numbers.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Width classes of a logical width: phone below 650, tablet below 800, desktop from 800.
class Responsive : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int tabletWidth READ tabletWidth CONSTANT)
    Q_PROPERTY(int desktopWidth READ desktopWidth CONSTANT)
public:
    using QObject::QObject;

    static constexpr int kTabletWidth = 650;
    static constexpr int kDesktopWidth = 800;

    static constexpr bool mobile(double w) { return w < kTabletWidth; }
    // The lower limit belongs to the class and the upper one does not, so classes never overlap:
    // 650 and 799.5 are tablet, 800 is desktop.
    static constexpr bool tablet(double w) { return w >= kTabletWidth && w < kDesktopWidth; }
    static constexpr bool desktop(double w) { return w >= kDesktopWidth; }

    Q_INVOKABLE bool isMobile(double width) const { return mobile(width); }
    Q_INVOKABLE bool isTablet(double width) const { return tablet(width); }
    Q_INVOKABLE bool isDesktop(double width) const { return desktop(width); }
    // 0 phone, 1 tablet, 2 desktop.
    Q_INVOKABLE int widthClass(double width) const { return mobile(width) ? 0 : tablet(width) ? 1 : 2; }

    int tabletWidth() const { return kTabletWidth; }
    int desktopWidth() const { return kDesktopWidth; }
};

} // namespace tuneloft
