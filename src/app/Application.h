#pragma once

#include <QtGlobal>

class QGuiApplication;

namespace tuneloft {

// The library's entry point: start-up, then the event loop. Returns the exit code.
Q_DECL_EXPORT int runApplication(QGuiApplication &app);

} // namespace tuneloft
