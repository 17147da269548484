#pragma once

// The controllers a dispatcher applies frames to, made by the app's own wiring; a test that
// wants its own store puts it into the registry first.
#include "app/ControllerWiring.h"
#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"
#include "storage/CredentialStore.h"

#include <QString>

#include <functional>

inline tuneloft::ServerMessageDispatcher::Targets dispatcherTargets(tuneloft::Registry &r, const QString &dataDirectory,
                                                                    std::function<void()> logout)
{
    using namespace tuneloft;
    ControllerWiring::dependencies(r, {dataDirectory, CredentialStore::Backend::File});
    ServerMessageDispatcher::Targets t = ControllerWiring::dispatcherTargets(r);
    t.logout = std::move(logout);
    return t;
}
