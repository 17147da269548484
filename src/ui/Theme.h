#pragma once

#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class AppSettings;

// Colours, sizes and pictures every screen shares, so that a look is written once. `primary` is
// the user's theme colour and follows the settings; everything else is fixed.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor primary READ primary NOTIFY primaryChanged)
    // The theme colour as the controls' accent and as text or icons on the dark page: raised in
    // lightness where the chosen shade is too dark to read there, so a dark pick stays legible.
    Q_PROPERTY(QColor accent READ accent NOTIFY primaryChanged)
    // Text and icons on a surface filled with the accent.
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY primaryChanged)

    // Colours
    Q_PROPERTY(QColor brand READ brand CONSTANT)
    Q_PROPERTY(QColor pageColor READ pageColor CONSTANT)
    Q_PROPERTY(QColor barShade READ barShade CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor mutedColor READ mutedColor CONSTANT)
    Q_PROPERTY(QColor dangerColor READ dangerColor CONSTANT)
    Q_PROPERTY(QColor headerColor READ headerColor CONSTANT)
    Q_PROPERTY(QColor cardColor READ cardColor CONSTANT)
    Q_PROPERTY(QColor snackBarColor READ snackBarColor CONSTANT)
    Q_PROPERTY(QColor surfaceColor READ surfaceColor CONSTANT)
    Q_PROPERTY(QColor scrimColor READ scrimColor CONSTANT)
    Q_PROPERTY(QColor panelShade READ panelShade CONSTANT)
    Q_PROPERTY(QColor ringTrackColor READ ringTrackColor CONSTANT)
    Q_PROPERTY(QColor dividerColor READ dividerColor CONSTANT)
    Q_PROPERTY(QColor hoverTint READ hoverTint CONSTANT)
    Q_PROPERTY(QColor raisedTint READ raisedTint CONSTANT)
    Q_PROPERTY(QColor focusTint READ focusTint CONSTANT)
    Q_PROPERTY(QColor pressTint READ pressTint CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor secondaryTextColor READ secondaryTextColor CONSTANT)
    Q_PROPERTY(QColor faintTextColor READ faintTextColor CONSTANT)
    Q_PROPERTY(QColor hintTextColor READ hintTextColor CONSTANT)
    Q_PROPERTY(QColor menuIconColor READ menuIconColor CONSTANT)
    Q_PROPERTY(QColor menuLabelColor READ menuLabelColor CONSTANT)
    Q_PROPERTY(QColor dialogScrimColor READ dialogScrimColor CONSTANT)
    Q_PROPERTY(QColor infoColor READ infoColor CONSTANT)
    Q_PROPERTY(QColor warningColor READ warningColor CONSTANT)
    Q_PROPERTY(QColor successColor READ successColor CONSTANT)
    Q_PROPERTY(QColor focusColor READ focusColor CONSTANT)
    Q_PROPERTY(QColor focusHaloColor READ focusHaloColor CONSTANT)
    Q_PROPERTY(int focusLineWidth READ focusLineWidth CONSTANT)
    Q_PROPERTY(int focusHaloWidth READ focusHaloWidth CONSTANT)
    Q_PROPERTY(qreal highlightOpacity READ highlightOpacity CONSTANT)
    Q_PROPERTY(qreal selectedOpacity READ selectedOpacity CONSTANT)

    // Sizes
    Q_PROPERTY(int barHeight READ barHeight CONSTANT)
    Q_PROPERTY(int toolBarHeight READ toolBarHeight CONSTANT)
    Q_PROPERTY(int miniBarHeight READ miniBarHeight CONSTANT)
    Q_PROPERTY(int themeBarHeight READ themeBarHeight CONSTANT)
    Q_PROPERTY(int edgeStripWidth READ edgeStripWidth CONSTANT)
    Q_PROPERTY(int toggleStripWidth READ toggleStripWidth CONSTANT)
    Q_PROPERTY(int menuCollapsedWidth READ menuCollapsedWidth CONSTANT)
    Q_PROPERTY(int menuExpandedWidth READ menuExpandedWidth CONSTANT)
    Q_PROPERTY(int menuRowWidth READ menuRowWidth CONSTANT)
    Q_PROPERTY(int menuExpandedMaxWidth READ menuExpandedMaxWidth CONSTANT)
    Q_PROPERTY(int menuRowHeight READ menuRowHeight CONSTANT)
    Q_PROPERTY(int spacingSmall READ spacingSmall CONSTANT)
    Q_PROPERTY(int spacing READ spacing CONSTANT)
    Q_PROPERTY(int spacingMedium READ spacingMedium CONSTANT)
    Q_PROPERTY(int spacingLarge READ spacingLarge CONSTANT)
    Q_PROPERTY(int radius READ radius CONSTANT)
    Q_PROPERTY(int iconSize READ iconSize CONSTANT)
    Q_PROPERTY(int stripIconSize READ stripIconSize CONSTANT)
    Q_PROPERTY(int menuIconSize READ menuIconSize CONSTANT)
    Q_PROPERTY(int largeIconSize READ largeIconSize CONSTANT)
    Q_PROPERTY(int transportIconSize READ transportIconSize CONSTANT)
    Q_PROPERTY(int titleFontSize READ titleFontSize CONSTANT)
    Q_PROPERTY(int captionFontSize READ captionFontSize CONSTANT)
    Q_PROPERTY(int touchTarget READ touchTarget CONSTANT)
    Q_PROPERTY(int formMaxWidth READ formMaxWidth CONSTANT)
    Q_PROPERTY(int sidePanelMinWidth READ sidePanelMinWidth CONSTANT)
    Q_PROPERTY(int keyboardPanelWidth READ keyboardPanelWidth CONSTANT)
    Q_PROPERTY(int contentMinWidth READ contentMinWidth CONSTANT)
    Q_PROPERTY(int poweredByLogoSize READ poweredByLogoSize CONSTANT)
    Q_PROPERTY(int fadeDuration READ fadeDuration CONSTANT)
    Q_PROPERTY(QString iconFont READ iconFont CONSTANT)
    Q_PROPERTY(QUrl logo READ logo CONSTANT)

