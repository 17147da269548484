#pragma once

// A dispatcher reading every key the remote reads, into the controllers made by the app's own
// wiring; a test that wants its own store puts it into the registry first.
#include "app/ControllerWiring.h"
#include "connection/ServerMessageDispatcher.h"
#include "connection/SessionKeys.h"
#include "core/PlayerFeatures.h"
#include "core/Registry.h"
#include "storage/CredentialStore.h"

#include <QString>

#include <functional>
#include <memory>

// Keys are added to dispatcher, which outlives nothing it is handed; logout runs on "serveroff".
inline void addWiredKeys(tuneloft::ServerMessageDispatcher &dispatcher, tuneloft::Registry &r,
                         const QString &dataDirectory, std::function<void()> logout)
{
    using namespace tuneloft;
    ControllerWiring::dependencies(r, {dataDirectory, CredentialStore::Backend::File});
    addSessionKeys(dispatcher, r.find<PlayerFeatures>(), std::move(logout));
    ControllerWiring::serverKeys(dispatcher, r);
}

inline std::unique_ptr<tuneloft::ServerMessageDispatcher>
wiredDispatcher(tuneloft::Registry &r, const QString &dataDirectory, std::function<void()> logout)
{
    auto dispatcher = std::make_unique<tuneloft::ServerMessageDispatcher>();
    addWiredKeys(*dispatcher, r, dataDirectory, std::move(logout));
    return dispatcher;
}
