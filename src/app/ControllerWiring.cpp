#include "app/ControllerWiring.h"

#include "connection/ServerMessageDispatcher.h"
#include "connection/WebsocketController.h"
#include "core/Registry.h"
#include "features/admin/AdminController.h"
#include "features/channels/HomeTvShowController.h"
#include "features/equalizer/EqualizerController.h"
#include "features/files/FileUploadController.h"
#include "features/files/NetworkDriveController.h"
#include "features/library/ArtistsController.h"
#include "features/library/KeyboardController.h"
#include "features/library/LibraryContentController.h"
#include "features/library/LibraryDetailController.h"
#include "features/messages/EmojiMessageController.h"
#include "features/playlist/CollectionDetailController.h"
#include "features/playlist/PlaylistController.h"
#include "features/remote/PlayerController.h"
#include "features/remote/PlayerStateController.h"
#include "features/videos/YtController.h"
#include "shell/LifeCycleController.h"
#include "shell/Navigator.h"
#include "shell/ShellController.h"
#include "storage/MyStorageController.h"

namespace tuneloft {

void ControllerWiring::dependencies(Registry &r, const StartupOptions &options)
{
    r.lazyPut<LifeCycleController>();
    r.lazyPut<ShellController>();
    r.lazyPut<MyStorageController>(
        [dir = options.dataDirectory, backend = options.credentials] { return new MyStorageController(dir, backend); });
    r.lazyPut<Navigator>();
    r.lazyPut<WebsocketController>([&r] {
        auto *connection = new WebsocketController(nullptr);
        serverKeys(connection->dispatcher(), r);
        return connection;
    });
    r.lazyPut<PlayerStateController>();
    r.lazyPut<PlayerController>();
    r.lazyPut<LibraryContentController>();
    r.lazyPut<AdminController>();
    r.lazyPut<LibraryDetailController>();
    r.lazyPut<PlaylistController>();
    r.lazyPut<CollectionDetailController>();
    r.lazyPut<EqualizerController>();
    r.lazyPut<EmojiMessageController>();
    r.lazyPut<FileUploadController>();
    r.lazyPut<NetworkDriveController>();
    r.lazyPut<HomeTvShowController>();
    r.lazyPut<YtController>();
    r.lazyPut<ArtistsController>();
    r.lazyPut<KeyboardController>();
}

void ControllerWiring::serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    // Every key so far is built in. A feature's key is one line, for example
    //     dispatcher.onKey("sleepleft", registry.find<SleepController>(), &SleepController::setSleepLeft);
    Q_UNUSED(dispatcher);
    Q_UNUSED(registry);
}

} // namespace tuneloft
