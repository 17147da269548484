// The shared layers know no feature: no file under them includes a header of src/features/,
// by its path or by its bare name (the build puts every folder on the include path). And the
// build names every source.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestLayering : public QObject
{
    Q_OBJECT

    static QString sourceDir() { return QStringLiteral(TUNELOFT_SOURCE_DIR "/src"); }

    // file:line of each include in the shared folders that names a feature header.
    static QStringList offenders()
    {
        const QDir src(sourceDir());
        QSet<QString> featureHeaders; // bare names
        QDirIterator features(src.filePath(QStringLiteral("features")), {QStringLiteral("*.h")}, QDir::Files,
                              QDirIterator::Subdirectories);
        while (features.hasNext())
            featureHeaders.insert(QFileInfo(features.next()).fileName());

        // The directive, then the header between quotes or angle brackets.
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"));
        QStringList found;
        for (const char *shared : {"connection", "protocol", "models", "storage", "ui", "shell", "core"}) {
            QDirIterator it(src.filePath(QLatin1String(shared)), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                    found << path + QStringLiteral(": unreadable");
                    continue;
                }
                int line = 0;
                while (!file.atEnd()) {
                    ++line;
                    const QString text = QString::fromUtf8(file.readLine());
                    const QRegularExpressionMatch m = include.match(text);
                    if (!m.hasMatch())
                        continue;
                    const QString header = m.captured(1);
                    if (header.startsWith(QLatin1String("features/")) || featureHeaders.contains(header))
                        found << QStringLiteral("%1:%2: %3").arg(src.relativeFilePath(path)).arg(line).arg(header);
                }
            }
        }
        return found;
    }

private slots:
    void sharedLayersIncludeNoFeature()
    {
        QVERIFY2(QDir(sourceDir()).exists(QStringLiteral("features")), qPrintable(sourceDir()));
        const QStringList found = offenders();
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\n") + found.join(QLatin1Char('\n'))));
    }

    // The build names its files (no globs): a source or QML file that no build file names would
    // silently stay out of the product.
    void everySourceIsBuilt()
    {
        const QDir src(sourceDir());
        QHash<QString, QString> buildText; // folder -> its CMakeLists.txt
        QDirIterator lists(src.path(), {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
        while (lists.hasNext()) {
            QFile f(lists.next());
            QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
            buildText.insert(QFileInfo(f.fileName()).absolutePath(), QString::fromUtf8(f.readAll()));
        }
        QStringList missing;
        QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            // assets/ holds the pictures and a stand-alone tool that made them, not the product.
            if (src.relativeFilePath(file.absoluteFilePath()).startsWith(QLatin1String("assets/")))
                continue;
            // Named by a build file above it, by its path from there.
            static const QRegularExpression separator(QStringLiteral("[\\s()\"]"));
            bool named = false;
            for (QDir dir = file.absoluteDir(); !named;) {
                if (buildText.contains(dir.absolutePath()))
                    named = buildText.value(dir.absolutePath())
                                .split(separator, Qt::SkipEmptyParts)
                                .contains(dir.relativeFilePath(file.absoluteFilePath()));
                if (dir == src || !dir.cdUp())
                    break;
            }
            if (!named)
                missing << src.relativeFilePath(file.absoluteFilePath());
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("named by no build file:\n") + missing.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
