/*
 * Reads a QVariant as a qint64 when type and value allow it exactly, and gives nullopt otherwise.
 */
#include "models/VariantNumber.h"

#include <cmath>
#include <limits>

namespace tuneloft {

std::optional<qint64> integerOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::ULongLong:
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        // 9.0e15 stays below 2^53, where doubles still represent every integer: 12.0 passes, 12.5
        // does not.
        if (!std::isfinite(d) || d != std::trunc(d) || std::abs(d) > 9.0e15)
            return std::nullopt;
        return qint64(d);
    }
    default:
        return std::nullopt;
    }
}

} // namespace tuneloft
