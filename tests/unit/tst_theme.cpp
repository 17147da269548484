// The theme: the user's colour as seen by C++ and QML, and the background picture by width.
#include "core/Registry.h"
#include "storage/AppSettings.h"
#include "ui/Theme.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>
#include <utility>

using namespace tuneloft;

class TestTheme : public QObject
{
    Q_OBJECT

    AppSettings *registerSettings()
    {
        auto *settings = new AppSettings(nullptr);
        m_registry->put(settings);
        return settings;
    }

    static void setColour(AppSettings *settings, quint32 argb)
    {
        Settings s = settings->settings();
        s.primarythemecolor = argb;
        settings->setSettings(s);
    }

    // c laid over the panel shade, as one opaque colour.
    static QColor overPanel(const QColor &c)
    {
        const QColor panel = Theme::panelShade();
        const QColor page = Theme::pageColor();
        auto mix = [](const QColor &top, const QColor &below) {
            const double a = top.alphaF();
            return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)),
                                    float(top.greenF() * a + below.greenF() * (1 - a)),
                                    float(top.blueF() * a + below.blueF() * (1 - a)));
        };
        return mix(c, mix(panel, page));
    }

private slots:
    void init()
    {
        m_registry = std::make_unique<Registry>();
        Registry::setInstance(m_registry.get());
    }
    void cleanup()
    {
        m_registry.reset();
        Registry::setInstance(nullptr);
    }

    // primary follows the stored colour and notifies only when the colour itself changes,
    // not on every settings write.
    void primaryFollowsTheSettings()
    {
        AppSettings *settings = registerSettings();
        Theme theme;
        QSignalSpy changed(&theme, &Theme::primaryChanged);
        QCOMPARE(theme.primary(), QColor(0x00, 0xBC, 0xD4)); // the settings' default is the brand cyan
        QCOMPARE(theme.primary(), Theme::brand());

        setColour(settings, 0xFFFF5722);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(theme.primary(), QColor(0xFF, 0x57, 0x22));

        Settings s = settings->settings();
        s.sorting = s.sorting == QStringLiteral("ZA") ? QStringLiteral("AZ") : QStringLiteral("ZA");
        settings->setSettings(s);
        emit settings->settingsChanged();
        QCOMPARE(changed.count(), 1);

        setColour(settings, 0xFF00BCD4);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(theme.primary(), Theme::brand());
    }

    // A theme made before the store is registered shows the brand colour and follows the store
    // from the first read after it appears.
    void primaryFindsALateStore()
    {
        Theme theme;
        QCOMPARE(theme.primary(), Theme::brand());
        AppSettings *settings = registerSettings();
        setColour(settings, 0xFF4CAF50);
        QCOMPARE(theme.primary(), QColor(0x4C, 0xAF, 0x50));
        QSignalSpy changed(&theme, &Theme::primaryChanged);
        setColour(settings, 0xFF9C27B0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(theme.primary(), QColor(0x9C, 0x27, 0xB0));
    }

    // A QML binding to Theme.primary sees a colour chosen after the binding was made.
    void qmlBindingFollowsTheColour()
    {
        AppSettings *settings = registerSettings();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tuneloft\n"
                          "QtObject { property color c: Theme.primary; property int bar: Theme.barHeight }",
                          QUrl());
        std::unique_ptr<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("c").value<QColor>(), Theme::brand());
        QCOMPARE(obj->property("bar").toInt(), 60);
        setColour(settings, 0xFFE91E63);
        QCOMPARE(obj->property("c").value<QColor>(), QColor(0xE9, 0x1E, 0x63));
    }

    void backgroundByWidth_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("picture");
        const QString portrait = QStringLiteral("qrc:/assets/images/bgp.jpg");
        const QString landscape = QStringLiteral("qrc:/assets/images/bgl.jpg");
        QTest::newRow("zero") << 0.0 << portrait;
        QTest::newRow("phone") << 400.0 << portrait;
        QTest::newRow("just under tablet") << 649.5 << portrait;
        QTest::newRow("tablet") << 650.0 << landscape;
        QTest::newRow("desktop") << 1400.0 << landscape;
    }
    void backgroundByWidth()
    {
        QFETCH(double, width);
        QFETCH(QString, picture);
        const QUrl url = Theme().background(width);
        QCOMPARE(url.toString(), picture);
        QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(picture));
    }

    // The ratio itself, on pairs with known answers; translucent colours are laid over what is below.
    void contrastRatioOfKnownPairs_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("black on white, either way round") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
        QTest::newRow("white on amber is unreadable") << QColor(Qt::white) << QColor(0xFF, 0xC1, 0x07) << 1.63;
        QTest::newRow("invisible text") << QColor::fromRgbF(1, 1, 1, 0) << QColor(Qt::black) << 1.0;
        // A clear background shows the page colour through it.
        QTest::newRow("clear background is the page")
            << QColor(Qt::white) << QColor::fromRgbF(1, 1, 1, 0) << Theme::contrastRatio(Qt::white, Theme::pageColor());
    }
    void contrastRatioOfKnownPairs()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(Theme::contrastRatio(text, background) - ratio) < 0.01,
                 qPrintable(QString::number(Theme::contrastRatio(text, background))));
    }

    // Every text colour the screens put on a background of the theme stays readable (4.5:1);
    // an icon that is not text needs 3:1.
    void textPairsAreReadable_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("minimum");
        const QColor page = Theme::pageColor();
        const QList<std::tuple<const char *, QColor, QColor>> icons = {
            {"menu icon on page", Theme::menuIconColor(), page},
            {"power icon on its raised box", Theme::dangerColor(), Theme::raisedTint()},
            {"toggle arrow on focused strip", Theme::mutedColor(), Theme::focusTint()},
        };
        for (const auto &[name, icon, background] : icons)
            QTest::newRow(name) << icon << background << 3.0;
        const QList<std::tuple<const char *, QColor, QColor>> pairs = {
            {"text on page", Theme::textColor(), page},
            {"text on bar", Theme::textColor(), Theme::barShade()},
            {"text on panel", Theme::textColor(), Theme::panelShade()},
            {"secondary text on page", Theme::secondaryTextColor(), page},
            {"faint text on page", Theme::faintTextColor(), page},
            {"hint text on page", Theme::hintTextColor(), page},
            {"menu label on page", Theme::menuLabelColor(), page},
            {"muted text on page", Theme::mutedColor(), page},
            {"brand on page", Theme::brand(), page},
            {"brand on bar", Theme::brand(), Theme::barShade()},
            {"danger on page", Theme::dangerColor(), page},
            {"snack bar text", Theme::textColor(), Theme::snackBarColor()},
            {"server menu header", Theme::textColor(), Theme::headerColor()},
            {"text on surface", Theme::textColor(), Theme::surfaceColor()},
            {"text over dialog scrim", Theme::textColor(), Theme::dialogScrimColor()},
        };
        for (const auto &[name, text, background] : pairs)
            QTest::newRow(name) << text << background << 4.5;
    }
    void textPairsAreReadable()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, minimum);
        const double ratio = Theme::contrastRatio(text, background);
        QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
    }

    // The accent follows whatever colour the user picks: every colour of the picker (each main
    // colour in each shade, as the style defines them) gives an accent that reads as text on
    // every dark surface, and a text colour that reads on the accent itself.
    void everyPickableColourGivesReadableAccentPairs_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls.Material\n"
                          "Item { function palette() { const out = []\n"
                          "  for (let m = Material.Red; m <= Material.BlueGrey; ++m)\n"
                          "    for (let s = Material.Shade50; s <= Material.Shade900; ++s)\n"
                          "      out.push(Material.color(m, s))\n"
                          "  return out } }",
                          QUrl());
        std::unique_ptr<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        QVariant result;
        QMetaObject::invokeMethod(obj.get(), "palette", Q_RETURN_ARG(QVariant, result));
        const QVariantList colours = result.toList();
        QCOMPARE(colours.size(), 19 * 10);
        const QList<std::pair<const char *, QColor>> surfaces = {
            {"page", Theme::pageColor()},          {"bar", Theme::barShade()},
            {"panel", Theme::panelShade()},        {"surface", Theme::surfaceColor()},
            {"snack bar", Theme::snackBarColor()},
        };
        for (const QVariant &v : colours) {
            const QColor picked = v.value<QColor>();
            const QColor accent = Theme::readableAccent(picked);
            const QByteArray name = picked.name().toLatin1();
            for (const auto &[surface, colour] : surfaces)
                QTest::addRow("%s: accent on %s", name.constData(), surface) << accent << colour;
            QTest::addRow("%s: text on accent", name.constData()) << Theme::textOn(accent) << accent;
            // A flying-text template card runs from the panel shade into the colour at 25 %.
            QColor tint = picked;
            tint.setAlphaF(0.25f);
            const QColor cardEnd = overPanel(tint);
            QTest::addRow("%s: grey text on template card", name.constData()) << Theme::secondaryTextColor() << cardEnd;
        }
    }
    void everyPickableColourGivesReadableAccentPairs()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        const double ratio = Theme::contrastRatio(text, background);
        QVERIFY2(ratio >= Theme::kTextContrast, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
    }

    // A colour that already reads is the accent as it is; a dark one keeps its hue and only
    // gets lighter. The accent and its text follow the chosen colour.
    void accentKeepsReadableColoursAndLiftsDarkOnes()
    {
        QCOMPARE(Theme::readableAccent(Theme::brand()), Theme::brand());
        const QColor navy(0x1A, 0x23, 0x7E);
        const QColor lifted = Theme::readableAccent(navy);
        QVERIFY(lifted.lightnessF() > navy.lightnessF());
        QVERIFY(qAbs(lifted.hslHueF() - navy.hslHueF()) < 0.01);
        // Black has no hue: it becomes a readable grey, not a colour.
        const QColor grey = Theme::readableAccent(QColor(Qt::black));
        QCOMPARE(grey.red(), grey.blue());
        QVERIFY(Theme::contrastRatio(grey, Theme::surfaceColor()) >= Theme::kTextContrast);

        AppSettings *settings = registerSettings();
        Theme theme;
        QCOMPARE(theme.accent(), Theme::brand());
        QCOMPARE(theme.onAccent(), QColor(Qt::black)); // white on cyan reads at 2.2:1
        QSignalSpy changed(&theme, &Theme::primaryChanged);
        setColour(settings, 0xFF1A237E);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(theme.primary(), navy);
        QCOMPARE(theme.accent(), lifted);
    }

private:
    std::unique_ptr<Registry> m_registry;
};

QTEST_MAIN(TestTheme)

#include "tst_theme.moc"
