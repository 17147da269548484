#pragma once

#include <QFunctionPointer>
#include <QString>

namespace tuneloft {

// A symbol of a helper library that lies beside the application's libraries (or the executable),
// loaded on first use and never unloaded. Null when it cannot be loaded; *error then says why
// (the library's path and the loader's reason, nothing else).
QFunctionPointer resolveHelperLibrary(const QString &name, const char *symbol, QString *error);

} // namespace tuneloft
