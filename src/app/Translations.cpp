#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace tuneloft {

namespace {

std::unique_ptr<QTranslator> load(const QLocale &locale, const QString &name, const QString &directory)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), directory))
        return {};
    return translator;
}

void install(std::unique_ptr<QTranslator> translator)
{
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

} // namespace

bool installTranslations(const QLocale &locale)
{
    // The texts in the code are the English ones: nothing to read before the first frame.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return false;
    auto own = load(locale, QStringLiteral("tuneloft"), QStringLiteral(":/i18n"));
    // A locale that lists English as a fallback finds the source catalogue, which holds no
    // translations.
    if (!own || own->language().startsWith(QLatin1String("en")))
        return false;
    install(std::move(own));
    // Qt's own texts: standard buttons (qtbase), the Quick dialogs' file and colour pickers
    // (qtdeclarative). Only beside a catalogue of our own, so that an English window never
    // shows them in another language; a system without them keeps them English.
    const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *name : {"qtbase", "qtdeclarative", "qtmultimedia"}) {
        if (auto qt = load(locale, QString::fromLatin1(name), qtDirectory))
            install(std::move(qt));
    }
    return true;
}

} // namespace tuneloft
