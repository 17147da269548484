#pragma once

// A remote started the way the app starts, on a temporary data directory with the file
// credential store, for tests that need the real controllers.
#include "app/Startup.h"
#include "core/Registry.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct StartedRemote
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<tuneloft::Registry> registry;

    // Returns when every stored value is loaded (false after 5 s without).
    bool start()
    {
        dir = std::make_unique<QTemporaryDir>();
        registry = std::make_unique<tuneloft::Registry>();
        bool ready = false;
        tuneloft::startUp(*registry, {dir->path(), tuneloft::CredentialStore::Backend::File},
                          [&ready] { ready = true; });
        return QTest::qWaitFor([&ready] { return ready; }, 5000);
    }
    void stop()
    {
        registry.reset();
        tuneloft::Registry::setInstance(nullptr);
        dir.reset();
    }
    template <class T>
    T *find()
    {
        return registry->find<T>();
    }
};
