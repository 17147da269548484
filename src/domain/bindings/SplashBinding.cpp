/*
 * Registers the start-up controllers and the navigator with the registry it is given, one
 * lazyPut() for each type. All but MyStorageController are named by type alone; that one comes
 * with a factory, because its constructor takes values from the start-up options. The body
 * constructs none of them directly.
 */
#include "domain/bindings/SplashBinding.h"

#include "controllers/AdminController.h"
#include "controllers/ArtistsController.h"
#include "controllers/EmojiMessageController.h"
#include "controllers/EqualizerController.h"
#include "controllers/FileUploadController.h"
#include "controllers/HomeTvShowController.h"
#include "controllers/KeyboardController.h"
#include "controllers/LibraryContentController.h"
#include "controllers/LibraryDetailController.h"
#include "controllers/LifeCycleController.h"
#include "controllers/MyStorageController.h"
#include "controllers/NetworkDriveController.h"
#include "controllers/PlayerController.h"
#include "controllers/PlaylisCollectionDetailController.h"
#include "controllers/PlaylistController.h"
#include "controllers/ServerDataController.h"
#include "controllers/TabletMainController.h"
#include "controllers/WebsocketController.h"
#include "controllers/YtController.h"
#include "core/Registry.h"
#include "routes/Navigator.h"

namespace tuneloft {

void SplashBinding::dependencies(Registry &r, const StartupOptions &options)
{
    r.lazyPut<LifeCycleController>();
    r.lazyPut<TabletMainController>();
    // The captures copy both option values into the lambda, so the factory holds no reference to
    // options and can run after this call has returned. A further type that needs start-up values
    // should capture them in the same way, not by reference.
    r.lazyPut<MyStorageController>(
        [dir = options.dataDirectory, backend = options.credentials] { return new MyStorageController(dir, backend); });
    r.lazyPut<Navigator>();
    r.lazyPut<WebsocketController>();
    r.lazyPut<ServerDataController>();
    r.lazyPut<PlayerController>();
    r.lazyPut<LibraryContentController>();
    r.lazyPut<AdminController>();
    r.lazyPut<LibraryDetailController>();
    r.lazyPut<PlaylistController>();
    r.lazyPut<PlaylisCollectionDetailController>();
    r.lazyPut<EqualizerController>();
    r.lazyPut<EmojiMessageController>();
    r.lazyPut<FileUploadController>();
    r.lazyPut<NetworkDriveController>();
    r.lazyPut<HomeTvShowController>();
    r.lazyPut<YtController>();
    r.lazyPut<ArtistsController>();
    r.lazyPut<KeyboardController>();
}

} // namespace tuneloft
