/*
 * Copies the text without a fixed set of punctuation; letters, digits and blanks stay.
 */
#include "features/library/SearchFilter.h"

namespace tuneloft {

QString filterSearchText(const QString &text)
{
    static const QString dropped = QStringLiteral(",.;@#?!&$'\\/()");
    QString kept = text;
    kept.removeIf([](QChar c) { return dropped.contains(c); });
    return kept;
}

} // namespace tuneloft
