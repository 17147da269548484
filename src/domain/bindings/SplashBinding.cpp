#include "domain/bindings/SplashBinding.h"

#include "controllers/AdminController.h"
#include "controllers/ArtistsController.h"
#include "controllers/EmojiMessageController.h"
#include "controllers/EqualizerController.h"
#include "controllers/FileUploadController.h"
#include "controllers/HomeTvShowController.h"
#include "controllers/LibraryDetailController.h"
#include "controllers/MyStorageController.h"
#include "controllers/NetworkDriveController.h"
#include "controllers/PlaylisCollectionDetailController.h"
#include "controllers/PlaylistController.h"
#include "controllers/ServerDataController.h"
#include "controllers/SplashController.h"
#include "controllers/TabletMainController.h"
#include "controllers/TvShowPlayerController.h"
#include "controllers/WebsocketController.h"
#include "controllers/YtController.h"
#include "core/Registry.h"

namespace tuneloft {

void SplashBinding::dependencies(Registry &r)
{
    // Order matters only for which registration wins; the second WebsocketController is a no-op.
    r.lazyPut<AdminController>();
    r.lazyPut<TabletMainController>();
    r.lazyPut<MyStorageController>();
    r.lazyPut<SplashController>();
    r.lazyPut<WebsocketController>();
    r.lazyPut<ServerDataController>();
    r.lazyPut<LibraryDetailController>();
    r.lazyPut<PlaylistController>();
    r.lazyPut<PlaylisCollectionDetailController>();
    r.lazyPut<EqualizerController>();
    r.lazyPut<EmojiMessageController>();
    r.lazyPut<FileUploadController>();
    r.lazyPut<NetworkDriveController>();
    r.lazyPut<HomeTvShowController>();
    r.lazyPut<TvShowPlayerController>();
    r.lazyPut<YtController>();
    r.lazyPut<ArtistsController>();
    r.lazyPut<WebsocketController>();
}

} // namespace tuneloft
