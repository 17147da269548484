#pragma once

#include "storage/CredentialStore.h"

#include <QString>

#include <functional>

namespace tuneloft {

class Registry;

struct StartupOptions
{
    // Where the store lives; empty: the platform's application data location.
    QString dataDirectory;
    CredentialStore::Backend credentials = CredentialStore::Backend::Automatic;
};

// The Quick style and the icon font; before the first QML engine is made.
void prepareQuick();
// The same in two steps: begin starts the icon font's registration on a worker and returns;
// finish waits for it, and must come before the first QML is loaded.
void beginPrepareQuick();
void finishPrepareQuick();

// The start-up of the remote, shared by the host, the tests and the tools. Makes `registry`
// the current one, registers every controller and makes the first ones in order: the store
// (the read of the plain store starts there), the window's life cycle, the
// screen selection (loading the store may select a screen), the settings and their form, the
// routes. Returns at once; in the event loop the plain store's values arrive and `storeLoaded`
// runs (the host loads the root QML there, so the first frame never waits for the keychain);
// then the secrets are read; once they are in memory the connection to the last server starts
// and `ready` runs.
void startUp(Registry &registry, const StartupOptions &options, std::function<void()> ready,
             std::function<void()> storeLoaded = {});

} // namespace tuneloft
