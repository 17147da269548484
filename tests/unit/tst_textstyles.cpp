// No QML text of the app is drawn raised, outlined or sunken: on this Qt a colour emoji drawn
// with such a style aborts the render thread, and any label may show the player's or the
// user's text. Legibility over a picture comes from a band or a scrim under the text.
#include <QRegularExpression>
#include <QTest>

#include "../common/QmlSourceLines.h"

namespace {

// One of the outline styles, however it is reached: bound ("style: Text.Raised"), chosen
// ("style: on ? Text.Normal : Text.Outline"), assigned in script, or through a type that
// derives from Text ("Label.Outline"). Text.Normal and font styles do not match.
const QRegularExpression kTextStyle(QStringLiteral(R"(\b[A-Z]\w*\.(Raised|Outline|Sunken)\b)"));

// The outline style a QML line asks for, or an empty string.
QString styleOf(const QString &line)
{
    QString code = line;
    const qsizetype comment = code.indexOf(QLatin1String("//"));
    if (comment >= 0)
        code.truncate(comment);
    const QRegularExpressionMatch m = kTextStyle.match(code);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

class TestTextStyles : public QObject
{
    Q_OBJECT

private slots:
    void scanner_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("style");
        QTest::newRow("raised") << "    style: Text.Raised"
                                << "Raised";
        QTest::newRow("outline inline") << "Text { text: t; style: Text.Outline; styleColor: \"black\" }"
                                        << "Outline";
        QTest::newRow("sunken, no space") << "style:Text.Sunken"
                                          << "Sunken";
        QTest::newRow("assigned in script") << "label.style = Text.Raised"
                                            << "Raised";
        QTest::newRow("either") << "style: on ? Text.Normal : Text.Outline"
                                << "Outline";
        QTest::newRow("through Label") << "style: Label.Outline"
                                       << "Outline";
        QTest::newRow("normal") << "style: Text.Normal" << QString();
        QTest::newRow("font style") << "font.styleName: \"Outline\"" << QString();
        QTest::newRow("a word in a text") << "text: qsTr(\"Outline\")" << QString();
        QTest::newRow("longer name") << "style: Text.OutlineBold" << QString();
        QTest::newRow("comment") << "// style: Text.Raised crashed here" << QString();
        QTest::newRow("trailing comment") << "color: \"white\" // no style: Text.Outline" << QString();
    }
    void scanner()
    {
        QFETCH(QString, line);
        QFETCH(QString, style);
        QCOMPARE(styleOf(line), style);
    }

    // A style brought back anywhere in the app fails here, named by file and line.
    void noOutlineStyleInQml()
    {
        const QString src = QStringLiteral(TUNELOFT_SOURCE_DIR "/src");
        QStringList found;
        const int files = forEachQmlLine(src, [&found](const QString &path, int line, const QString &text) {
            const QString style = styleOf(text);
            if (!style.isEmpty())
                found << QStringLiteral("src/%1:%2: style Text.%3").arg(path).arg(line).arg(style);
        });
        QVERIFY2(files > 50, qPrintable(src));
        // One line each: a long failure message would be cut.
        for (const QString &f : std::as_const(found))
            qWarning().noquote() << f;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 text styles above: a colour emoji drawn with one "
                                                            "aborts the renderer; put a band or scrim under the "
                                                            "text instead")
                                                 .arg(found.size())));
    }
};

QTEST_MAIN(TestTextStyles)
#include "tst_textstyles.moc"
