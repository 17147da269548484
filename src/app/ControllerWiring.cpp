/*
 * Tells the registry how to make the program's shared objects and joins those that must hear of
 * each other. dependencies() mostly stores factories; a factory runs at the first lookup of its
 * type, and the lookups inside it bring the object's peers into being first. Where two objects
 * need each other, or one must not be made too early, the wiring uses a setter, a signal or a
 * function that looks the peer up when called. The features then add their own parts through
 * optional hooks: controllers during registration, screens while the shell is made, server keys
 * while the connection is made, session rules while the coordinator is made.
 */
#include "app/ControllerWiring.h"

#include "app/FeatureList.h"
#include "connection/ReconnectController.h"
#include "connection/ServerMessageDispatcher.h"
#include "connection/SessionCoordinator.h"
#include "connection/WebsocketController.h"
#include "core/PlayerFeatures.h"
#include "core/Registry.h"
#include "desktop/KeyShortcuts.h"
#include "desktop/MprisService.h"
#include "features/admin/AdminAccess.h"
#include "features/admin/AdminController.h"
#include "features/channels/FavouriteChannels.h"
#include "features/channels/HomeTvShowController.h"
#include "features/equalizer/EqualizerController.h"
#include "features/files/FileUploadController.h"
#include "features/files/NetworkDriveController.h"
#include "features/files/UserFilesController.h"
#include "features/library/ArtistsController.h"
#include "features/library/KeyboardController.h"
#include "features/library/LibraryContentController.h"
#include "features/library/LibraryDetailController.h"
#include "features/messages/EmojiMessageController.h"
#include "features/playback/LocalFileController.h"
#include "features/playback/VideoController.h"
#include "features/playback/VideoPlayerService.h"
#include "features/playlist/CollectionDetailController.h"
#include "features/playlist/PlaylistController.h"
#include "features/playlist/PlaylistModel.h"
#include "features/remote/PlayerController.h"
#include "features/remote/PlayerStateController.h"
#include "features/remote/RemoteControlViewModel.h"
#include "features/servers/ServerFormController.h"
#include "features/servers/ServerListModel.h"
#include "features/settings/SettingsFormController.h"
#include "features/videos/DownloadListPoll.h"
#include "features/videos/YtController.h"
#include "shell/LifeCycleController.h"
#include "shell/Navigator.h"
#include "shell/ShellController.h"
#include "storage/AppSettings.h"
#include "storage/StoreService.h"
#include "storage/StoreStatus.h"
#include "storage/WatchedItems.h"
#include "ui/NetworkPictures.h"

