#pragma once

// The remote the benchmarks drive: started on a fresh data folder, with a dispatcher to feed
// frames to as the connection would.
#include "app/Startup.h"
#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <optional>

#include "../tests/common/DispatcherTargets.h"

struct BenchRemote
{
    QTemporaryDir dir;
    tuneloft::Registry registry;
    std::optional<tuneloft::ServerMessageDispatcher> dispatcher;

    BenchRemote()
    {
        bool ready = false;
        tuneloft::startUp(registry, {dir.path(), tuneloft::CredentialStore::Backend::File}, [&ready] { ready = true; });
        while (!ready)
            QCoreApplication::processEvents();
        dispatcher.emplace();
        addWiredKeys(*dispatcher, registry, dir.path(), [] {});
    }
};
