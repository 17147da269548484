#include "app/ControllerWiring.h"

#include "connection/ServerMessageDispatcher.h"
#include "connection/SessionCoordinator.h"
#include "connection/WebsocketController.h"
#include "core/Registry.h"
#include "features/admin/AdminAccess.h"
#include "features/admin/AdminController.h"
#include "features/channels/FavouriteChannels.h"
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
#include "features/servers/ServerFormController.h"
#include "features/servers/ServerListModel.h"
#include "features/settings/SettingsFormController.h"
#include "features/videos/YtController.h"
#include "shell/LifeCycleController.h"
#include "shell/Navigator.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"
#include "storage/StoreService.h"
#include "storage/WatchedItems.h"

namespace tuneloft {

void ControllerWiring::dependencies(Registry &r, const StartupOptions &options)
{
    r.lazyPut<LifeCycleController>();
    r.lazyPut<ShellController>();
    r.lazyPut<StoreService>(
        [dir = options.dataDirectory, backend = options.credentials] { return new StoreService(dir, backend); });
    r.lazyPut<AppSettings>([&r] { return new AppSettings(r.find<StoreService>()); });
    r.lazyPut<SettingsFormController>([&r] { return new SettingsFormController(r.find<AppSettings>()); });
    r.lazyPut<ServerListModel>([&r] { return new ServerListModel(r.find<StoreService>()); });
    r.lazyPut<ServerFormController>([&r] { return new ServerFormController(r.find<ServerListModel>()); });
    r.lazyPut<WatchedItems>([&r] { return new WatchedItems(r.find<StoreService>()); });
    r.lazyPut<FavouriteChannels>([&r] { return new FavouriteChannels(r.find<StoreService>()); });
    r.lazyPut<AdminAccess>();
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
    r.lazyPut<SessionCoordinator>([&r] {
        return new SessionCoordinator({r.find<WebsocketController>(), r.find<ShellController>(), r.find<AppSettings>(),
                                       r.find<AdminAccess>(), r.find<PlayerStateController>(),
                                       r.find<ArtistsController>(), r.find<HomeTvShowController>()});
    });
}

void ControllerWiring::serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    // Every key so far is built in. A feature's key is one line, for example
    //     dispatcher.onKey("sleepleft", registry.find<SleepController>(), &SleepController::setSleepLeft);
    Q_UNUSED(dispatcher);
    Q_UNUSED(registry);
}

} // namespace tuneloft
