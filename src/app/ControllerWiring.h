#pragma once

#include "app/Startup.h"

namespace tuneloft {

class Registry;

// Every controller, registered once. Each is made at its first lookup; start-up makes the
// first few in its own order.
struct ControllerWiring
{
    static void dependencies(Registry &registry, const StartupOptions &options);
};

} // namespace tuneloft
