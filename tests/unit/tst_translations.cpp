// Every user-visible text reaches the user through a translation: no bare literal in the
// texts QML shows, the C++ texts marked where they are written are translated where they are
// shown, and the catalogue is built into the application.
#include "app/Translations.h"
#include "connection/Connection.h"
#include "core/PlayerFeatures.h"
#include "features/admin/AdminAccess.h"
#include "features/remote/PlayerStateController.h"
#include "features/remote/RemoteControlViewModel.h"
#include "features/settings/SettingsFormController.h"
#include "shell/NavigationModel.h"
#include "shell/ShellController.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "../common/QmlSourceLines.h"
#include "../common/StartedRemote.h"

using namespace tuneloft;

namespace {

// The properties whose value a user reads or hears, and the snack bars' show().
const QRegularExpression kShownBinding(
    QStringLiteral(R"((?<![\w.])(?:text|placeholderText|title|label|caption|emptyText|accessibleName|Accessible\.name|)"
                   R"(Accessible\.description|ToolTip\.text)\s*:|\.show\()"));
// A translate call whose bracket ends the text before.
const QRegularExpression
    kTranslateCall(QStringLiteral(R"(\b(?:qsTr|qsTranslate|qsTrId|QT_TR_NOOP|QT_TRANSLATE_NOOP)\s*\($)"));
// A Material icon's ligature ("broken_image") is a glyph name, not words.
const QRegularExpression kIconName(QStringLiteral(R"(^[a-z0-9]+(?:_[a-z0-9]+)+$)"));
const QRegularExpression kLetter(QStringLiteral(R"(\p{L})"));

// The end of the string literal that starts at i (a quote), or -1.
qsizetype literalEnd(const QString &line, qsizetype i)
{
    const QChar quote = line.at(i);
    for (qsizetype j = i + 1; j < line.size(); ++j) {
        if (line.at(j) == QLatin1Char('\\'))
            ++j;
        else if (line.at(j) == quote)
            return j;
    }
    return -1;
}

// The literals with letters in the expression that starts at `from`, up to the end of the
// binding (a ';', ',' or '}' outside brackets, or the line's end), leaving out what a translate
// call takes.
QStringList bareLiterals(const QString &line, qsizetype from)
{
    QStringList bare;
    int depth = 0;
    int translateDepth = -1; // the depth inside a translate call's brackets
    for (qsizetype i = from; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = literalEnd(line, i);
            if (end < 0)
                break;
            const QString text = line.mid(i + 1, end - i - 1);
            if (translateDepth < 0 && text.contains(kLetter) && !kIconName.match(text).hasMatch())
                bare << text;
            i = end;
        } else if (c == QLatin1Char('/') && line.mid(i, 2) == QLatin1String("//")) {
            break;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            if (translateDepth < 0 && c == QLatin1Char('(') && kTranslateCall.match(line.left(i + 1)).hasMatch())
                translateDepth = depth;
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth < 0)
                break;
            if (depth == translateDepth)
                translateDepth = -1;
        } else if (depth == 0 && (c == QLatin1Char(';') || c == QLatin1Char(','))) {
            break;
        }
    }
    return bare;
}

// The untranslated texts a QML line shows.
QStringList untranslatedTexts(const QString &line)
{
    const QString code = line.trimmed();
    if (code.startsWith(QLatin1String("//")) || code.startsWith(QLatin1String("import ")))
        return {};
    QStringList found;
    auto it = kShownBinding.globalMatch(line);
    while (it.hasNext())
        found << bareLiterals(line, it.next().capturedEnd());
    found.removeDuplicates();
    return found;
}

// Answers every text with itself in brackets, as a language of its own.
class BracketLanguage : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

