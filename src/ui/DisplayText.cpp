/*
 * Cuts long strings to the display limit, directly or inside a variant.
 */
#include "ui/DisplayText.h"

namespace tuneloft {

QString clipForDisplay(const QString &text)
{
    if (text.size() <= kMaxDisplayChars)
        return text;
    // One place is left for the ellipsis: 600 characters become 511 plus it, or 510 when the cut
    // would split a surrogate pair.
    qsizetype keep = kMaxDisplayChars - 1;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

QVariant clipForDisplay(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString s = value.toString();
    return s.size() <= kMaxDisplayChars ? value : QVariant(clipForDisplay(s));
}

} // namespace tuneloft
