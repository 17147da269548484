#pragma once

// A remote started the way the app starts, on a temporary data directory with the file
// credential store, for tests that need the real controllers.
#include "app/Startup.h"
#include "connection/Connection.h"
#include "core/Registry.h"
#include "models/ServerItem.h"

#include "LoopbackPeer.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct StartedRemote
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<tuneloft::Registry> registry;

    // Returns when every stored value is loaded (false after 5 s without). A second start
    // without stop() is a restart: a fresh registry on the same data directory.
    bool start()
    {
        registry.reset();
        if (!dir)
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
    // Connects to the peer and forgets the initial requests, so a test sees only its own frames.
    // Returns false when the connection or the requests did not come within 5 s.
    bool connectTo(LoopbackPeer &peer)
    {
        auto *ws = find<tuneloft::Connection>();
        tuneloft::ServerItem s;
        s.serverID = QStringLiteral("peer-id");
        s.serverName = QStringLiteral("Peer");
        s.serverIP = QStringLiteral("127.0.0.1");
        s.serverPort = peer.port();
        ws->setCurrentServer(s);
        ws->wsConnect();
        if (!QTest::qWaitFor([&] { return ws->isConnected() && peer.frames.size() == 14; }, 5000))
            return false;
        peer.frames.clear();
        return true;
    }
    template <class T>
    T *find()
    {
        return registry->find<T>();
    }
};
