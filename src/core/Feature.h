#pragma once

#include <QString>

#include <functional>

namespace tuneloft {

class Registry;
class ScreenTable;
class ServerMessageDispatcher;
class SessionCoordinator;

// What a feature adds to the shared layers, declared from its own folder; app/ lists the
// features once (FeatureList). Each part may be empty. The shared layers call these and never
// name a feature.
struct Feature
{
    const char *name = "";
    // Its own controllers, put in the registry (lazily) before anything is looked up; `send`
    // hands a command text to the connection and says whether it went out (a SendCommand).
    void (*controllers)(Registry &registry, const std::function<bool(const QString &)> &send) = nullptr;
    // Its screens: their rows, with their menu ranks and rail places.
    void (*screens)(ScreenTable &table) = nullptr;
    // Its server keys, each at its rank in the one handling order.
    void (*serverKeys)(ServerMessageDispatcher &dispatcher, Registry &registry) = nullptr;
    // What it does when the link is lost or the user logs out (SessionCoordinator's signals),
    // and anything else that follows the session.
    void (*session)(SessionCoordinator &session, Registry &registry) = nullptr;
};

} // namespace tuneloft