public:
    using QObject::QObject;

    QColor primary() const;
    QColor accent() const { return readableAccent(primary()); }
    QColor onAccent() const { return textOn(accent()); }

    // The smallest contrast of text on a control (WCAG AA for body text).
    static constexpr double kTextContrast = 4.5;
    // c, lightened (same hue) until it reads at kTextContrast on every dark surface (the page,
    // the bars, cards and dialogs); a colour that already does is kept as it is.
    static QColor readableAccent(const QColor &c);
    // Black or white, whichever reads better on c.
    static QColor textOn(const QColor &c);

    static constexpr QRgb kBrand = 0xFF00BCD4;

    static QColor brand() { return QColor::fromRgba(kBrand); }
    // Behind the background picture where it does not cover.
    static QColor pageColor() { return QColor(0x1F, 0x1E, 0x1E); }
    // App bars over the background picture.
    static QColor barShade() { return QColor::fromRgbF(0, 0, 0, 0.35f); }
    // The dark end of the edge strips and the bars' glow, and the mini bar's body.
    static QColor shadow() { return QColor(Qt::black); }
    // Toggle arrows, the version text, rail dividers, the bars' glow. Light enough to read as text.
    static QColor mutedColor() { return QColor(0x8C, 0x8C, 0x8C); }
    // Power off, stop, muted: a red that stays readable on the dark page.
    static QColor dangerColor() { return QColor(0xFF, 0x52, 0x52); }
    // The header of a server's menu; dark enough for white text.
    static QColor headerColor() { return QColor(0x15, 0x65, 0xC0); }
    // The card behind a QR code: the code needs a white quiet zone.
    static QColor cardColor() { return QColor(Qt::white); }
    // Cards, menus, dialogs and notices: the lightest surface that text in the accent lies on.
    static QColor surfaceColor() { return QColor(0x32, 0x32, 0x32); }
    static QColor snackBarColor() { return surfaceColor(); }
    // Darkens the camera picture around the scan window.
    static QColor scrimColor() { return QColor::fromRgbF(0, 0, 0, 0.5f); }
    // Boxes of text over the background picture.
    static QColor panelShade() { return QColor::fromRgbF(0, 0, 0, 0.4f); }
    static QColor ringTrackColor() { return QColor::fromRgbF(0, 0, 0, 0.54f); }
    static QColor dividerColor() { return QColor::fromRgbF(1, 1, 1, 0.15f); }
    // Light tints laid over a control: hovered, raised, focused (strips), pressed.
    static QColor hoverTint() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QColor raisedTint() { return QColor::fromRgbF(1, 1, 1, 0.10f); }
    static QColor focusTint() { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    static QColor pressTint() { return QColor::fromRgbF(1, 1, 1, 0.16f); }
    static QColor textColor() { return QColor(Qt::white); }
    static QColor secondaryTextColor() { return QColor(0xBD, 0xBD, 0xBD); }
    static QColor faintTextColor() { return QColor::fromRgbF(1, 1, 1, 0.54f); }
    static QColor hintTextColor() { return QColor::fromRgbF(1, 1, 1, 0.6f); }
    // Menu rows that are not highlighted.
    static QColor menuIconColor() { return QColor(0xAD, 0xAA, 0xAA); }
    static QColor menuLabelColor() { return QColor(0xB9, 0xB3, 0xB3); }
    // Behind a modal dialog: dark, so the page reads as set aside rather than disabled.
    static QColor dialogScrimColor() { return QColor::fromRgbF(0, 0, 0, 0.6f); }
    // The video player's accents and its notices: added (blue), slow or queued (orange), playing (green).
    static QColor infoColor() { return QColor(0x21, 0x96, 0xF3); }
    static QColor warningColor() { return QColor(0xFF, 0x98, 0x00); }
    static QColor successColor() { return QColor(0x43, 0xA0, 0x47); }
    // The keyboard focus mark: a light line with a dark line on each side, whatever the theme
    // colour, so it never looks like a lit control and reads on light and dark surfaces alike.
    static QColor focusColor() { return QColor(Qt::white); }
    static QColor focusHaloColor() { return QColor(Qt::black); }
    static int focusLineWidth() { return 2; }
    static int focusHaloWidth() { return 1; }
    // The theme colour under a highlighted menu row and a selected list row.
    static qreal highlightOpacity() { return 0.1; }
    static qreal selectedOpacity() { return 0.18; }

    // The bottom control bar and the server list's app bar; the toggle strips stop above it.
    static int barHeight() { return 60; }
    // The other screens' app bars.
    static int toolBarHeight() { return 56; }
    static int miniBarHeight() { return 64; }
    // The thin bar in the theme colour above the wide layouts.
    static int themeBarHeight() { return 10; }
    static int edgeStripWidth() { return 10; }
    static int toggleStripWidth() { return 15; }
    static int menuCollapsedWidth() { return 54; }
    static int menuExpandedWidth() { return 160; }
    static int menuRowWidth() { return 150; }
    // The expanded menu grows with its longest label up to here; a longer one is elided.
    static int menuExpandedMaxWidth() { return 240; }
    static int menuRowHeight() { return 42; }
    static int spacingSmall() { return 4; }
    static int spacing() { return 8; }
    static int spacingMedium() { return 12; }
    static int spacingLarge() { return 16; }
    static int radius() { return 6; }
    static int iconSize() { return 24; }
    static int stripIconSize() { return 15; }
    static int menuIconSize() { return 20; }
    static int largeIconSize() { return 30; }
    static int transportIconSize() { return 32; }
    static int titleFontSize() { return 16; }
    // The small labels under icons.
    static int captionFontSize() { return 10; }
    // The smallest box a finger can hit reliably.
    static int touchTarget() { return 40; }
    // The side playlist never gets narrower than this: below it its titles are cut to a word.
    static int sidePanelMinWidth() { return 300; }
    // The keyboard panel beside the library browser and the artist filter.
    static int keyboardPanelWidth() { return 310; }
    // What the browser keeps beside the keyboard panel for its rows; with less, the panel and
    // the side playlist do not open together.
    static int contentMinWidth() { return 300; }
    // Forms stay readable on a wide window instead of stretching across it.
    static int formMaxWidth() { return 600; }
    static int poweredByLogoSize() { return 24; }
    // Route changes.
    static int fadeDuration() { return 250; }
    static QString iconFont() { return QStringLiteral("Material Icons"); }
    static QUrl logo() { return QUrl(QStringLiteral("qrc:/assets/images/logo.png")); }

    // The background picture for a width: portrait on a phone width, landscape otherwise.
    Q_INVOKABLE QUrl background(double width) const;
    // c with its alpha replaced, for tints of the theme colour.
    Q_INVOKABLE QColor withAlpha(const QColor &c, double alpha) const;

    // The contrast ratio (1..21) of a text colour over a background, each translucent colour laid
    // over what is below it: the background over pageColor, the text over the background.
    static double contrastRatio(const QColor &text, const QColor &background);
    Q_INVOKABLE double contrastOf(const QColor &text, const QColor &background) const
    {
        return contrastRatio(text, background);
    }

signals:
    void primaryChanged();

private:
    void follow(AppSettings *settings) const;
    void updatePrimary();

    // Looked up at the first read: the theme may be made before the store is registered.
    mutable QPointer<AppSettings> m_settings;
    mutable QMetaObject::Connection m_connection;
    mutable QColor m_primary = brand();
};

} // namespace tuneloft
