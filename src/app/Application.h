#pragma once

#include "desktop/CommandLine.h"

#include <QtGlobal>

class QGuiApplication;

namespace tuneloft {

// The library's entry point: start-up, then the event loop. Returns the exit code.
Q_DECL_EXPORT int runApplication(QGuiApplication &app, const LaunchRequest &launch = {});

} // namespace tuneloft
