#pragma once

#include <QVariant>

namespace tuneloft {

// Equal values of the same type, lists and maps compared element by element the same way.
// QVariant's own == calls the text "true" equal to the boolean true and "12" equal to 12;
// the player's values must not be taken for one another.
bool sameVariant(const QVariant &a, const QVariant &b);
bool sameVariants(const QVariantList &a, const QVariantList &b);
bool sameVariants(const QVariantMap &a, const QVariantMap &b);

} // namespace tuneloft
