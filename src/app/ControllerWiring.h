#pragma once

#include "app/Startup.h"
#include "connection/ServerMessageDispatcher.h"

namespace tuneloft {

class Registry;
class ScreenTable;

// Every controller, registered once. Each is made at its first lookup; start-up makes the
// first few in its own order.
struct ControllerWiring
{
    static void dependencies(Registry &registry, const StartupOptions &options);
    // Every feature's server keys (each at its rank), then the keys added here one line each,
    // which are handled after the ranked ones in the order written. The session's own keys
    // (addSessionKeys) are the connection's.
    static void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry);
    // Every feature's screen rows.
    static void screens(ScreenTable &table);
};

} // namespace tuneloft