QString bracketed(const QString &text)
{
    return QLatin1Char('[') + text + QLatin1Char(']');
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void scanner_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("untranslated");
        const QStringList none;
        QTest::newRow("text") << R"(    text: "Save")" << QStringList{"Save"};
        QTest::newRow("inline object") << R"(PlainLabel { text: "Hours"; color: Theme.hint })" << QStringList{"Hours"};
        QTest::newRow("concatenated") << R"(text: "Page " + a + "/" + b)" << QStringList{"Page "};
        QTest::newRow("either") << R"(text: on ? qsTr("Hide") : "Show")" << QStringList{"Show"};
        QTest::newRow("either translated") << R"(text: on ? qsTr("Hide") : qsTr("Show"))" << none;
        QTest::newRow("placeholder") << R"(placeholderText: "e.g., 5000")" << QStringList{"e.g., 5000"};
        QTest::newRow("accessible") << R"(Accessible.name: "Search")" << QStringList{"Search"};
        QTest::newRow("entry label") << R"({ objectName: "bar_prev", label: "Prev", name: qsTr("Previous") })"
                                     << QStringList{"Prev"};
        QTest::newRow("snack bar") << R"(onSaved: snackBar.show("Playlist", qsTr("Saved!")))"
                                   << QStringList{"Playlist"};
        QTest::newRow("after a translation") << R"(label: qsTr("Remove ") + "artist")" << QStringList{"artist"};
        QTest::newRow("translated") << R"(text: qsTr("Page %1/%2").arg(a).arg(b))" << none;
        QTest::newRow("in context") << R"(title: qsTranslate("Menu", "Home"))" << none;
        QTest::newRow("nested call") << R"(text: qsTr("Set %1").arg(String(x ?? "")))" << none;
        QTest::newRow("icon ligature") << R"(text: "broken_image")" << none;
        QTest::newRow("no letters") << R"(PlainLabel { text: "+12" })" << none;
        QTest::newRow("object name") << R"(objectName: "saveButton")" << none;
        QTest::newRow("other property") << R"(iconName: "arrow_back"; glyph: "Search")" << none;
        QTest::newRow("comment") << R"(// text: "Save")" << none;
        QTest::newRow("trailing comment") << R"(text: value // "Save" once)" << none;
    }
    void scanner()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, untranslated);
        QCOMPARE(untranslatedTexts(line), untranslated);
    }

    // A new bare text in a screen fails here, named by file and line.
    void noBareTextInQml()
    {
        const QString src = QStringLiteral(TUNELOFT_SOURCE_DIR "/src");
        QStringList bare;
        const int files = forEachQmlLine(src, [&bare](const QString &path, int line, const QString &text) {
            for (const QString &t : untranslatedTexts(text))
                bare << QStringLiteral("%1:%2: \"%3\"").arg(path).arg(line).arg(t);
        });
        QVERIFY2(files > 50, qPrintable(src));
        // One line each: a long failure message would be cut.
        for (const QString &b : std::as_const(bare))
            qWarning().noquote() << b;
        QVERIFY2(bare.isEmpty(), qPrintable(QStringLiteral("%1 texts above are not in qsTr()").arg(bare.size())));
    }

    // Texts kept in their English source form are translated where they are shown.
    void cppTextsFollowTheLanguage()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        BracketLanguage language;
        QVERIFY(QCoreApplication::installTranslator(&language));
        auto *admin = remote.find<AdminAccess>();
        admin->setGranted(true);
        auto *form = remote.find<SettingsFormController>();

        NavigationModel menu(NavigationModel::Menu, remote.find<ShellController>(), remote.find<PlayerFeatures>());
        QVERIFY(menu.rowCount() > 5);
        for (int row = 0; row < menu.rowCount(); ++row) {
            const QModelIndex i = menu.index(row);
            // The entry id is what names the row's objects: it stays the English label.
            QCOMPARE(menu.data(i, NavigationModel::LabelRole).toString(),
                     bracketed(menu.data(i, NavigationModel::EntryIdRole).toString()));
        }
        NavigationModel rail(NavigationModel::LeftRail, remote.find<ShellController>(), remote.find<PlayerFeatures>());
        QStringList railLabels;
        for (int row = 0; row < rail.rowCount(); ++row)
            railLabels << rail.data(rail.index(row), NavigationModel::LabelRole).toString();
        QVERIFY2(railLabels.contains(QStringLiteral("[Equalizer]")), qPrintable(railLabels.join(QLatin1Char(' '))));

        QVERIFY(!form->editTvModePort(QStringLiteral("0")));
        QCOMPARE(form->tvModePortProblem(), QStringLiteral("[Enter a port from 1 to 65535]"));

        auto *ws = remote.find<Connection>();
        QSignalSpy refused(ws, &Connection::commandRefused);
        QVERIFY(!ws->sendCommandToPlayer(QString()));
        QCOMPARE(refused.value(0).value(0).toString(), QStringLiteral("[Cannot send: the text contains a quote]"));

        const RemoteControlViewModel view(remote.find<PlayerStateController>(), remote.find<ShellController>(),
                                          nullptr);
        QCOMPARE(view.repeatLine(), QStringLiteral("[Repeat: None]"));

        QCoreApplication::removeTranslator(&language);
        QVERIFY(!form->editTvModePort(QStringLiteral("0")));
        QCOMPARE(form->tvModePortProblem(), QStringLiteral("Enter a port from 1 to 65535"));
        remote.stop();
    }

    // The catalogue is in the application; English, the source language, installs nothing,
    // and neither does a language without a catalogue.
    void catalogues()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/tuneloft_en.qm")));
        // What tells the source catalogue from a translation when a locale falls back to it.
        QCOMPARE(english.language(), QStringLiteral("en"));
        int changes = 0;
        struct Counter : QObject
        {
            int *changes;
            explicit Counter(int *c)
                : changes(c)
            {
            }
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::LanguageChange)
                    ++*changes;
                return false;
            }
        } counter(&changes);
        qApp->installEventFilter(&counter);
        QVERIFY(!installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
        QVERIFY(!installTranslations(QLocale(QLocale::C)));
        QVERIFY(!installTranslations(QLocale(QLocale::Esperanto)));
        qApp->removeEventFilter(&counter);
        QCOMPARE(changes, 0);
    }

    // Each language's translation keeps its source's placeholders, and nothing is left
    // untranslated.
    void cataloguesKeepPlaceholders()
    {
        const QDir dir(QStringLiteral(TUNELOFT_SOURCE_DIR "/i18n"));
        const QStringList languages = dir.entryList({QStringLiteral("tuneloft_*.ts")})
                                          .filter(QRegularExpression(QStringLiteral("^(?!tuneloft_en)")));
        QVERIFY(languages.contains(QStringLiteral("tuneloft_de.ts")));
        static const QRegularExpression placeholder(QStringLiteral(R"(%L?(?:\d+|n))"));
        const auto placeholders = [](const QString &text) {
            QStringList found;
            for (auto it = placeholder.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            found.sort();
            return found;
        };
        for (const QString &name : languages) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            QString source;
            int entries = 0;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const bool unfinished = xml.attributes().value(QLatin1String("type"))
                                            == QLatin1String("unfinished");
                    const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    QVERIFY2(!unfinished, qPrintable(name + QLatin1String(": unfinished: ") + source));
                    QVERIFY2(placeholders(translation) == placeholders(source),
                             qPrintable(name + QLatin1String(": ") + source + QLatin1String(" -> ") + translation));
                    ++entries;
                }
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY(entries > 400);
        }
    }

    // A German system gets the remote's German texts and Qt's own (standard buttons), and
    // numbers written the German way.
    void germanLoadsWithQtsOwn()
    {
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)));
        QCOMPARE(QCoreApplication::translate("tuneloft::WatchedItems", "Watched"), QStringLiteral("Gesehen"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QCOMPARE(QCoreApplication::translate("tuneloft::WatchedItems", "Watched"), QStringLiteral("Watched"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
