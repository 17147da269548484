#pragma once

#include <QLocale>

namespace tuneloft {

// Installs the remote's catalogue for the locale's language (from :/i18n/) and, with it,
// Qt's own texts for that language when the system has them. English, the language of the
// source texts, loads nothing. Returns whether a catalogue of the remote was installed.
bool installTranslations(const QLocale &locale = QLocale());

} // namespace tuneloft
