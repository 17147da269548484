#pragma once

#include <QString>

#include <functional>

namespace tuneloft {

// Hands a command text to the connection; says whether it went out. Controllers get one at
// start-up instead of knowing the connection, which itself holds several of them.
using SendCommand = std::function<bool(const QString &text)>;

} // namespace tuneloft