namespace tuneloft {

// Start-up calls this before its first lookup. The factories and many of the functions handed to
// controllers keep a reference to the registry, so it has to outlive them.
void ControllerWiring::dependencies(Registry &r, const StartupOptions &options)
{
    // Intents send through the connection found at the time of sending: the connection holds
    // several of the controllers that send, and is made only once the secrets are read.
    const SendCommand send = [&r](const QString &text) {
        // Looked up again at each call, so a controller made before the connection can hold this
        // function from the start. Without a connection the caller gets false and nothing is sent.
        auto *connection = r.find<Connection>();
        return connection && connection->sendCommandToPlayer(text);
    };

    r.lazyPut<LifeCycleController>([&r] {
        auto *lifeCycle = new LifeCycleController(nullptr);
        // A function rather than a value: each call reads the setting as it stands then, so a
        // change in the settings form needs no extra signal to the life cycle.
        lifeCycle->setStayConnectedMinimised([&r] { return r.find<AppSettings>()->stayConnectedMinimised(); });
        return lifeCycle;
    });
    r.lazyPut<ShellController>([] {
        auto *shell = new ShellController(nullptr);
        // The table is filled before the shell is returned, so whoever looks the shell up first,
        // start-up choosing the server list included, finds the features' rows in place.
        screens(*shell->screens());
        return shell;
    });
    r.lazyPut<PlayerFeatures>();
    // The directory and backend are copied into the factory because it runs after this call, when
    // the caller's options may be gone; runApplication passes a temporary.
    r.lazyPut<StoreService>(
        [dir = options.dataDirectory, backend = options.credentials] { return new StoreService(dir, backend); });
    r.lazyPut<StoreStatus>([&r] { return new StoreStatus(r.find<StoreService>()); });
    r.lazyPut<AppSettings>([&r] { return new AppSettings(r.find<StoreService>()); });
    r.lazyPut<SettingsFormController>([&r] { return new SettingsFormController(r.find<AppSettings>()); });
    r.lazyPut<ServerListModel>([&r] { return new ServerListModel(r.find<StoreService>()); });
    r.lazyPut<ServerFormController>([&r] { return new ServerFormController(r.find<ServerListModel>()); });
    r.lazyPut<WatchedItems>([&r] { return new WatchedItems(r.find<StoreService>()); });
    r.lazyPut<FavouriteChannels>([&r] { return new FavouriteChannels(r.find<StoreService>()); });
    r.lazyPut<AdminAccess>([&r] { return new AdminAccess(r.find<PlayerFeatures>(), nullptr); });
    r.lazyPut<Navigator>();
    r.lazyPut<WebsocketController>([&r] {
        auto *connection = new WebsocketController(r.find<AppSettings>(), r.find<ServerListModel>(),
                                                   r.find<PlayerFeatures>(), nullptr);
        // The handlers go in while the connection is still private to this factory, so code that
        // looks the connection up gets one whose dispatcher already knows the features' keys.
        serverKeys(connection->dispatcher(), r);
        // The lists asked for at connection wait for their answers; a dropped link ends the wait.
        auto *content = r.find<LibraryContentController>();
        // Looking the content up above makes it if need be, so it is listening before the
        // connection is handed out. Its own factory takes just the send function, so this lookup
        // does not lead back here.
        QObject::connect(connection, &Connection::connectionEstablished, content,
                         &LibraryContentController::initialRequestsSent);
        QObject::connect(connection, &Connection::connectionLost, content, &LibraryContentController::linkDropped);
        // Start-up makes the life cycle well before the connection, so it cannot take the
        // connection in its constructor and is told of it here.
        r.find<LifeCycleController>()->setConnection(connection);
        return connection;
    });
    // A lookup of Connection leads to the WebsocketController registered above, so the other
    // factories depend on the base type and share one object.
    r.alias<Connection, WebsocketController>();
    r.lazyPut<PlayerStateController>([&r] { return new PlayerStateController(r.find<PlayerFeatures>(), nullptr); });
    // `send` is captured by copy because it is a local of this function, gone by the time the
    // factory runs. Capturing `r` by reference is different: it refers to the registry itself, not
    // to the parameter. The factories below follow the same pattern.
    r.lazyPut<PlayerController>([&r, send] { return new PlayerController(send, r.find<AppSettings>(), nullptr); });
    r.lazyPut<RemoteControlViewModel>([&r] {
        return new RemoteControlViewModel(r.find<PlayerStateController>(), r.find<ShellController>(), nullptr);
    });
    r.lazyPut<LibraryContentController>([send] { return new LibraryContentController(send, nullptr); });
    r.lazyPut<AdminController>([&r, send] { return new AdminController(send, r.find<AppSettings>(), nullptr); });
    r.lazyPut<ArtistsController>([&r, send] {
        return new ArtistsController(send, r.find<SettingsFormController>(), r.find<ShellController>(), nullptr);
    });
    // Artists and library refer to each other. The artists' factory names no library, so it can
    // run first; the library takes the artists as an argument, and setLibrary closes the circle.
    // Looking the library up in the artists' factory as well would have each factory call the
    // other.
    r.lazyPut<LibraryDetailController>([&r, send] {
        auto *artists = r.find<ArtistsController>();
        auto *library = new LibraryDetailController({.send = send,
                                                     .artists = artists,
                                                     .content = r.find<LibraryContentController>(),
                                                     .settings = r.find<AppSettings>(),
                                                     .settingsForm = r.find<SettingsFormController>(),
                                                     .shell = r.find<ShellController>(),
                                                     .data = r.find<PlayerStateController>(),
                                                     .features = r.find<PlayerFeatures>()},
                                                    nullptr);
        // The artist filter works on the open library; until the browser exists none is open.
        artists->setLibrary(library);
        return library;
    });
    // The current playlist is the playlist feature's; the connection fills it.
    r.lazyPut<PlaylistModel>([&r] {
        auto *playlist = new PlaylistModel(nullptr);
        // The remote's screens show whether the playlist holds anything without knowing it.
        auto *state = r.find<PlayerStateController>();
        // The count is read when the signal comes: if the model then holds 12 items, the state is
        // told 12. With `state` as the context object, Qt drops the connection when either side is
        // destroyed, so neither captured pointer is used after that. Until something looks the
        // playlist up, the state gets no count from here.
        QObject::connect(playlist, &PlaylistModel::countChanged, state,
                         [state, playlist] { state->setPlaylistCount(playlist->count()); });
        return playlist;
    });
    r.lazyPut<PlaylistController>([&r, send] {
        return new PlaylistController({.send = send,
                                       .playlist = r.find<PlaylistModel>(),
                                       .data = r.find<PlayerStateController>(),
                                       .player = r.find<PlayerController>(),
                                       .watched = r.find<WatchedItems>()},
                                      nullptr);
    });
    r.lazyPut<CollectionDetailController>([&r, send] {
        // The collection's items come with the rest of what the player offers to browse.
        return new CollectionDetailController(send, r.find<ShellController>(),
                                              r.find<LibraryContentController>()->collectionItems(), nullptr);
    });
    r.lazyPut<EqualizerController>([send] { return new EqualizerController(send, nullptr); });
    r.lazyPut<EmojiMessageController>([send] { return new EmojiMessageController(send, nullptr); });
    r.lazyPut<UserFilesController>([send] { return new UserFilesController(send, nullptr); });
    r.lazyPut<FileUploadController>([&r] {
        // Read when an upload starts: the connection is made after this controller.
        const auto server = [&r] {
            auto *connection = r.find<Connection>();
            // Without a connection the upload still gets a ServerItem to read, the placeholder,
            // and needs no null check of its own.
            return connection ? connection->currentServer() : ServerItem::placeholder();
        };
        // The server is passed as a function and asked for later, whereas folder() is called once,
        // here, which also makes the user files' controller.
        return new FileUploadController({.currentServer = server, .userFiles = r.find<UserFilesController>()->folder()},
                                        nullptr);
    });
    r.lazyPut<NetworkDriveController>([&r, send] {
        // Unlike the file player below, the shell and the features are needed from the start and
        // are looked up at once.
        auto *drive = new NetworkDriveController(
            {.send = send, .features = r.find<PlayerFeatures>(), .shell = r.find<ShellController>()}, nullptr);
        // The file player reads its pick before the drive shows it; it is made only then.
        QObject::connect(drive, &NetworkDriveController::localPlayRequested, drive,
                         [&r](const QString &folder, const QString &name, const QString &fullPath) {
                             // Qt calls slots in the order they were connected. Connecting before
                             // the drive is returned puts this one ahead of those that users of
                             // the drive add later, which is what lets the file player have the
                             // pick first.
                             r.find<LocalFileController>()->selectNetworkFile(folder, name, fullPath);
                         });
        return drive;
    });
    // The video player is looked up when a stream is played, so browsing never loads it.
    const LocalPlayback playChannel = [&r](const QString &url, const QString &title, int returnIndex) {
        // Channels and online videos take the same arguments and differ in the method called, so
        // each browser is given its own function and does not need to know the video player.
        r.find<VideoController>()->openChannelVideo(url, title, returnIndex);
    };
    const LocalPlayback playOnline = [&r](const QString &url, const QString &title, int returnIndex) {
        r.find<VideoController>()->openOnlineVideo(url, title, returnIndex);
    };
    r.lazyPut<HomeTvShowController>([&r, send, playChannel] {
        return new HomeTvShowController({send, r.find<ShellController>(), r.find<PlayerFeatures>(), playChannel},
                                        nullptr);
    });
    r.lazyPut<YtController>([&r, send, playOnline] {
        return new YtController(
            {send, r.find<ShellController>(), r.find<AppSettings>(), r.find<PlayerFeatures>(), playOnline}, nullptr);
    });
    r.lazyPut<NetworkPictureLoader>([] { return new NetworkPictureLoader(NetworkPictureLoader::defaultOptions()); });
    r.lazyPut<NetworkPictures>([&r] { return new NetworkPictures(r.find<NetworkPictureLoader>(), nullptr); });
    r.lazyPut<KeyboardController>([&r] {
        return new KeyboardController(r.find<LibraryDetailController>(), r.find<ArtistsController>(),
                                      r.find<ShellController>(), r.find<SettingsFormController>(), nullptr);
    });
    r.lazyPut<VideoPlayerService>([&r] {
        return new VideoPlayerService(
            [&r] {
                // The endpoint is put together anew at each call: the address from the connected
                // server, the port and password from the settings. With no connection the address
                // is an empty string, while the other two are still filled in.
                auto *connection = r.find<Connection>();
                const Settings s = r.find<AppSettings>()->settings();
                return VideoPlayerService::Endpoint{connection ? connection->currentServer().serverIP : QString(),
                                                    s.tvmodeport, s.tvmodepassword};
            },
            nullptr);
    });
    // Making this also makes the library browser and, through it, the artists, the content and the
    // player state. That is the cost the drive's late lookup above puts off.
    r.lazyPut<LocalFileController>([&r, send] {
        return new LocalFileController(send, r.find<VideoPlayerService>(), r.find<LibraryDetailController>(), nullptr);
    });
    r.lazyPut<VideoController>([&r, send] {
        return new VideoController({.send = send,
                                    .shell = r.find<ShellController>(),
                                    .files = r.find<LocalFileController>(),
                                    .service = r.find<VideoPlayerService>()},
                                   nullptr);
    });
    r.lazyPut<KeyShortcuts>([&r] {
        return new KeyShortcuts(r.find<PlayerController>(), r.find<PlayerStateController>(), r.find<ShellController>(),
                                r.find<LibraryDetailController>(), nullptr);
    });
    r.lazyPut<MprisService>([&r] {
        // The connection is looked up while the service is made and handed over as a pointer, not
        // asked for at each use as in `send`.
        return new MprisService(r.find<PlayerController>(), r.find<PlayerStateController>(), r.find<PlaylistModel>(),
                                r.find<Connection>(), nullptr);
    });
    r.lazyPut<DownloadListPoll>(
        [&r, send] { return new DownloadListPoll(send, r.find<ShellController>(), r.find<AppSettings>(), nullptr); });
    r.lazyPut<SessionCoordinator>([&r] {
        // Found before the coordinator is built, because the search text function below keeps this
        // pointer. The text itself is read when the coordinator asks for it.
        auto *tvShows = r.find<HomeTvShowController>();
        auto *session = new SessionCoordinator(
            {.connection = r.find<Connection>(),
             .shell = r.find<ShellController>(),
             .settings = r.find<AppSettings>(),
             .features = r.find<PlayerFeatures>(),
             .channelSearchText = [tvShows] { return tvShows->channelSearchText(); }});
        // The hooks need a finished coordinator, so they run after its constructor and before it
        // is returned. Start-up looks the coordinator up before it releases the secrets, so these
        // rules stand when the connection starts.
        for (const Feature &feature : featureList()) {
            if (feature.session)
                feature.session(*session, r);
        }
        return session;
    });
    // Start-up looks this up right after the coordinator, since nothing else here asks for it and
    // a factory alone does nothing.
    r.lazyPut<ReconnectController>(
        [&r] { return new ReconnectController(r.find<Connection>(), r.find<LifeCycleController>(), nullptr); });
    // Unlike the other hooks, these run now, as part of registration, and get the same `send` as
    // the controllers above. A feature with no controllers of its own leaves the hook empty.
    for (const Feature &feature : featureList()) {
        if (feature.controllers)
            feature.controllers(r, send);
    }
}

// Called from the connection's factory, before the connection is returned. The hooks get the
// registry too, so that their handlers can reach the controllers a message is meant for.
void ControllerWiring::serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    for (const Feature &feature : featureList()) {
        if (feature.serverKeys)
            feature.serverKeys(dispatcher, registry);
    }
}

// Called from the shell's factory. The hooks get the table and no registry, so a row describes its
// screen without making a controller.
void ControllerWiring::screens(ScreenTable &table)
{
    for (const Feature &feature : featureList()) {
        if (feature.screens)
            feature.screens(table);
    }
}

} // namespace tuneloft
