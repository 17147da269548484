/*
 * Compares variants deeply and strictly by type. sameVariant hands lists and maps to sameVariants,
 * which calls it back for each element, so nesting of any depth is followed until values differ or
 * run out.
 */
#include "models/VariantCompare.h"

#include <QVariantList>
#include <QVariantMap>

namespace tuneloft {

bool sameVariants(const QVariantList &a, const QVariantList &b)
{
    // Also keeps b.at(i) in range below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameVariant(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool sameVariants(const QVariantMap &a, const QVariantMap &b)
{
    if (a.size() != b.size())
        return false;
    // Maps iterate in key order, so equal maps line up pair by pair, and the equal sizes let j
    // advance without its own end check.
    for (auto i = a.cbegin(), j = b.cbegin(); i != a.cend(); ++i, ++j) {
        if (i.key() != j.key() || !sameVariant(i.value(), j.value()))
            return false;
    }
    return true;
}

bool sameVariant(const QVariant &a, const QVariant &b)
{
    // QVariant's own == converts between number types, so 1 and 1.0 would be equal there; here
    // they differ. The casts below rely on this check too.
    if (a.metaType() != b.metaType())
        return false;
    switch (a.typeId()) {
    case QMetaType::QVariantList:
        return sameVariants(*static_cast<const QVariantList *>(a.constData()),
                            *static_cast<const QVariantList *>(b.constData()));
    case QMetaType::QVariantMap:
        return sameVariants(*static_cast<const QVariantMap *>(a.constData()),
                            *static_cast<const QVariantMap *>(b.constData()));
    default:
        return a == b;
    }
}

} // namespace tuneloft
