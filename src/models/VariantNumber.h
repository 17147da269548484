#pragma once

#include <QVariant>

#include <optional>

namespace tuneloft {

// An integer held by a QVariant. Values that went through JavaScript come back as doubles,
// so a whole double counts too; text never does.
std::optional<qint64> integerOf(const QVariant &v);

} // namespace tuneloft
