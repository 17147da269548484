#pragma once

#include "app/Startup.h"
#include "connection/ServerMessageDispatcher.h"

namespace tuneloft {

class Registry;

// Every controller, registered once. Each is made at its first lookup; start-up makes the
// first few in its own order.
struct ControllerWiring
{
    static void dependencies(Registry &registry, const StartupOptions &options);
    // The controllers the connection applies frames to; the logout is left to the connection.
    static ServerMessageDispatcher::Targets dispatcherTargets(Registry &registry);
    // The server keys features add to the dispatcher's built-in ones, one line each; they are
    // handled after the built-in keys, in the order written here.
    static void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry);
};

} // namespace tuneloft
